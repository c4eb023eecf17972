// A list view in report view filled from one of the core's views (the bit-rate table's, the
// crystal planner's): the columns with their captions on one line, aligned as the view has them
// and as wide as their widest text, and the cells' texts.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <span>
#include <string>
#include <vector>

#include "core/baud_table_view.h"
#include "platform/windows/wide_text.h"

namespace tolmira::win32 {

using WideCells = std::vector<std::vector<std::wstring>>;

// The view's cells as the list's texts, row by row.
template <typename View>
WideCells CellTexts(const View& view) {
  WideCells cells;
  for (std::size_t r = 0; r < view.rowCount(); ++r) {
    std::vector<std::wstring> line;
    for (const TableCell& cell : view.row(r)) line.push_back(platform::Utf8ToWide(cell.text).value_or(L""));
    cells.push_back(std::move(line));
  }
  return cells;
}

// The pixels beside a cell's text: the list's header's own margin.
int CellMargin(HWND list);

// Each width at least as wide as its column's widest cell, with `margin` either side.
void WidenToCells(HWND list, const WideCells& cells, int margin, std::vector<int>& widths);

// The columns of `columns` put into the empty list, each as wide as the wider of its caption
// (measured in the header's font, twice the margin either side) and its widest cell.
void InsertColumns(HWND list, std::span<const TableColumn> columns, const WideCells& cells, int margin);

// A cell's text; the first of a new row inserts the row.
void SetCell(HWND list, int row, int column, std::wstring text, bool newRow);
// Every cell's text, `newRows` inserting the rows.
void SetCells(HWND list, const WideCells& cells, bool newRows);

}  // namespace tolmira::win32
