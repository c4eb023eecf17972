/*
 * Prepares what a board's review sheet shows. BoardSettingList pairs each setting's label with its
 * text as typed or its caption, while ReviewOfRate takes one rate through quality, link verdict,
 * rating and frame timing, then adds either the self-checking code or the reason there is none.
 */
#include "core/board_review.h"

#include <string_view>

#include "core/baud_table.h"
#include "core/frame_timing.h"
#include "core/link_budget_input.h"

namespace tolmira {
namespace {

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Folds ASCII letters only, whatever the locale; other bytes, such as those of UTF-8 text,
    // must match exactly.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// A choice's caption as the windows show it ("cp2102" as CP2102, "8x3" as 8 倍 三取二), or the
// text itself.
std::string Caption(BudgetInput input, const std::string& name) {
  for (const InputChoice& choice : BudgetChoices(input)) {
    if (SameLetters(choice.name, name)) return std::string(choice.caption);
  }
  return name;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> BoardSettingList(const BoardTexts& b) {
  std::string rates;
  for (const std::string& rate : b.rates) rates += (rates.empty() ? "" : "、") + rate;
  // Relies on the first peer chip choice being the any-device one. It decides which tolerance is
  // listed: peerError in percent for any device, peerPpm for a named bridge, so a CP2102 with "50"
  // reads ±50 ppm.
  const bool anyDevice = SameLetters(b.peerChip, BudgetChoices(BudgetInput::kPeerChip)[0].name);
  return {
      {"晶振", b.crystal},
      {"分频", b.divider},
      {"波特率", rates},
      {"帧格式", b.frame},
      {"本方晶振容差", "±" + b.crystalPpm + " ppm"},
      {"对端", Caption(BudgetInput::kPeerChip, b.peerChip) + (anyDevice ? "，±" + b.peerError + " %" : "，±" + b.peerPpm + " ppm")},
      {"对端采样", Caption(BudgetInput::kPeerSampling, b.peerSampling)},
      {"最小余量", b.minMargin + " %"},
      {"自检代码", b.selfCheck == "link" ? "检查链路" : "误差不超过 " + b.selfCheck + " %"},
  };
}

ReviewRate ReviewOfRate(const UartSettings& settings, const LinkBudget& budget, const BoardSelfCheck& check) {
  ReviewRate review;
  review.setting.quality = RecordQuality(settings);
  review.setting.link = JudgeLink(review.setting.quality, budget);
  review.setting.rating = RateSetting(review.setting.quality, review.setting.link, budget);
  review.timing = TimeFrame(review.setting.quality, budget);
  const std::optional<SelfCheckSetting> checked = SelfCheckFor(
      settings.crystalHz, static_cast<double>(settings.baudRate), settings.clockDivider, check.maxErrorBp);
  // The rating and timing are already filled in, so a setting the check cannot take still gets its
  // verdict on the sheet.
  if (!checked) {
    review.stop = SelfCheckSettingMessage();
    return review;
  }
  const std::string stops = check.link ? SelfCheckStopText(*checked, *check.link, JudgeSelfCheck(*checked, *check.link))
                                       : SelfCheckStopText(*checked, JudgeSelfCheck(*checked));
  // An empty text means the check passes. Only one of stop and code is assigned, so code that
  // would halt its own build is not put on the sheet.
  if (!stops.empty()) {
    review.stop = "这段代码会使编译停止：" + stops;
  } else {
    review.code = check.link ? SelfCheckingCode(*checked, *check.link) : SelfCheckingCode(*checked);
  }
  return review;
}

}  // namespace tolmira
