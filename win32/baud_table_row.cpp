/*
 * Paints one owner-drawn row cell by cell, left to right: picks the cell's colours, fills it and
 * writes its words in one call, then puts its sign in a slot at the right end. The signs come from
 * a separate font, found once and shared by the measuring and the drawing, so that slot and sign
 * agree.
 */
#include "win32/baud_table_row.h"

#include <algorithm>

#include "core/baud_table_text.h"
#include "core/rating_marks.h"
#include "platform/windows/wide_text.h"
#include "res/table_texts.h"

namespace tolmira::win32 {
namespace {

// A font that has every sign, as large as the list's: the dialog's CJK font draws some of them
// as marks that hardly show, or not at all.
HFONT SignFont(HWND list) {
  // Made on the first call and kept for the process, with the height and weight of the first
  // list's font.
  static HFONT font = [list] {
    LOGFONTW base{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(list, WM_GETFONT, 0, 0)), sizeof base, &base);
    HDC dc = GetDC(list);
    HFONT chosen = nullptr;
    for (const wchar_t* face : {L"Segoe UI Symbol", L"DejaVu Sans"}) {
      LOGFONTW wanted = base;
      // The list font's own character set could steer the choice to another face.
      wanted.lfCharSet = DEFAULT_CHARSET;
      wcsncpy(wanted.lfFaceName, face, LF_FACESIZE - 1);
      HFONT candidate = CreateFontIndirectW(&wanted);
      HGDIOBJ before = SelectObject(dc, candidate);
      wchar_t got[LF_FACESIZE] = {};
      GetTextFaceW(dc, LF_FACESIZE, got);
      SelectObject(dc, before);
      // Windows substitutes another font for a missing face without failing, so the name of the
      // one really selected tells whether this face is installed.
      if (std::wstring_view(got) == face) {
        chosen = candidate;
        break;
      }
      // Deleted only after the old font is back in the DC, as a selected font must not be deleted.
      DeleteObject(candidate);
    }
    ReleaseDC(list, dc);
    return chosen;  // none: the list's own
  }();
  return font != nullptr ? font : reinterpret_cast<HFONT>(SendMessageW(list, WM_GETFONT, 0, 0));
}

int Width(HDC dc, const std::wstring& text) {
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  return size.cx;
}

// The mean of each channel, rounded down: 255 and 240 give 247.
COLORREF Blend(COLORREF a, COLORREF b) {
  return RGB((GetRValue(a) + GetRValue(b)) / 2, (GetGValue(a) + GetGValue(b)) / 2, (GetBValue(a) + GetBValue(b)) / 2);
}

}  // namespace

int SignSlotWidth(HWND list) {
  HDC dc = GetDC(list);
  HGDIOBJ before = SelectObject(dc, SignFont(list));
  int widest = 0;
  for (const char* sign : {res::kTableBestSign, res::kTableGoodSign, res::kTableMarginalSign, res::kTableBadSign}) {
    widest = std::max(widest, Width(dc, platform::CoreToWide(sign)));
  }
  // Measured while the sign font is still selected, as DrawTableRow measures its blank too.
  const int blank = Width(dc, L" ");
  SelectObject(dc, before);
  ReleaseDC(list, dc);
  return widest + blank;
}

void DrawTableRow(const DRAWITEMSTRUCT& item, HWND list, const std::vector<std::wstring>& texts,
                  std::span<const TableCell> cells, std::span<const TableColumn> columns, int margin, bool greyed) {
  HDC dc = item.hDC;
  const bool selected = (item.itemState & ODS_SELECTED) != 0 && !greyed;
  // Each cell below stops one pixel short at the right and the bottom, and this fill stays visible
  // there.
  FillRect(dc, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));  // shows as the grid's lines
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  const int textTop = (item.rcItem.top + item.rcItem.bottom - metrics.tmHeight) / 2;
  const int slot = SignSlotWidth(list);
  int left = item.rcItem.left;
  // Stops at the shortest of the three, so a row with fewer cells or texts than columns is never
  // read past its end.
  for (std::size_t c = 0; c < texts.size() && c < cells.size() && c < columns.size(); ++c) {
    const int width = static_cast<int>(SendMessageW(list, LVM_GETCOLUMNWIDTH, c, 0));
    const RECT cell{left, item.rcItem.top, left + width - 1, item.rcItem.bottom - 1};
    left += width;
    COLORREF background = GetSysColor(COLOR_WINDOW);
    COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    if (selected) {
      background = GetSysColor(COLOR_HIGHLIGHT);
      text = GetSysColor(COLOR_HIGHLIGHTTEXT);
    } else if (cells[c].rating) {
      const CellColour colour = RatingColour(*cells[c].rating);
      background = RGB(colour.red, colour.green, colour.blue);
      text = RGB(0, 0, 0);
    }
    // A greyed row never counts as selected, so what is blended here is the rating's colour or the
    // window's.
    if (greyed) {
      background = Blend(background, GetSysColor(COLOR_BTNFACE));
      text = GetSysColor(COLOR_GRAYTEXT);
    }
    SetBkColor(dc, background);
    SetTextColor(dc, text);
    const bool signed_ = !cells[c].sign.empty();
    // The sign is drawn apart in its own font, so a cell that has one takes its words without it.
    const std::wstring words = signed_ ? platform::CoreToWide(cells[c].Plain()) : texts[c];
    const int textRight = cell.right - margin - (signed_ ? slot : 0);
    const int textWidth = Width(dc, words);
    // With the cell's right edge at 180, a margin of 6 and a slot of 20, right-aligned words end
    // at 154, and 40 pixels of them start at 114. Without a sign they end at 174.
    const int x = columns[c].alignment == CellAlignment::kRight ? textRight - textWidth : cell.left + margin;
    ExtTextOutW(dc, x, textTop, ETO_OPAQUE | ETO_CLIPPED, &cell, words.c_str(), static_cast<UINT>(words.size()),
                nullptr);
    if (signed_) {
      const std::wstring sign = platform::CoreToWide(cells[c].sign);
      // The slot at the cell's end, whichever way its column aligns.
      const int slotLeft = textRight;
      HGDIOBJ before = SelectObject(dc, SignFont(list));
      TEXTMETRICW signMetrics{};
      GetTextMetricsW(dc, &signMetrics);
      // Centres the sign in the slot beyond its leading blank. With a slot of 20 and a blank of 4,
      // the widest sign, 16, starts at 4 and one of 10 at 7.
      const int signX = slotLeft + (slot - Width(dc, sign) + Width(dc, L" ")) / 2;
      const int signTop = (item.rcItem.top + item.rcItem.bottom - signMetrics.tmHeight) / 2;
      ExtTextOutW(dc, signX, signTop, ETO_CLIPPED, &cell, sign.c_str(), static_cast<UINT>(sign.size()), nullptr);
      SelectObject(dc, before);
    }
  }
  // Comes last, since the cells' fills would cover it.
  if ((item.itemState & ODS_FOCUS) != 0) DrawFocusRect(dc, &item.rcItem);
}

}  // namespace tolmira::win32
