/*
 * Joins a timing view to the dialog through a follower, and puts the starting focus on the
 * picture.
 */
#include "ui/frame_timing_dlg.h"

#include "res/resource.h"
#include "ui/drawing_widget.h"

namespace tolmira::ui {

// The follower uses view_ while being built, so view_ must stay declared before it.
FrameTimingDlg::FrameTimingDlg(const BaudQuality& setting, BudgetTexts& budget, QWidget* parent)
    : TemplateDialog(res::IDD_FRAME_TIMING, parent), view_(setting, &budget), follower_(*this, view_) {}

DrawingWidget* FrameTimingDlg::picture() const {
  return qobject_cast<DrawingWidget*>(control(res::IDC_FRAME_PICTURE));
}

bool FrameTimingDlg::OnInitDialog() {
  picture()->setFocus(Qt::TabFocusReason);  // a screen reader reads the bands first
  return false;
}

}  // namespace tolmira::ui
