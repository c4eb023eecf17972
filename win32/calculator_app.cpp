#include "win32/calculator_app.h"

#include <commctrl.h>

#include <string_view>

#include "core/help.h"
#include "res/resource.h"
#include "res/string_table.h"
#include "win32/calculator_dlg.h"
#include "win32/message_box.h"
#include "win32/picture_control.h"

namespace tolmira::win32 {
namespace {

// WinHelp, then HTML Help, then the warning, over the window F1 was pressed in.
class WindowsHelp : public help::HelpEngines {
 public:
  WindowsHelp(DialogHost& host, HWND owner, const std::wstring& helpPath, const std::wstring& bookPath,
              HtmlHelpViewer& viewer)
      : host_(host), owner_(owner), helpPath_(helpPath), bookPath_(bookPath), viewer_(viewer) {}

  bool OpenHelpFile(unsigned context) override {
    // Without the file the help engine has nothing to show; it counts as failing to start.
    const bool present = GetFileAttributesW(helpPath_.c_str()) != INVALID_FILE_ATTRIBUTES;
    return present && WinHelpW(owner_, helpPath_.c_str(), HELP_CONTEXT, context);
  }
  bool OpenBookPage(std::string_view page, unsigned) override {
    // Windows no longer has that engine; the help book beside the program is HTML Help's.
    return viewer_.Show(owner_, bookPath_, std::wstring(page.begin(), page.end()));
  }
  void ShowHelpFailed() override { ShowMessageBox(host_, owner_, res::AFX_IDP_FAILED_TO_LAUNCH_HELP); }

 private:
  DialogHost& host_;
  HWND owner_;
  const std::wstring& helpPath_;
  const std::wstring& bookPath_;
  HtmlHelpViewer& viewer_;
};

}  // namespace

bool CCalculatorApp::InitInstance(HINSTANCE instance) {
  instance_ = instance;
  // The dialogs' buttons and boxes, and the table's list view.
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                      ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  constexpr std::wstring_view kSeparators = L"\\/";
  helpPath_ = help::FilePath<wchar_t>(path, kSeparators);
  bookPath_ = help::BesideProgram<wchar_t>(path, kSeparators, ".chm");
  const std::size_t slash = helpPath_.find_last_of(kSeparators);
  // The help file's name without its ".HLP": the program's name.
  appName_ = helpPath_.substr(slash == std::wstring::npos ? 0 : slash + 1);
  appName_.resize(appName_.size() - 4);

  RegisterPictureClass(instance);
  CCalculatorDlg dialog(*this);
  dialog.DoModal(nullptr);  // IDOK, IDCANCEL or -1 all end the program alike
  htmlHelp_.CloseAll();  // the help windows end with the calculator
  return false;
}

void CCalculatorApp::OnHelp(HWND owner, unsigned context) {
  WindowsHelp engines(*this, owner, helpPath_, bookPath_, htmlHelp_);
  help::RouteHelp(engines, context);
}

void CCalculatorApp::OnDialogHelp(HWND dialog, int templateId) {
  OnHelp(dialog, messageContext_ != 0 ? messageContext_ : help::DialogContext(templateId));
}

unsigned CCalculatorApp::SetMessageContext(unsigned context) {
  const unsigned before = messageContext_;
  messageContext_ = context;
  return before;
}

}  // namespace tolmira::win32
