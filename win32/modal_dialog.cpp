/*
 * Ties a dialog object to its window: DoModal passes the object along, DialogProc stores it in the
 * window at WM_INITDIALOG, and Handle turns messages into the virtual calls. The object must live
 * until DoModal returns.
 */
#include "win32/modal_dialog.h"

#include "win32/centre_window.h"

namespace tolmira::win32 {

INT_PTR CModalDialog::DoModal(HWND owner) {
  return DialogBoxParamW(host_.Instance(), MAKEINTRESOURCEW(templateId_), owner, DialogProc,
                         reinterpret_cast<LPARAM>(this));
}

INT_PTR CALLBACK CModalDialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrW(window, DWLP_USER, lParam);
    // Set before Handle runs, so that OnInitDialog can already use window().
    reinterpret_cast<CModalDialog*>(lParam)->window_ = window;
  }
  auto* dialog = reinterpret_cast<CModalDialog*>(GetWindowLongPtrW(window, DWLP_USER));
  // Messages such as WM_SETFONT come before WM_INITDIALOG, while no object is stored; FALSE leaves
  // them to the dialog manager.
  return dialog != nullptr ? dialog->Handle(message, wParam, lParam) : FALSE;
}

INT_PTR CModalDialog::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: return OnInitDialog();
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK: OnOK(); return TRUE;
        case IDCANCEL: OnCancel(); return TRUE;
        default: return OnCommand(LOWORD(wParam), HIWORD(wParam)) ? TRUE : FALSE;
      }
    case WM_HELP:
      // A message box open over the dialog hands its own context to the request.
      host_.OnDialogHelp(window_, templateId_);
      return TRUE;
    default: return OnMessage(message, wParam, lParam).value_or(FALSE);
  }
}

BOOL CModalDialog::OnInitDialog() {
  CentreWindow(window_, GetWindow(window_, GW_OWNER));
  return TRUE;
}

}  // namespace tolmira::win32
