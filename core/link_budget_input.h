// The link budget as people give it in the windows: the frame and two tolerances typed, the far
// end and its receiver chosen from lists. A text left blank takes the default (8N1, 0 ppm, 0 %,
// any far end, sampling as ours).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/link_budget.h"

namespace tolmira {

// A tolerance in ppm from 0 to kMaxCrystalPpm, read as the boxes read numbers: "100", "2.5";
// kept as typed (core/typed_decimal.h).
std::optional<TypedDecimal> ReadCrystalPpm(std::string_view text);
// An error in percent from 0 to kMaxPeerErrorPercent, a '%' after it allowed: "1", "0.5 %".
std::optional<TypedDecimal> ReadPeerError(std::string_view text);
// A budget's tolerance set from what was read, its typed digits with it.
void SetCrystalPpm(LinkBudget& budget, const TypedDecimal& ppm);
void SetPeerError(LinkBudget& budget, const TypedDecimal& percent);

enum class BudgetInput { kFrame, kCrystalPpm, kPeerError, kPeerChip, kPeerSampling };
inline constexpr std::size_t kBudgetInputCount = 5;

// The five texts as given, in the order of BudgetInput; a choice's text is its name ("cp2102",
// "8x3"). One set is shared by every window that takes a budget while the program runs, so that
// what is given in one is where the next starts.
using BudgetTexts = std::array<std::string, kBudgetInputCount>;
BudgetTexts StartingBudgetTexts();  // "8N1", "0", "0", "any", "16x3"
// Their names in the page's address.
inline constexpr const char* kBudgetKeys[kBudgetInputCount] = {"frame", "ppm", "peer", "chip", "sampling"};

// One entry of an input chosen from a list: its name, as the texts and the address hold it, and
// what the windows show.
struct InputChoice {
  std::string_view name;
  std::string_view caption;
  bool operator==(const InputChoice&) const = default;
};
// The entries of a budget's input chosen from a list, in the order the lists show them; none for
// a typed one.
//   kPeerChip     -> any "任意", ft232r "FT232R", ..., pl2303 "PL2303"
//   kPeerSampling -> 16x3 "16 倍 三取二", 8x3 "8 倍 三取二", 16x1 "16 倍 单采样", 8x1 "8 倍 单采样"
std::span<const InputChoice> BudgetChoices(BudgetInput input);
// Whether an input counts under the others: the ± error of the far end only where it is any
// device (a bridge's rate comes from its rule), so that the windows grey it out for a bridge and
// leave a text it holds unread.
bool BudgetInputCounts(const BudgetTexts& texts, BudgetInput input);

struct BudgetReading {
  std::optional<LinkBudget> budget;  // empty where an input was refused
  BudgetInput refused = BudgetInput::kFrame;  // the first one refused
  std::string message;  // what that input accepts, in the windows' words (UTF-8)
  // For each input, what it accepts where it was refused; "" where it was read.
  std::array<std::string, kBudgetInputCount> messages;
};

// The inputs of a table together, each read whatever the others hold.
//   "8N1", "", "1"               -> 8N1, 0 ppm, ±1 %
//   "8X1", "", ""                -> refused: the frame, "帧格式为数据位 7、8 或 9，..."
//   "8X1", "-1", ""              -> refused: the frame and the ppm, each with its message
//   "8N1", "0", "x", "cp2102"    -> 8N1 to a CP2102 (the error is not read for a bridge)
//   ..., "hal9000"               -> refused: the far end, "对端为任意、FT232R、...或 PL2303。"
BudgetReading ReadBudget(std::string_view frame, std::string_view ppm, std::string_view peer,
                         std::string_view chip = {}, std::string_view sampling = {});
BudgetReading ReadBudget(const BudgetTexts& texts);

}  // namespace tolmira
