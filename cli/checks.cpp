#include "cli/checks.h"

#include <cmath>

#include "cli/report_words.h"
#include "core/number_writing.h"

namespace tolmira::cli {
namespace {

// Why a setting that does not reach its bit rate fails any limit, or nullopt where it reaches.
std::optional<std::string> Unreached(const BaudQuality& q, const std::string& limit) {
  switch (q.reach) {
    case Reach::kReachable: return std::nullopt;
    case Reach::kNotABitRate: return QuantityText(q.wantedBaud) + " is not a bit rate " + limit;
    case Reach::kNotAFrequency:
      return QuantityText(q.crystalHz) + " Hz is not a crystal frequency " + limit;
    case Reach::kTooFast:
    case Reach::kTooSlow:
      return "the count " + std::to_string(q.count) + " does not fit the register (1 to 256) " +
             limit;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> CheckError(const BaudQuality& q, double maxErrorPercent) {
  const std::string limit = "(limit " + QuantityText(maxErrorPercent) + " %)";
  if (auto unreached = Unreached(q, limit)) return unreached;
  if (std::fabs(q.errorPercent) <= maxErrorPercent) return std::nullopt;
  return "the register value " + std::to_string(q.registerValue) + " gives " +
         FormatFixed(q.actualBaud, 2) + " bit/s, " + FormatSignedPercent(q.errorPercent) +
         " % from " + QuantityText(q.wantedBaud) + " " + limit;
}

std::optional<std::string> CheckMargin(const BaudQuality& q, const LinkBudget& budget,
                                       double minMarginPercent) {
  const std::string limit = "(limit " + QuantityText(minMarginPercent) + " %)";
  if (auto unreached = Unreached(q, limit)) return unreached;
  const LinkVerdict verdict = JudgeLink(q, budget);
  if (verdict.works && verdict.marginPercent >= minMarginPercent) return std::nullopt;
  return BudgetText(budget) + (verdict.works ? " leaves a margin of " : " fails by ") +
         FormatFixed(std::fabs(verdict.marginPercent), 2) + " % " + limit;
}

std::string BadPickWarning(const BaudTableRow& best, const std::string& rate, const LinkBudget& budget) {
  const std::string why =
      BudgetGiven(budget) ? BudgetText(budget) + (best.link.works ? " leaves a margin of " : " fails by ") +
                                FormatFixed(std::fabs(best.link.marginPercent), 2) + " %"
                          : FormatSignedPercent(best.quality.errorPercent) + " % from the bit rate";
  return "tolmira-cli: divider " + std::to_string(best.quality.clockDivider) + ", the best for " + rate +
         ", is rated bad: " + why + "\n";
}

}  // namespace tolmira::cli
