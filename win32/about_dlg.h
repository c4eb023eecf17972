// The About box: the icon, the program's name and version, the credit line and "确定"; template
// 100 as it stands, with nothing of its own to do.
#pragma once

#include "res/resource.h"
#include "win32/modal_dialog.h"

namespace tolmira::win32 {

class CAboutDlg : public CModalDialog {
 public:
  explicit CAboutDlg(DialogHost& host) : CModalDialog(host, res::IDD_ABOUTBOX) {}
};

}  // namespace tolmira::win32
