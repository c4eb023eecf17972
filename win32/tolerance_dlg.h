// 复制自检代码's tolerance where no link is checked: the error allowed, the last one given in the
// box, kept by the session when it reads; its message over this box when it does not.
#pragma once

#include "core/window_session.h"
#include "res/resource.h"
#include "win32/modal_dialog.h"

namespace tolmira::win32 {

class CToleranceDlg : public CModalDialog {
 public:
  CToleranceDlg(DialogHost& host, WindowSession& session)
      : CModalDialog(host, res::IDD_SELF_CHECK_TOLERANCE), session_(session) {}

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  WindowSession& session_;
};

}  // namespace tolmira::win32
