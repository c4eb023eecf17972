// The application: one object for the process. It runs the calculator as the main window and
// answers the help request of every window: the help file beside the program at the context of
// the window in front, or else the help book beside it, or string 61703 where neither can be shown.
#pragma once

#include <windows.h>

#include <string>

#include "win32/html_help.h"

namespace tolmira::win32 {

class CCalculatorApp {
 public:
  CCalculatorApp();

  // Runs the calculator modally and returns false: there is nothing left to run after it.
  bool InitInstance(HINSTANCE instance);

  // F1: asks the help engine for `context` in the help file, then HTML Help in the book; shows
  // string 61703 over `owner` where neither can.
  void OnHelp(HWND owner, unsigned context);
  // F1 in a dialog made from template `templateId`: a message box open over it hands its own
  // context to the request, the dialog answers with 0x20000 plus its template number otherwise.
  void OnDialogHelp(HWND dialog, int templateId);
  // While a message box is open, F1 stands for `context` (0 when none is open); returns the
  // context it replaces, to be put back once the box closes.
  unsigned SetMessageContext(unsigned context);

  HINSTANCE Instance() const { return instance_; }
  // The executable's name without its extension: the caption of the message boxes.
  const std::wstring& AppName() const { return appName_; }
  // The help file beside the executable (help::FilePath).
  const std::wstring& HelpPath() const { return helpPath_; }

  static CCalculatorApp& Get();

 private:
  HINSTANCE instance_ = nullptr;
  std::wstring appName_;
  std::wstring helpPath_;
  std::wstring bookPath_;  // Tolmira.chm beside the program
  HtmlHelpViewer htmlHelp_;
  unsigned messageContext_ = 0;
};

}  // namespace tolmira::win32
