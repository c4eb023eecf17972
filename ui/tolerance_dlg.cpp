/*
 * Shows the session's tolerance in a box and on OK hands the typed text back to the session, which
 * decides whether the dialog may end.
 */
#include "ui/tolerance_dlg.h"

#include <QLineEdit>

#include "res/resource.h"
#include "ui/core_text.h"
#include "ui/message_box.h"

namespace tolmira::ui {

CToleranceDlg::CToleranceDlg(WindowSession& session, QWidget* owner)
    : TemplateDialog(res::IDD_SELF_CHECK_TOLERANCE, owner), session_(session) {}

bool CToleranceDlg::OnInitDialog() {
  auto* box = qobject_cast<QLineEdit*>(control(res::IDC_TOLERANCE));
  box->setText(FromCore(session_.tolerance()));
  box->selectAll();
  box->setFocus(Qt::OtherFocusReason);
  return false;  // the focus set here
}

void CToleranceDlg::OnOK() {
  auto* box = qobject_cast<QLineEdit*>(control(res::IDC_TOLERANCE));
  // A value here is the session's refusal, used as the message text; the dialog stays open with
  // the entry selected for overtyping.
  if (const std::optional<std::string> refused = session_.SetTolerance(ToCore(box->text()))) {
    ShowMessageBox(this, Message{res::IDS_TOLERANCE_RANGE, *refused});
    box->selectAll();
    box->setFocus(Qt::OtherFocusReason);
    return;
  }
  TemplateDialog::OnOK();
}

}  // namespace tolmira::ui
