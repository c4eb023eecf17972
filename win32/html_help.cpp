#include "win32/html_help.h"

#include <htmlhelp.h>

#include "platform/windows/wide_text.h"
#include "res/help_texts.h"

namespace tolmira::win32 {

HtmlHelpViewer::~HtmlHelpViewer() {
  if (library_ != nullptr) FreeLibrary(library_);
}

bool HtmlHelpViewer::Load() {
  if (entry_ != nullptr) return true;
  if (library_ == nullptr) library_ = LoadLibraryW(L"hhctrl.ocx");
  if (library_ == nullptr) return false;
  // GetProcAddress hands back every entry as one type; this one is HtmlHelpW.
  entry_ = reinterpret_cast<Entry>(reinterpret_cast<void*>(GetProcAddress(library_, "HtmlHelpW")));
  return entry_ != nullptr;
}

bool HtmlHelpViewer::Show(HWND owner, const std::wstring& chm, const std::wstring& page) {
  if (GetFileAttributesW(chm.c_str()) == INVALID_FILE_ATTRIBUTES || !Load()) return false;
  const std::wstring topic = chm + L"::/" + page;
  HWND window = entry_(owner, topic.c_str(), HH_DISPLAY_TOPIC, 0);
  if (window == nullptr) return false;
  // The viewer reads the book's title in the system's code page; a system whose code page is not
  // the book's would show it garbled, so the title is put in as Unicode.
  SetWindowTextW(window, platform::Utf8ToWide(res::kHelpBookTitle).value_or(L"Tolmira").c_str());
  return true;
}

void HtmlHelpViewer::CloseAll() {
  if (entry_ != nullptr) entry_(nullptr, nullptr, HH_CLOSE_ALL, 0);
}

}  // namespace tolmira::win32
