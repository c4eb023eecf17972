// The picture control of Tolmira.exe's templates: a window class of its own that draws a picture
// of the core's (core/drawing.h) with GDI, scaled to the control whole, its texts in the dialog's
// font at their scaled size, so that it follows the dialog's font and the screen's DPI; greyed
// while the window's inputs do not read. Its window text is the picture's title and a line for
// each of its parts, for a screen reader.
#pragma once

#include <windows.h>

#include "core/drawing.h"

namespace tolmira::win32 {

inline constexpr wchar_t kPictureClass[] = L"TolmiraPicture";

// Registers the class, once, before any dialog with a picture is made.
void RegisterPictureClass(HINSTANCE instance);

// The picture a control draws (kept by its owner; nullptr for none), greyed or not.
void SetPicture(HWND control, const Drawing* drawing, bool greyed);

}  // namespace tolmira::win32
