// The frame-timing window's behaviour (帧时序), the same in every front end: for a setting (the
// calculator's, or a table row's best), the link budget's three inputs, which follow as every
// window's inputs do (core/window_view.h) and are the program's shared budget, and the picture
// of the frame's four worst cases under the budget last read (core/frame_timing.h), with a
// screen reader's text of each band.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/frame_timing.h"
#include "core/link_budget_input.h"
#include "core/window_view.h"
#include "res/resource.h"

namespace tolmira {

class FrameTimingView : public WindowView {
 public:
  // The frame of `setting`, the budget's inputs starting from the shared link where `keeping`
  // has one (and written back to it), or from 8N1, 0, 0.
  explicit FrameTimingView(const BaudQuality& setting, ViewKeeping keeping = {});

  // Nothing where the setting does not reach its bit rate.
  const std::optional<FrameTiming>& timing() const { return timing_; }
  const Drawing* drawing() const override { return timing_ ? &drawing_ : nullptr; }
  int drawingControl() const override { return res::IDC_FRAME_PICTURE; }
  // "帧时序：8N1，20000000 Hz，分频 1，计数 11，113636.36 bit/s（-1.36 %）", or what it lacks.
  std::vector<LabelText> labels() const override;
  int focusControl() const override { return res::IDC_FRAME_PICTURE; }

 protected:
  std::vector<std::string> Read() override;
  // Ctrl+C: the setting drawn and the times under the picture, before the inputs.
  std::string CopyPreamble() const override;

 private:
  BaudQuality setting_;
  std::optional<FrameTiming> timing_;
  Drawing drawing_;
};

}  // namespace tolmira
