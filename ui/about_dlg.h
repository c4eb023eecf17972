// The About box: the icon, the program's name and version, the credit line and "确定".
#pragma once

#include "ui/template_dialog.h"

namespace tolmira::ui {

class CAboutDlg : public TemplateDialog {
  Q_OBJECT

 public:
  explicit CAboutDlg(QWidget* owner = nullptr);
};

}  // namespace tolmira::ui
