#include <windows.h>

#include "win32/calculator_app.h"

namespace {

tolmira::win32::CCalculatorApp theApp;  // the one application object

}  // namespace

// The command line is not read.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  theApp.InitInstance(instance);
  return 0;
}
