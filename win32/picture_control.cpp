/*
 * Draws a core picture in a window class of its own. Each control has a small record, made with
 * the window and freed with it, which SetPicture fills and WM_PAINT reads; SetPicture also sets
 * the window text and asks for a repaint. Paint maps the drawing's coordinates to pixels and draws
 * the shapes in order, later ones over earlier.
 */
#include "win32/picture_control.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/windows/wide_text.h"

namespace tolmira::win32 {
namespace {

// The drawing is borrowed and read again at each paint, so it must stay where it is until
// SetPicture names another or the control is gone.
struct Shown {
  const Drawing* drawing = nullptr;
  bool greyed = false;
};

COLORREF Colour(const PaintColour& c, bool greyed) {
  if (!greyed) return RGB(c.red, c.green, c.blue);
  // Half way to the dialog's face, as the lists grey out.
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  // The sums are ints and pass 255 without wrapping: 255 against a face of 240 gives 495 / 2 =
  // 247.
  return RGB((c.red + GetRValue(face)) / 2, (c.green + GetGValue(face)) / 2, (c.blue + GetBValue(face)) / 2);
}

void Paint(HWND window, HDC dc, const Shown& shown) {
  RECT client{};
  GetClientRect(window, &client);
  HBRUSH background = CreateSolidBrush(Colour(FillColour(PaintRole::kWindow), false));
  FillRect(dc, &client, background);
  DeleteObject(background);
  const Drawing* d = shown.drawing;
  if (d == nullptr || d->width <= 0 || d->height <= 0) return;
  // The smaller ratio keeps the whole picture in view: 100 by 50 in a control of 300 by 200 gives
  // 3, not 4, and the 50 pixels left over in height put its top at 25.
  const double scale = std::min(client.right / d->width, client.bottom / d->height);
  const double left = (client.right - d->width * scale) / 2;
  const double top = (client.bottom - d->height * scale) / 2;
  const auto at = [&](const DrawPoint& p) {
    return POINT{static_cast<LONG>(left + p.x * scale + 0.5), static_cast<LONG>(top + p.y * scale + 0.5)};
  };
  LOGFONTW base{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(GetParent(window), WM_GETFONT, 0, 0)), sizeof base, &base);
  SetBkMode(dc, TRANSPARENT);
  for (const DrawShape& shape : d->shapes) {
    switch (shape.kind) {
      case DrawShape::Kind::kRect: {
        const POINT a = at(shape.points[0]);
        const POINT b = at(shape.points[1]);
        const RECT rect{a.x, a.y, b.x, b.y};
        HBRUSH brush = CreateSolidBrush(Colour(FillColour(shape.role), shown.greyed));
        // FillRect leaves out the right and bottom edges, so rectangles that share an edge do not
        // overlap.
        FillRect(dc, &rect, brush);
        DeleteObject(brush);
        break;
      }
      case DrawShape::Kind::kLine:
      case DrawShape::Kind::kPolyline: {
        std::vector<POINT> points;
        for (const DrawPoint& p : shape.points) points.push_back(at(p));
        HPEN pen = CreatePen(PS_SOLID, std::max(1, static_cast<int>(shape.stroke * scale + 0.5)),
                             Colour(StrokeColour(shape.role), shown.greyed));
        HGDIOBJ before = SelectObject(dc, pen);
        Polyline(dc, points.data(), static_cast<int>(points.size()));
        SelectObject(dc, before);
        DeleteObject(pen);
        break;
      }
      case DrawShape::Kind::kText: {
        LOGFONTW wanted = base;
        // A negative height asks for the character height rather than the cell's. It is held to at
        // least 6 pixels, and the width of 0 below lets the system pick the matching one.
        wanted.lfHeight = -std::max(6, static_cast<int>(shape.size * scale + 0.5));
        wanted.lfWidth = 0;
        HFONT font = CreateFontIndirectW(&wanted);
        HGDIOBJ before = SelectObject(dc, font);
        SetTextColor(dc, Colour(StrokeColour(shape.role), shown.greyed));
        const UINT align = shape.anchor == DrawShape::Anchor::kMiddle ? TA_CENTER
                           : shape.anchor == DrawShape::Anchor::kEnd  ? TA_RIGHT
                                                                      : TA_LEFT;
        SetTextAlign(dc, align | TA_BASELINE);
        const std::wstring text = platform::CoreToWide(shape.text);
        const POINT p = at(shape.points[0]);
        TextOutW(dc, p.x, p.y, text.c_str(), static_cast<int>(text.size()));
        SelectObject(dc, before);
        DeleteObject(font);
        break;
      }
    }
  }
  if (GetFocus() == window) DrawFocusRect(dc, &client);
}

LRESULT CALLBACK PictureProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* shown = reinterpret_cast<Shown*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  switch (message) {
    case WM_NCCREATE:
      SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new Shown));
      // On to DefWindowProcW, whose TRUE lets the window's creation continue.
      break;
    case WM_NCDESTROY:
      delete shown;
      SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      break;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      // Begun and ended even without a record; otherwise the area would stay invalid and WM_PAINT
      // would keep coming.
      HDC dc = BeginPaint(window, &paint);
      if (shown != nullptr) Paint(window, dc, *shown);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS: InvalidateRect(window, nullptr, FALSE); return 0;
    case WM_LBUTTONDOWN: SetFocus(window); return 0;
    // No keys are claimed, so Tab and the arrows stay with the dialog.
    case WM_GETDLGCODE: return DLGC_STATIC;
    // Paint covers the whole client area, so erasing it first would only flicker.
    case WM_ERASEBKGND: return 1;
    default: break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

void RegisterPictureClass(HINSTANCE instance) {
  WNDCLASSEXW type{};
  if (GetClassInfoExW(instance, kPictureClass, &type)) return;
  type.cbSize = sizeof type;
  type.lpfnWndProc = PictureProc;
  type.hInstance = instance;
  type.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // the arrow
  type.lpszClassName = kPictureClass;
  RegisterClassExW(&type);
}

void SetPicture(HWND control, const Drawing* drawing, bool greyed) {
  auto* shown = reinterpret_cast<Shown*>(GetWindowLongPtrW(control, GWLP_USERDATA));
  if (shown == nullptr) return;
  shown->drawing = drawing;
  shown->greyed = greyed;
  std::string text = drawing != nullptr ? drawing->title : std::string();
  if (drawing != nullptr) {
    for (const std::string& part : drawing->parts) text += "\n" + part;
  }
  // Without a drawing the text is emptied, so that a screen reader does not go on reading the old
  // picture.
  SetWindowTextW(control, platform::CoreToWide(text).c_str());
  InvalidateRect(control, nullptr, FALSE);
}

}  // namespace tolmira::win32
