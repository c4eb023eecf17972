#include "win32/calculator_app.h"

#include "res/resource.h"
#include "res/string_table.h"
#include "win32/calculator_dlg.h"
#include "win32/message_box.h"

namespace tolmira::win32 {
namespace {

CCalculatorApp* theApp = nullptr;

}  // namespace

CCalculatorApp::CCalculatorApp() { theApp = this; }

CCalculatorApp& CCalculatorApp::Get() { return *theApp; }

bool CCalculatorApp::InitInstance(HINSTANCE instance) {
  instance_ = instance;
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  const std::size_t slash = path.find_last_of(L"\\/");
  const std::size_t dot = path.find_last_of(L'.');
  const bool hasExtension = dot != std::wstring::npos && (slash == std::wstring::npos || dot > slash);
  const std::wstring stem = hasExtension ? path.substr(0, dot) : path;
  appName_ = stem.substr(slash == std::wstring::npos ? 0 : slash + 1);
  helpPath_ = stem + L".HLP";

  CCalculatorDlg dialog;
  dialog.DoModal();  // IDOK, IDCANCEL or -1 all end the program alike
  return false;
}

void CCalculatorApp::OnHelp(HWND owner, unsigned context) {
  // Without the file the help engine has nothing to show; it counts as failing to start.
  const bool present = GetFileAttributesW(helpPath_.c_str()) != INVALID_FILE_ATTRIBUTES;
  if (present && WinHelpW(owner, helpPath_.c_str(), HELP_CONTEXT, context)) return;
  ShowWarning(owner, res::AFX_IDP_FAILED_TO_LAUNCH_HELP);
}

void CCalculatorApp::OnDialogHelp(HWND dialog, int templateId) {
  OnHelp(dialog, messageContext_ != 0 ? messageContext_
                                      : kDialogHelpBase + static_cast<unsigned>(templateId));
}

unsigned CCalculatorApp::SetMessageContext(unsigned context) {
  const unsigned before = messageContext_;
  messageContext_ = context;
  return before;
}

}  // namespace tolmira::win32
