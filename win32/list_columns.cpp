/*
 * Puts columns, then cell texts, into a report-view list. Each width is settled from caption and
 * cells before its column is inserted. Texts come as rows but their cells as one flat run, so both
 * must follow the same order.
 */
#include "win32/list_columns.h"

#include <algorithm>

#include "platform/windows/wide_text.h"
#include "win32/baud_table_row.h"
#include "win32/text_measure.h"

namespace tolmira::win32 {

int CellMargin(HWND list) {
  HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
  return static_cast<int>(SendMessageW(header, HDM_GETBITMAPMARGIN, 0, 0));
}

void WidenToCells(HWND list, const WideCells& texts, std::span<const TableCell> cells, int margin,
                  std::vector<int>& widths) {
  const TextMeasure inList(list);
  const int slot = SignSlotWidth(list);
  // The flat index moves on even for a cell past the last width, so later rows stay matched: with
  // rows of three, row 1 column 2 is cell 5.
  std::size_t at = 0;
  for (const auto& line : texts) {
    for (std::size_t c = 0; c < line.size(); ++c, ++at) {
      if (c >= widths.size()) continue;
      // A signed cell is measured without its sign, plus the slot the sign gets; a text with no
      // cell behind it counts as unsigned.
      const bool signed_ = at < cells.size() && !cells[at].sign.empty();
      const int width = signed_ ? inList.Width(platform::CoreToWide(cells[at].Plain())) + slot
                                : inList.Width(line[c]);
      widths[c] = std::max(widths[c], width + 2 * margin);
    }
  }
}

void InsertColumns(HWND list, std::span<const TableColumn> columns, const WideCells& texts,
                   std::span<const TableCell> cells, int margin) {
  std::vector<std::wstring> captions;
  for (const TableColumn& column : columns) {
    // A list view's header has one line: the parts of a caption side by side.
    std::wstring text = platform::CoreToWide(column.caption);
    std::replace(text.begin(), text.end(), L'\n', L' ');
    captions.push_back(text);
  }
  std::vector<int> widths;
  {
    const TextMeasure inHeader(reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0)));
    for (const std::wstring& text : captions) widths.push_back(inHeader.Width(text) + 4 * margin);
  }
  // Cells can only raise a caption's width: with margin 6 a caption of 50 makes 74 and a cell of
  // 60 makes 72, so 74 stays.
  WidenToCells(list, texts, cells, margin, widths);
  for (std::size_t c = 0; c < captions.size(); ++c) {
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_FMT | LVCF_SUBITEM | LVCF_WIDTH;
    column.fmt = columns[c].alignment == CellAlignment::kRight ? LVCFMT_RIGHT : LVCFMT_LEFT;
    column.cx = widths[c];
    column.pszText = captions[c].data();
    column.iSubItem = static_cast<int>(c);
    SendMessageW(list, LVM_INSERTCOLUMNW, c, reinterpret_cast<LPARAM>(&column));
  }
}

void ReplaceColumns(HWND list, std::span<const TableColumn> columns, const WideCells& texts,
                    std::span<const TableCell> cells, int margin) {
  // A list view will not delete its column zero: every other one goes, the new ones are put in
  // front of it, and then it goes too from where it has moved to.
  HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
  const auto before = static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
  // Counted down, since each deletion shifts the columns after it. With three old columns and five
  // new, the old zero ends up at index 5 and is deleted there.
  for (int c = before - 1; c >= 1; --c) SendMessageW(list, LVM_DELETECOLUMN, static_cast<WPARAM>(c), 0);
  InsertColumns(list, columns, texts, cells, margin);
  if (before > 0) SendMessageW(list, LVM_DELETECOLUMN, columns.size(), 0);
}

void SetCell(HWND list, int row, int column, std::wstring text, bool newRow) {
  LVITEMW item{};
  item.iItem = row;
  item.iSubItem = column;
  item.pszText = text.data();
  // Only column zero can make a row, as a list view inserts items and not subitems; the row's
  // other cells must come after it.
  if (column == 0 && newRow) {
    item.mask = LVIF_TEXT;
    SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
  } else {
    SendMessageW(list, LVM_SETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
  }
}

void SetCells(HWND list, const WideCells& cells, bool newRows) {
  // From the top down, so that each new row is inserted just past those before it.
  for (std::size_t r = 0; r < cells.size(); ++r) {
    for (std::size_t c = 0; c < cells[r].size(); ++c) {
      SetCell(list, static_cast<int>(r), static_cast<int>(c), cells[r][c], newRows);
    }
  }
}

}  // namespace tolmira::win32
