// One row of a list of the core's views (the bit-rate table's, the crystal planner's) as the
// Windows windows draw it: each rated cell on the colour of its rating in black, the bit rate in the list's own colours, a selected row in the
// selection's, each text aligned as its column is, the lines of the grid between them. Drawn a
// row at a time, the matrix paints in a fraction of the time that the list view's own drawing
// with a colour for each cell takes under Wine.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <span>
#include <string>
#include <vector>

#include "core/window_view.h"

namespace tolmira::win32 {

// Draws the row `item` of the list `list`: the texts of its cells, the view's cells of that row
// whose ratings colour them and whose signs stand in a slot of their own at the cell's end, the
// columns whose alignment places them, `margin` pixels beside each text; greyed where the list
// stands for inputs last read.
void DrawTableRow(const DRAWITEMSTRUCT& item, HWND list, const std::vector<std::wstring>& texts,
                  std::span<const TableCell> cells, std::span<const TableColumn> columns, int margin,
                  bool greyed = false);

// The width of the slot a sign is drawn in: the widest sign of the font that draws them, and a
// blank before it.
int SignSlotWidth(HWND list);

}  // namespace tolmira::win32
