// 复制自检代码's tolerance where no link is checked: the error allowed, the last one given in the
// box, kept by the session when it reads; its message over this box when it does not.
#pragma once

#include "core/window_session.h"
#include "ui/template_dialog.h"

namespace tolmira::ui {

class CToleranceDlg : public TemplateDialog {
  Q_OBJECT

 public:
  CToleranceDlg(WindowSession& session, QWidget* owner);

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  WindowSession& session_;
};

}  // namespace tolmira::ui
