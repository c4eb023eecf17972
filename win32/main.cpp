#include <windows.h>
#include <commctrl.h>

#include "win32/calculator_app.h"

namespace {

tolmira::win32::CCalculatorApp theApp;  // the one application object

}  // namespace

// The command line is not read.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  theApp.InitInstance(instance);
  return 0;
}
