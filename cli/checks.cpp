/*
 * Turns the verdicts on a setting into the sentence a user reads, or nullopt where the setting
 * passes. The checks first rule out a count or divider that cannot be set, and only then look at
 * the error or the link, so the message names the first cause. CheckMargin and the self-check with
 * a link share MarginWords, which keeps their wording the same for the same setting. The decisions
 * rest on ratios or on the self-check's own verdict, while the formatted figures serve only the
 * message.
 */
#include "cli/checks.h"

#include <cmath>
#include <cstdint>

#include "cli/report_words.h"
#include "core/choice_words.h"
#include "core/number_writing.h"

namespace tolmira::cli {
namespace {

// Takes 64 bits so that a count far outside the register still prints as it is.
std::string CountText(std::int64_t count) {
  return "the count " + std::to_string(count) + " does not fit the register (" + std::to_string(kLeastCount) + " to " +
         std::to_string(kMostCount) + ")";
}

std::string LimitText(double percent) { return "(limit " + QuantityText(percent) + " %)"; }

// "the register value 129 gives 9615.38 bit/s, +0.16 % from 9600 (limit 0.1 %)"
std::string ErrorText(const BaudQuality& q, const std::string& limit) {
  return "the register value " + std::to_string(q.registerValue) + " gives " + FormatFixed(q.actualBaud, 2) +
         " bit/s, " + FormatSignedPercent(q.errorPercent) + " % from " + QuantityText(q.wantedBaud) + " " + limit;
}

// Why a setting that does not reach its bit rate fails any limit, or nullopt where it reaches.
std::optional<std::string> Unreached(const BaudQuality& q, const std::string& limit) {
  // An empty `limit` adds nothing, not even the space before it; MarginWords relies on this when
  // no margin is asked for.
  if (auto why = WhyUnreached(q)) return *why + (limit.empty() ? "" : " " + limit);
  return std::nullopt;
}

// CheckMargin's words, ended by `limit` where it is not empty.
std::optional<std::string> MarginWords(const BaudQuality& q, const LinkBudget& budget, double minMarginPercent,
                                       const std::string& limit) {
  // Carries its own leading space, so that a message without a limit ends cleanly after the "%".
  const std::string after = limit.empty() ? "" : " " + limit;
  if (auto unreached = Unreached(q, limit)) return unreached;
  const LinkVerdict verdict = JudgeLink(q, budget);
  // Without ratios there is no margin to compare or print, so the far end's rate is the reason
  // given; this must come before the next line, which dereferences them.
  if (!verdict.ratios) return FarEndRateWords(std::nullopt, budget, q.wantedBaud) + after;
  // Both conditions are needed: a minimum of 0 still demands a link that works, and a margin
  // exactly equal to the minimum passes. The comparison takes the ratios, not the rounded figure
  // that is printed.
  if (verdict.works && CompareMargin(*verdict.ratios, verdict.worst, minMarginPercent) >= 0) return std::nullopt;
  // Two ways to fail: a working link with too little to spare, as 2.19 % against 3 % gives "leaves
  // a margin of 2.19 %", and a link that does not work, where the sign is cut off because "fails
  // by" already says it: -0.13 becomes "fails by 0.13 %".
  return BudgetText(budget) + (verdict.works ? " leaves a margin of " : " fails by ") +
         (verdict.works ? FormatBesideLimit(verdict.marginPercent, minMarginPercent)
                        : FormatMarginPercent(verdict.marginPercent).substr(1)) +
         " %" + after;
}

}  // namespace

std::optional<std::string> WhyUnreached(const BaudQuality& q) {
  switch (q.reach) {
    case Reach::kReachable: return std::nullopt;
    case Reach::kNotABitRate: return QuantityText(q.wantedBaud) + " is not a bit rate";
    case Reach::kNotAFrequency: return QuantityText(q.crystalHz) + " Hz is not a crystal frequency";
    case Reach::kNoSuchDivider:
      // The list is built from kClockDividers, so the message follows the dividers the program
      // accepts.
      return "divider " + std::to_string(q.clockDivider) + " cannot be set: the count source takes " +
             ChoiceList(kClockDividers, ", ", " or ");
    // One sentence serves both ends, since the count shows which was passed: 0 lies below the
    // least of 1, 4167 above the most of 256.
    case Reach::kTooFast:
    case Reach::kTooSlow: return CountText(q.count);
  }
  return std::nullopt;
}

std::optional<std::string> CheckError(const BaudQuality& q, double maxErrorPercent) {
  const std::string limit = LimitText(maxErrorPercent);
  if (auto unreached = Unreached(q, limit)) return unreached;
  const LinkRatios ratios = SettingRatios(q);
  // An error exactly at the limit passes. Because the ratios decide and not the two printed
  // decimals, a setting can fail with a shown error that looks equal to its limit.
  if (CompareMargin(ratios, ErrorSize(ratios), maxErrorPercent) <= 0) return std::nullopt;
  return ErrorText(q, limit);
}

// Reports what JudgeSelfCheck decided and does not judge again with CheckError, so the answer is
// that of the generated block's arithmetic.
std::optional<std::string> CheckSelfCheck(const SelfCheckSetting& s) {
  const SelfCheckVerdict verdict = JudgeSelfCheck(s);
  // maxErrorBp counts hundredths of a percent: 100 prints as "(limit 1 %)", 50 as "(limit 0.5 %)".
  const std::string limit = LimitText(s.maxErrorBp / 100.0);
  switch (verdict.stop) {
    case SelfCheckStop::kNone: return std::nullopt;
    case SelfCheckStop::kTooFast:
    case SelfCheckStop::kNoFit: return CountText(static_cast<std::int64_t>(verdict.count)) + " " + limit;
    case SelfCheckStop::kTooFar:
      // The figures only print: the block's own arithmetic has decided.
      return ErrorText(RateQuality(s.crystalHz, s.clockDivider, s.baud), limit);
    case SelfCheckStop::kLinkSlow:
    case SelfCheckStop::kLinkFast:
    case SelfCheckStop::kLinkNever: break;  // the block with a link says these
  }
  return std::nullopt;
}

// Here the count's message carries no limit, unlike the one above, because this block is given a
// link margin and not an error limit.
std::optional<std::string> CheckSelfCheck(const SelfCheckSetting& s, const SelfCheckLink& link) {
  const SelfCheckVerdict verdict = JudgeSelfCheck(s, link);
  switch (verdict.stop) {
    case SelfCheckStop::kNone: return std::nullopt;
    case SelfCheckStop::kTooFast:
    case SelfCheckStop::kNoFit: return CountText(static_cast<std::int64_t>(verdict.count));
    // These stops all concern the link or the rate, so they leave the switch and are put into
    // words by MarginWords below.
    case SelfCheckStop::kTooFar:
    case SelfCheckStop::kLinkSlow:
    case SelfCheckStop::kLinkFast:
    case SelfCheckStop::kLinkNever: break;
  }
  // A limit only where a margin is asked for: without one the link must merely work.
  const BaudQuality q = RateQuality(s.crystalHz, s.clockDivider, s.baud);
  // With a margin of 0 the text is empty and the message ends at "fails by 0.13 %"; with 3 it ends
  // in "(limit 3 %)".
  const std::string limit = link.minMarginPercent > 0 ? LimitText(link.minMarginPercent) : "";
  // The block has already stopped the build by now; this call only looks for the words, and a
  // nullopt from it does not mean that the setting passes.
  if (auto why = MarginWords(q, link.budget, link.minMarginPercent, limit)) return why;
  // Not reached where the block and the link's verdict agree, as their tests show.
  return "the link does not work for " + std::to_string(s.baud) + " bit/s";
}

// Names its limit even when that is 0, where the self-check with a link leaves it out.
std::optional<std::string> CheckMargin(const BaudQuality& q, const LinkBudget& budget,
                                       double minMarginPercent) {
  return MarginWords(q, budget, minMarginPercent, LimitText(minMarginPercent));
}

// Does not test whether the row is rated bad: the caller decides that, and a text comes back for
// whatever row is passed.
std::string BadPickWarning(const BaudTableRow& best, const std::string& rate, const LinkBudget& budget) {
  // The order matters: a link without ratios has no margin to quote, so it is tested first. With a
  // budget given the reason is the link's margin, its sign cut off because the words before it
  // tell the direction; otherwise it is the bit-rate error with its sign, such as "+2.12 % from
  // the bit rate".
  const std::string why =
      !best.link.ratios   ? FarEndRateWords(std::nullopt, budget, best.quality.wantedBaud)
      : BudgetGiven(budget) ? BudgetText(budget) + (best.link.works ? " leaves a margin of " : " fails by ") +
                                FormatMarginPercent(best.link.marginPercent).substr(1) + " %"
                          : FormatSignedPercent(best.quality.errorPercent) + " % from the bit rate";
  // Comes complete with the program's name and a line end, ready for standard error, while the
  // checks above return the bare reason for their caller to frame.
  return "tolmira-cli: divider " + std::to_string(best.quality.clockDivider) + ", the best for " + rate +
         ", is rated bad: " + why + "\n";
}

}  // namespace tolmira::cli
