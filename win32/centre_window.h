// Centring a dialog as the classic framework does once it is initialised: over its owner, or on
// the work area of its monitor where it has none, kept within that work area.
#pragma once

#include <windows.h>

namespace tolmira::win32 {

void CentreWindow(HWND window, HWND owner);

}  // namespace tolmira::win32
