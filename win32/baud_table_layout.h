// The bit-rate table's window laid out around its list: the list as large as the whole matrix,
// the crystal line as wide, the buttons below its right edge, the window around them with the
// template's margins, at whatever DPI the window has.
#pragma once

#include <windows.h>

namespace tolmira::win32 {

// Lays out the table's window `window` once its list `list` holds every row and column.
void FitTableToList(HWND window, HWND list);

}  // namespace tolmira::win32
