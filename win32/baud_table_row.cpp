#include "win32/baud_table_row.h"

#include "core/baud_table_text.h"

namespace tolmira::win32 {

void DrawTableRow(const DRAWITEMSTRUCT& item, HWND list, const std::vector<std::wstring>& texts,
                  std::span<const TableCell> cells, std::span<const TableColumn> columns, int margin) {
  HDC dc = item.hDC;
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  FillRect(dc, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));  // shows as the grid's lines
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  const int textTop = (item.rcItem.top + item.rcItem.bottom - metrics.tmHeight) / 2;
  int left = item.rcItem.left;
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
    SetBkColor(dc, background);
    SetTextColor(dc, text);
    const std::wstring& words = texts[c];
    SIZE size{};
    GetTextExtentPoint32W(dc, words.c_str(), static_cast<int>(words.size()), &size);
    const int x = columns[c].alignment == CellAlignment::kRight ? cell.right - margin - size.cx : cell.left + margin;
    ExtTextOutW(dc, x, textTop, ETO_OPAQUE | ETO_CLIPPED, &cell, words.c_str(),
                static_cast<UINT>(words.size()), nullptr);
  }
  if ((item.itemState & ODS_FOCUS) != 0) DrawFocusRect(dc, &item.rcItem);
}

}  // namespace tolmira::win32
