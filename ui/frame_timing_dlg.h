// The frame's timing (帧时序): template 105 over the core's view of it (core/frame_timing_view.h),
// followed as every such window is (ui/follow_view.h): the setting drawn, the link budget's
// inputs shared with the program's other windows, and the picture of the four worst cases.
#pragma once

#include "core/frame_timing_view.h"
#include "ui/follow_view.h"
#include "ui/template_dialog.h"

namespace tolmira::ui {

class DrawingWidget;

class FrameTimingDlg : public TemplateDialog {
  Q_OBJECT

 public:
  FrameTimingDlg(const BaudQuality& setting, BudgetTexts& budget, QWidget* parent = nullptr);

  const FrameTimingView& view() const { return view_; }
  DrawingWidget* picture() const;
  QLineEdit* input(BudgetInput which) const { return follower_.input(static_cast<std::size_t>(which)); }

 protected:
  bool OnInitDialog() override;

 private:
  FrameTimingView view_;
  ViewFollower follower_;
};

}  // namespace tolmira::ui
