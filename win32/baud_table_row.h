// One row of the bit-rate table's matrix as the Windows table draws it: each rated cell on the
// colour of its rating in black, the bit rate in the list's own colours, a selected row in the
// selection's, each text aligned as its column is, the lines of the grid between them. Drawn a
// row at a time, the matrix paints in a fraction of the time that the list view's own drawing
// with a colour for each cell takes under Wine.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <span>
#include <string>
#include <vector>

#include "core/baud_table_view.h"

namespace tolmira::win32 {

// Draws the row `item` of the list `list`: the texts of its cells, the view's cells of that row
// whose ratings colour them, the columns whose alignment places them, `margin` pixels beside
// each text.
void DrawTableRow(const DRAWITEMSTRUCT& item, HWND list, const std::vector<std::wstring>& texts,
                  std::span<const TableCell> cells, std::span<const TableColumn> columns, int margin);

}  // namespace tolmira::win32
