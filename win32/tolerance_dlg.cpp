#include "win32/tolerance_dlg.h"

#include <optional>
#include <string>

#include "platform/windows/wide_text.h"
#include "win32/message_box.h"

namespace tolmira::win32 {
namespace {

// The box's whole text selected and the focus in it, as after a rejected number.
void SelectBox(HWND box) {
  SendMessageW(box, EM_SETSEL, 0, -1);
  SetFocus(box);
}

}  // namespace

BOOL CToleranceDlg::OnInitDialog() {
  CModalDialog::OnInitDialog();
  HWND box = GetDlgItem(window(), res::IDC_TOLERANCE);
  SetWindowTextW(box, platform::CoreToWide(session_.tolerance()).c_str());
  SelectBox(box);
  return FALSE;  // the focus set here
}

void CToleranceDlg::OnOK() {
  HWND box = GetDlgItem(window(), res::IDC_TOLERANCE);
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(box)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(box, text.data(), static_cast<int>(text.size()))));
  if (const std::optional<std::string> refused = session_.SetTolerance(platform::WideToUtf8(text))) {
    ShowMessageBox(host(), window(), Message{res::IDS_TOLERANCE_RANGE, *refused});
    SelectBox(box);
    return;
  }
  CModalDialog::OnOK();
}

}  // namespace tolmira::win32
