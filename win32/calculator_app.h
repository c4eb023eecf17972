// The application: one object for the process. It runs the calculator as the main window and
// answers the help request of every window: the help file beside the program at the context of
// the window in front, or else the help book beside it, or string 61703 where neither can be shown.
// Each dialog is handed it as its host.
#pragma once

#include <windows.h>

#include <string>

#include "win32/dialog_host.h"
#include "win32/html_help.h"

namespace tolmira::win32 {

class CCalculatorApp : public DialogHost {
 public:
  // Runs the calculator modally and returns false: there is nothing left to run after it.
  bool InitInstance(HINSTANCE instance);

  // F1: asks the help engine for `context` in the help file, then HTML Help in the book; shows
  // string 61703 over `owner` where neither can.
  void OnHelp(HWND owner, unsigned context);

  HINSTANCE Instance() const override { return instance_; }
  const std::wstring& AppName() const override { return appName_; }
  void OnDialogHelp(HWND dialog, int templateId) override;
  unsigned SetMessageContext(unsigned context) override;
  // The help file beside the executable (help::FilePath).
  const std::wstring& HelpPath() const { return helpPath_; }

 private:
  HINSTANCE instance_ = nullptr;
  std::wstring appName_;
  std::wstring helpPath_;
  std::wstring bookPath_;  // Tolmira.chm beside the program
  HtmlHelpViewer htmlHelp_;
  unsigned messageContext_ = 0;
};

}  // namespace tolmira::win32
