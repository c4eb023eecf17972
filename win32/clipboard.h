// Text onto the clipboard the way Windows programs put it there.
#pragma once

#include <windows.h>

#include <string>

namespace tolmira::win32 {

// Puts `text` on the clipboard as CF_UNICODETEXT, the clipboard opened for `owner`; beeps and
// is false where the memory or the clipboard (held by another program) cannot be had.
bool CopyToClipboard(HWND owner, const std::wstring& text);

}  // namespace tolmira::win32
