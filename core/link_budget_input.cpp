/*
 * Turns the five texts of a link budget into a LinkBudget, or into a message for each input
 * refused. ReadBudget trims and reads each text on its own, finds a chosen entry by its position
 * in lists built at compile time, and hands back the budget only when no message was filled in. A
 * blank text is never an error: it stands for zero, the first entry of a list or a default Frame.
 * Texts, messages and refusals are all indexed in the order of BudgetInput, so a change to that
 * order has to be made everywhere at once.
 */
#include "core/link_budget_input.h"

#include <array>
#include <string>

#include "core/baud_table_text.h"
#include "core/choice_words.h"
#include "core/number_reading.h"
#include "core/number_writing.h"
#include "core/peer_chips.h"
#include "core/receiver_sampling.h"
#include "core/text_arguments.h"
#include "res/table_texts.h"

namespace tolmira {
namespace {

// The choices as the messages list them: "7、8 或 9", "1 或 2".
template <typename Choices>
std::string ChoiceWords(const Choices& choices) {
  return ChoiceList(choices, res::kTableListComma, res::kTableListOr);
}

// The result is a view into the caller's characters, which must outlive it.
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  // Without this a blank text would reach substr with npos as its start, which throws.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<TypedDecimal> ReadNumber(std::string_view text, double most) {
  text = Trimmed(text);
  if (text.empty()) return TypedDecimal{0, 0, 0, true};
  const ParseResult<double> read = ParseReal(text);
  // The range is tested as a negation so that a NaN, which fails both comparisons, is refused too.
  // Both ends are accepted.
  if (!read.accepted || !(read.value >= 0 && read.value <= most)) return std::nullopt;
  return TypedDecimalOf(text, read.value);
}

constexpr std::string_view kAnyFarEnd = "any";

// The entries as a message lists them: "任意、FT232R、... 或 PL2303".
std::string CaptionWords(std::span<const InputChoice> choices) {
  std::string words;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    // The "or" goes before the last entry and the comma before those in between; a single entry
    // gets neither.
    if (i != 0) words += i + 1 == choices.size() ? res::kTableListOr : res::kTableListComma;
    words += choices[i].caption;
  }
  return words;
}

// The entry named `text` ("" the first); nothing where none is.
std::optional<std::size_t> ChoiceNamed(std::span<const InputChoice> choices, std::string_view text) {
  text = Trimmed(text);
  // A blank gives index 0, which is a success, so callers must tell it from nullopt. Names match
  // exactly, case included.
  if (text.empty()) return 0;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    if (choices[i].name == text) return i;
  }
  return std::nullopt;
}

}  // namespace

// Built once, at compile time: any device first, then the bridges; the samplings, ours first.
constexpr auto kChipChoices = [] {
  // One longer than kPeerChips, so bridge i sits at i + 1 and index 0 is left to mean any device,
  // which BudgetInputCounts and ReadBudget both test for.
  std::array<InputChoice, 1 + std::size(kPeerChips)> list{};
  list[0] = {kAnyFarEnd, res::kTableChipAny};
  for (std::size_t i = 0; i < std::size(kPeerChips); ++i) list[i + 1] = {kPeerChips[i].name, kPeerChips[i].label};
  return list;
}();
constexpr std::string_view kSamplingCaptions[] = {res::kTableSampling16x3, res::kTableSampling8x3,
                                                  res::kTableSampling16x1, res::kTableSampling8x1};
// Captions pair with samplings by position. This catches a missing caption but not two in the
// wrong order.
static_assert(std::size(kSamplingCaptions) == std::size(kSamplings));
constexpr auto kSamplingChoices = [] {
  std::array<InputChoice, std::size(kSamplings)> list{};
  for (std::size_t i = 0; i < list.size(); ++i) list[i] = {kSamplings[i].name, kSamplingCaptions[i]};
  return list;
}();

std::span<const InputChoice> BudgetChoices(BudgetInput input) {
  if (input == BudgetInput::kPeerChip) return kChipChoices;
  if (input == BudgetInput::kPeerSampling) return kSamplingChoices;
  return {};
}

