// The link budget as people type it: into the table's three inputs of both windows, or as
// tolmira-cli's options. A text left blank takes the default (8N1, 0 ppm, 0 %).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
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

enum class BudgetInput { kFrame, kCrystalPpm, kPeerError };
inline constexpr std::size_t kBudgetInputCount = 3;

// The three texts as typed, in the order of BudgetInput. One set is shared by every window that
// takes a budget while the program runs, so that what is typed in one is where the next starts.
using BudgetTexts = std::array<std::string, kBudgetInputCount>;
BudgetTexts StartingBudgetTexts();  // "8N1", "0", "0"
// Their names in the page's address.
inline constexpr const char* kBudgetKeys[kBudgetInputCount] = {"frame", "ppm", "peer"};

struct BudgetReading {
  std::optional<LinkBudget> budget;  // empty where an input was refused
  BudgetInput refused = BudgetInput::kFrame;  // the first one refused
  std::string message;  // what that input accepts, in the windows' words (UTF-8)
  // For each input, what it accepts where it was refused; "" where it was read.
  std::array<std::string, kBudgetInputCount> messages;
};

// The three inputs of a table together, each read whatever the others hold.
//   "8N1", "", "1"   -> 8N1, 0 ppm, ±1 %
//   "8X1", "", ""    -> refused: the frame, "帧格式为数据位 7、8 或 9，..."
//   "8X1", "-1", ""  -> refused: the frame and the ppm, each with its message
BudgetReading ReadBudget(std::string_view frame, std::string_view ppm, std::string_view peer);
BudgetReading ReadBudget(const BudgetTexts& texts);

}  // namespace tolmira
