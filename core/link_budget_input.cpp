#include "core/link_budget_input.h"

#include <string>

#include "core/baud_table_text.h"
#include "core/choice_words.h"
#include "core/number_reading.h"
#include "core/number_writing.h"
#include "core/text_arguments.h"
#include "res/table_texts.h"

namespace tolmira {
namespace {

// The choices as the messages list them: "7、8 或 9", "1 或 2".
template <typename Choices>
std::string ChoiceWords(const Choices& choices) {
  return ChoiceList(choices, res::kTableListComma, res::kTableListOr);
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<TypedDecimal> ReadNumber(std::string_view text, double most) {
  text = Trimmed(text);
  if (text.empty()) return TypedDecimal{0, 0, 0, true};
  const ParseResult<double> read = ParseReal(text);
  if (!read.accepted || !(read.value >= 0 && read.value <= most)) return std::nullopt;
  return TypedDecimalOf(text, read.value);
}

}  // namespace

std::optional<TypedDecimal> ReadCrystalPpm(std::string_view text) { return ReadNumber(text, kMaxCrystalPpm); }

std::optional<TypedDecimal> ReadPeerError(std::string_view text) {
  text = Trimmed(text);
  if (!text.empty() && text.back() == '%') {
    text.remove_suffix(1);
    if (Trimmed(text).empty()) return std::nullopt;  // a sign without its number
  }
  return ReadNumber(text, kMaxPeerErrorPercent);
}

void SetCrystalPpm(LinkBudget& budget, const TypedDecimal& ppm) {
  budget.crystalPpm = ppm.value;
  budget.typedCrystalPpm = ppm;
}

void SetPeerError(LinkBudget& budget, const TypedDecimal& percent) {
  budget.peerErrorPercent = percent.value;
  budget.typedPeerError = percent;
}

BudgetTexts StartingBudgetTexts() { return {FrameName(Frame{}), "0", "0"}; }

BudgetReading ReadBudget(std::string_view frame, std::string_view ppm, std::string_view peer) {
  BudgetReading reading;
  LinkBudget budget;
  frame = Trimmed(frame);
  const std::optional<Frame> readFrame = frame.empty() ? std::optional(Frame{}) : ParseFrame(frame);
  const std::optional<TypedDecimal> tolerance = ReadCrystalPpm(ppm);
  const std::optional<TypedDecimal> other = ReadPeerError(peer);
  if (readFrame) budget.frame = *readFrame;
  if (tolerance) SetCrystalPpm(budget, *tolerance);
  if (other) SetPeerError(budget, *other);
  if (!readFrame) {
    reading.messages[0] = WithArgument(res::kTableFrameRange, ChoiceWords(kDataBitChoices), ChoiceWords(kStopBitChoices));
  }
  if (!tolerance) reading.messages[1] = WithArgument(res::kTablePpmRange, FormatReal(kMaxCrystalPpm, 15));
  if (!other) reading.messages[2] = WithArgument(res::kTablePeerRange, FormatReal(kMaxPeerErrorPercent, 15));
  for (std::size_t i = 0; i < kBudgetInputCount; ++i) {
    if (reading.messages[i].empty()) continue;
    reading.refused = static_cast<BudgetInput>(i);
    reading.message = reading.messages[i];
    return reading;
  }
  reading.budget = budget;
  return reading;
}

BudgetReading ReadBudget(const BudgetTexts& texts) { return ReadBudget(texts[0], texts[1], texts[2]); }

}  // namespace tolmira
