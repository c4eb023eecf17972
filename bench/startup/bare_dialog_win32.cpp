// The baselines for Tolmira.exe's start-up: the barest Win32 dialog program, one template with the
// same font and a label, the same manifest, built alike; and, built from the same source with
// TEMPLATE 102, the calculator's own template and resources under an empty dialog procedure, which
// separates what the program's code adds from what its controls cost.
#include <windows.h>
#include <commctrl.h>

#ifndef TEMPLATE
#define TEMPLATE 1
#endif

namespace {

INT_PTR CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) return TRUE;
  if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    EndDialog(window, LOWORD(wParam));
    return TRUE;
  }
  return FALSE;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  DialogBoxParamW(instance, MAKEINTRESOURCEW(TEMPLATE), nullptr, Proc, 0);
  return 0;
}
