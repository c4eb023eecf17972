// The About box: the icon, the program's name and version, the credit line and "确定".
#pragma once

#include <windows.h>

namespace tolmira::win32 {

class CAboutDlg {
 public:
  // Runs template 100 modally over `owner`; returns IDOK, IDCANCEL, or -1.
  static INT_PTR DoModal(HWND owner);
};

}  // namespace tolmira::win32
