/*
 * Turns the budget typed in the window into a timed frame, its picture and the lines around it.
 * Read replaces the timing first and then the drawing made from it; the labels and the copied text
 * are worded from those two on demand, so they follow the last budget that could be read.
 */
#include "core/frame_timing_view.h"

#include <array>

#include "core/choice_words.h"
#include "core/text_arguments.h"
#include "res/frame_texts.h"
#include "res/table_texts.h"

namespace tolmira {
namespace {

// An input added to the budget needs its control here too: a shorter list still compiles, with id
// 0 at its end.
constexpr std::array<int, kBudgetInputCount> kInputControls = {
    res::IDC_FRAME_FRAME, res::IDC_FRAME_PPM, res::IDC_FRAME_PEER, res::IDC_FRAME_CHIP, res::IDC_FRAME_SAMPLING};

}  // namespace

FrameTimingView::FrameTimingView(const BaudQuality& setting, ViewKeeping keeping)
    : WindowView(res::IDD_FRAME_TIMING, kInputControls, StartingBudgetTexts(), kBudgetKeys, res::IDC_FRAME_NOTE, 0, 0,
                 {}, keeping),
      setting_(setting) {
  // Left to the body, since the base is built before the members that Read uses.
  Follow();
}

std::vector<std::string> FrameTimingView::Read() {
  const BudgetReading reading = ReadBudget(LinkTexts());
  if (reading.budget) {
    timing_ = TimeFrame(setting_, *reading.budget);
    const double width = drawing_.width;
    const double height = drawing_.height;
    // Without a timing the old drawing and its size stay, but drawing() no longer hands it out.
    if (timing_) drawing_ = DrawFrameTiming(*timing_);
    // A picture of another size (a longer frame, a bridge's line) asks the window for room anew.
    Redrawn(drawing_.width != width || drawing_.height != height);
  }
  return {reading.messages.begin(), reading.messages.end()};
}

std::string FrameTimingView::CopyPreamble() const {
  std::string out;
  for (const LabelText& label : labels()) {
    if (!label.text.empty()) out += label.text + "\n";
  }
  return out;
}

std::vector<WindowView::LabelText> FrameTimingView::labels() const {
  if (timing_) return {{res::IDC_FRAME_SETTING, drawing_.title}, {res::IDC_FRAME_TIMES, FrameTimesText(*timing_)}};
  if (setting_.reach == Reach::kNoSuchDivider) {
    return {{res::IDC_FRAME_SETTING, WithArgument(res::kFrameNoSuchDivider, std::to_string(setting_.clockDivider),
                                                  ChoiceList(kClockDividers, res::kTableListComma, res::kTableListOr))},
            {res::IDC_FRAME_TIMES, ""}};
  }
  return {{res::IDC_FRAME_SETTING, std::string(res::kFrameNotReached)}, {res::IDC_FRAME_TIMES, ""}};
}

}  // namespace tolmira
