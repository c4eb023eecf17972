/*
 * Copies the text, terminator included, into a movable global block and hands that block over to
 * the clipboard.
 */
#include "win32/clipboard.h"

#include <algorithm>

namespace tolmira::win32 {

bool CopyToClipboard(HWND owner, const std::wstring& text) {
  // Bytes, not characters: two letters take (2 + 1) * 2 = 6.
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (memory == nullptr) {
    MessageBeep(MB_ICONEXCLAMATION);
    return false;
  }
  std::copy_n(text.c_str(), text.size() + 1, static_cast<wchar_t*>(GlobalLock(memory)));
  GlobalUnlock(memory);
  if (!OpenClipboard(owner)) {
    GlobalFree(memory);
    MessageBeep(MB_ICONEXCLAMATION);
    return false;
  }
  EmptyClipboard();
  // Once placed, the memory is the clipboard's.
  const bool placed = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
  if (!placed) {
    // A block the clipboard refused still belongs to this function.
    GlobalFree(memory);
    MessageBeep(MB_ICONEXCLAMATION);
  }
  CloseClipboard();
  return placed;
}

}  // namespace tolmira::win32
