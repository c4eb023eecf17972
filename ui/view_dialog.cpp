/*
 * Runs a core view as a modal dialog. The view decides what the controls mean, the follower keeps
 * the widgets in step with it, and the session opens and closes views. Run can nest: a button may
 * open a further view over this one.
 */
#include "ui/view_dialog.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTableWidget>

#include "res/resource.h"
#include "ui/drawing_widget.h"

namespace tolmira::ui {

// The base reads the template id while `view` still holds the object; only then is it moved into
// view_, which follower_ refers to and so must come after.
ViewDialog::ViewDialog(WindowSession& session, std::unique_ptr<WindowView> view, QWidget* parent)
    : TemplateDialog(view->templateId(), parent), session_(session), view_(std::move(view)), follower_(*this, *view_) {
  if (view_->CanUse()) {
    // A row is what 使用 takes: one at a time.
    for (std::size_t l = 0; l < view_->lists().size(); ++l) list(l)->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(&follower_, &ViewFollower::rowActivated, this, &ViewDialog::OnOK);
  }
  for (const ViewButton& button : view_->buttons()) {
    if (button.action != ButtonAction::kOpen) continue;
    if (auto* pressed = qobject_cast<QAbstractButton*>(control(button.control))) {
      connect(pressed, &QAbstractButton::clicked, this, [this, id = button.control] { OpenFor(id); });
    }
  }
}

void ViewDialog::Run(WindowSession& session, std::unique_ptr<WindowView> view, QWidget* parent) {
  if (!view) return;
  ViewDialog dialog(session, std::move(view), parent);
  const int result = dialog.DoModal();
  // Closed while the dialog still owns the view, so the reference is valid.
  session.Close(dialog.view(), result == res::IDOK);
}

DrawingWidget* ViewDialog::picture() const { return qobject_cast<DrawingWidget*>(control(view_->drawingControl())); }

void ViewDialog::OpenFor(int control) {
  Run(session_, session_.OpenFor(*view_, control), this);
  if (view_->TakeUpLink()) follower_.Refresh();
}

bool ViewDialog::OnInitDialog() {
  QWidget* focus = control(view_->focusControl());
  // Without a control named by the view, true leaves the focus to the first tab stop.
  if (focus == nullptr) return true;
  focus->setFocus(Qt::TabFocusReason);
  if (auto* box = qobject_cast<QLineEdit*>(focus)) box->selectAll();
  return false;
}

void ViewDialog::OnOK() {
  if (!view_->CanUse()) {
    TemplateDialog::OnOK();
    return;
  }
  // Where the view hands nothing over, the window stays open.
  if (view_->Handed()) done(res::IDOK);
}

}  // namespace tolmira::ui
