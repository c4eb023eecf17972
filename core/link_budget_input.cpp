#include "core/link_budget_input.h"

#include "core/number_reading.h"
#include "res/table_texts.h"

namespace tolmira {
namespace {

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<double> ReadNumber(std::string_view text, double most) {
  text = Trimmed(text);
  if (text.empty()) return 0.0;
  const ParseResult<double> read = ParseReal(text);
  if (!read.accepted || !(read.value >= 0 && read.value <= most)) return std::nullopt;
  return read.value;
}

}  // namespace

std::optional<double> ReadCrystalPpm(std::string_view text) { return ReadNumber(text, kMaxCrystalPpm); }

std::optional<double> ReadPeerError(std::string_view text) {
  text = Trimmed(text);
  if (!text.empty() && text.back() == '%') {
    text.remove_suffix(1);
    if (Trimmed(text).empty()) return std::nullopt;  // a sign without its number
  }
  return ReadNumber(text, kMaxPeerErrorPercent);
}

BudgetReading ReadBudget(std::string_view frame, std::string_view ppm, std::string_view peer) {
  BudgetReading reading;
  LinkBudget budget;
  frame = Trimmed(frame);
  if (!frame.empty()) {
    const std::optional<Frame> read = ParseFrame(frame);
    if (!read) return {std::nullopt, BudgetInput::kFrame, res::kTableFrameRange};
    budget.frame = *read;
  }
  const std::optional<double> tolerance = ReadCrystalPpm(ppm);
  if (!tolerance) return {std::nullopt, BudgetInput::kCrystalPpm, res::kTablePpmRange};
  budget.crystalPpm = *tolerance;
  const std::optional<double> other = ReadPeerError(peer);
  if (!other) return {std::nullopt, BudgetInput::kPeerError, res::kTablePeerRange};
  budget.peerErrorPercent = *other;
  reading.budget = budget;
  return reading;
}

}  // namespace tolmira