bool BudgetInputCounts(const BudgetTexts& texts, BudgetInput input) {
  if (input != BudgetInput::kPeerError) return true;
  const std::optional<std::size_t> chip =
      ChoiceNamed(BudgetChoices(BudgetInput::kPeerChip), texts[static_cast<std::size_t>(BudgetInput::kPeerChip)]);
  return !chip || *chip == 0;  // a far end not read leaves the error as any device's
}

std::optional<TypedDecimal> ReadCrystalPpm(std::string_view text) { return ReadNumber(text, kMaxCrystalPpm); }

std::optional<TypedDecimal> ReadPeerError(std::string_view text) {
  text = Trimmed(text);
  // "0.5 %" loses its sign here and the space before it in ReadNumber. A lone "%" must be refused
  // now, since ReadNumber would take the blank left over as 0.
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

BudgetTexts StartingBudgetTexts() {
  return {FrameName(Frame{}), "0", "0", std::string(kAnyFarEnd), std::string(InfoOf(Sampling::k16x3).name)};
}

BudgetReading ReadBudget(std::string_view frame, std::string_view ppm, std::string_view peer, std::string_view chip,
                         std::string_view sampling) {
  BudgetReading reading;
  LinkBudget budget;
  frame = Trimmed(frame);
  const std::optional<Frame> readFrame = frame.empty() ? std::optional(Frame{}) : ParseFrame(frame);
  const std::optional<TypedDecimal> tolerance = ReadCrystalPpm(ppm);
  const std::span<const InputChoice> chips = BudgetChoices(BudgetInput::kPeerChip);
  const std::span<const InputChoice> samplings = BudgetChoices(BudgetInput::kPeerSampling);
  const std::optional<std::size_t> bridge = ChoiceNamed(chips, chip);
  const std::optional<std::size_t> samples = ChoiceNamed(samplings, sampling);
  // A far end that was refused counts as any device, so the error text is still read and both can
  // be reported together.
  const bool anyFarEnd = !bridge || *bridge == 0;
  const std::optional<TypedDecimal> other = anyFarEnd ? ReadPeerError(peer) : TypedDecimal{0, 0, 0, true};
  if (readFrame) budget.frame = *readFrame;
  if (tolerance) SetCrystalPpm(budget, *tolerance);
  if (other) SetPeerError(budget, *other);
  if (!anyFarEnd) budget.peer.chip = PeerChipNamed(chips[*bridge].name);
  // The index comes from kSamplingChoices, so Samplings() must list its entries in the same order.
  if (samples) budget.peer.sampling = Samplings()[*samples].sampling;
  if (!readFrame) {
    reading.messages[0] = WithArgument(res::kTableFrameRange, ChoiceWords(kDataBitChoices), ChoiceWords(kStopBitChoices));
  }
  if (!tolerance) reading.messages[1] = WithArgument(res::kTablePpmRange, FormatReal(kMaxCrystalPpm, 15));
  if (!other) reading.messages[2] = WithArgument(res::kTablePeerRange, FormatReal(kMaxPeerErrorPercent, 15));
  if (!bridge) reading.messages[3] = WithArgument(res::kTableChipRange, CaptionWords(chips));
  if (!samples) reading.messages[4] = WithArgument(res::kTableSamplingRange, CaptionWords(samplings));
  // An empty message is what marks an input as read. For "8X1" with "-1" entries 0 and 1 are
  // filled, the frame becomes the one refused, and the budget stays empty.
  for (std::size_t i = 0; i < kBudgetInputCount; ++i) {
    if (reading.messages[i].empty()) continue;
    reading.refused = static_cast<BudgetInput>(i);
    reading.message = reading.messages[i];
    return reading;
  }
  reading.budget = budget;
  return reading;
}

BudgetReading ReadBudget(const BudgetTexts& texts) {
  return ReadBudget(texts[0], texts[1], texts[2], texts[3], texts[4]);
}

}  // namespace tolmira
