/*
 * Runs the box modally from its template: its procedure centres it over its owner, passes F1 to
 * the application and ends it with the id of the command that closed it.
 */
#include "win32/about_dlg.h"

#include "res/resource.h"
#include "win32/calculator_app.h"
#include "win32/centre_window.h"

namespace tolmira::win32 {
namespace {

INT_PTR CALLBACK AboutProc(HWND window, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      CentreWindow(window, GetWindow(window, GW_OWNER));
      return TRUE;  // the focus to 确定, the only tab stop
    case WM_COMMAND:
      // Esc and the title bar's close button arrive as IDCANCEL, though the box has no such
      // button.
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        EndDialog(window, LOWORD(wParam));
        return TRUE;
      }
      return FALSE;
    case WM_HELP: CCalculatorApp::Get().OnDialogHelp(window, res::IDD_ABOUTBOX); return TRUE;
    default: return FALSE;
  }
}

}  // namespace

INT_PTR CAboutDlg::DoModal(HWND owner) {
  return DialogBoxParamW(CCalculatorApp::Get().Instance(), MAKEINTRESOURCEW(res::IDD_ABOUTBOX),
                         owner, AboutProc, 0);
}

}  // namespace tolmira::win32
