// A list view in report view filled from one of the core's views (the bit-rate table's, the
// crystal planner's): the columns with their captions on one line, aligned as the view has them
// and as wide as their widest text, and the cells' texts.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <span>
#include <string>
#include <vector>

#include "core/window_view.h"

namespace tolmira::win32 {

using WideCells = std::vector<std::vector<std::wstring>>;

// The pixels beside a cell's text: the list's header's own margin.
int CellMargin(HWND list);

// Each width at least as wide as its column's widest cell (its sign in a slot of its own, as
// DrawTableRow draws it), with `margin` either side; `cells` row after row, as `texts` are.
void WidenToCells(HWND list, const WideCells& texts, std::span<const TableCell> cells, int margin,
                  std::vector<int>& widths);

// The columns of `columns` put into the list in front of any it has, each as wide as the wider of
// its caption (measured in the header's font, twice the margin either side) and its widest cell.
void InsertColumns(HWND list, std::span<const TableColumn> columns, const WideCells& texts,
                   std::span<const TableCell> cells, int margin);
// The list's columns, whichever it had, replaced by those.
void ReplaceColumns(HWND list, std::span<const TableColumn> columns, const WideCells& texts,
                    std::span<const TableCell> cells, int margin);

// A cell's text; the first of a new row inserts the row.
void SetCell(HWND list, int row, int column, std::wstring text, bool newRow);
// Every cell's text, `newRows` inserting the rows.
void SetCells(HWND list, const WideCells& cells, bool newRows);

}  // namespace tolmira::win32
