// HTML Help, the help engine of today's Windows, loaded from hhctrl.ocx when it is first asked
// for, so that the program links nothing new and starts as fast without it.
#pragma once

#include <windows.h>

#include <string>

namespace tolmira::win32 {

class HtmlHelpViewer {
 public:
  HtmlHelpViewer() = default;
  ~HtmlHelpViewer();
  HtmlHelpViewer(const HtmlHelpViewer&) = delete;
  HtmlHelpViewer& operator=(const HtmlHelpViewer&) = delete;

  // Shows the page `page` of the book `chm`; false where the engine or the book cannot be
  // opened. The page is named, not looked up by its context number: the book's compiler here
  // records a context's page by the build machine's path, which no viewer finds.
  bool Show(HWND owner, const std::wstring& chm, const std::wstring& page);
  // Closes every help window the program opened.
  void CloseAll();

 private:
  using Entry = HWND(WINAPI*)(HWND, LPCWSTR, UINT, DWORD_PTR);
  bool Load();

  HMODULE library_ = nullptr;
  Entry entry_ = nullptr;
};

}  // namespace tolmira::win32
