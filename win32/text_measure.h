// The widths of texts in a window's font, measured on one device context: a list view's own
// sizing takes one for every cell, which under Wine costs a trip to the server each.
#pragma once

#include <windows.h>

#include <string>

namespace tolmira::win32 {

class TextMeasure {
 public:
  explicit TextMeasure(HWND window)
      : window_(window), dc_(GetDC(window)),
        before_(SelectObject(dc_, reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0)))) {}
  ~TextMeasure() {
    SelectObject(dc_, before_);
    ReleaseDC(window_, dc_);
  }
  TextMeasure(const TextMeasure&) = delete;
  TextMeasure& operator=(const TextMeasure&) = delete;

  int Width(const std::wstring& text) const {
    SIZE size{};
    GetTextExtentPoint32W(dc_, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
  }

 private:
  HWND window_;
  HDC dc_;
  HGDIOBJ before_;
};

}  // namespace tolmira::win32
