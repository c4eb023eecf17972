// One row of the bit-rate table's matrix as the Windows table draws it: each rated cell on the
// colour of its rating in black, the bit rate and the best divider in the list's own colours, a
// selected row in the selection's, the lines of the grid between them. Drawn a row at a time,
// the matrix paints in a fraction of the time that the list view's own drawing with a colour
// for each cell takes under Wine.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "core/baud_table.h"

namespace tolmira::win32 {

// Numbers stand to the right as their headers do, the bit rate and the best divider to the left.
bool TableColumnRightAligned(std::size_t column, std::size_t columns);

// Draws the row `item` of the list `list`: the texts of its cells, the settings of its bit rate
// (one per divider) whose ratings colour them, `margin` pixels beside each text.
void DrawTableRow(const DRAWITEMSTRUCT& item, HWND list, const std::vector<std::wstring>& texts,
                  std::span<const BaudTableRow> settings, int margin);

}  // namespace tolmira::win32
