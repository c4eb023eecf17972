/*
 * Judges how well a crystal, a divider and a bit rate fit together, and tabulates this over many
 * rates. A setting first gets its count, then Judged fills in the reach and the derived figures;
 * JudgeLink turns a reachable one into a verdict under a budget, and RateSetting combines that
 * verdict with the rate error. RateRows runs these steps in that order for each divider, since
 * each reads what the one before wrote, and then marks the best row. Comparisons go through
 * LinkRatios, not through the rounded errorPercent.
 */
#include "core/baud_table.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "core/ieee.h"
#include "core/uart_settings.h"

namespace tolmira {

namespace {

bool Positive(double value) { return std::isfinite(value) && value > 0.0; }

// Fills in the reach, the register value, the real bit rate and the error of a setting whose
// crystal, divider, wanted bit rate and count are set.
BaudQuality Judged(BaudQuality quality) {
  // The rate and the crystal are tested before the count, because RateQuality leaves the count at
  // 0 when either is unusable, and that 0 would otherwise be reported as too fast.
  if (!Positive(quality.wantedBaud)) {
    quality.reach = Reach::kNotABitRate;
  } else if (!Positive(quality.crystalHz)) {
    quality.reach = Reach::kNotAFrequency;
  } else if (quality.count < kLeastCount || quality.clockDivider < 1) {
    quality.reach = Reach::kTooFast;
  } else if (quality.count > kMostCount) {
    quality.reach = Reach::kTooSlow;
  } else {
    quality.registerValue = quality.count - 1;
    // For 8000000 Hz, divider 1 and count 17 this is 8000000 / 272 = 29411.76 bit/s, which is
    // 611.76 or 2.12 % above a wanted 28800.
    quality.actualBaud = quality.crystalHz / (static_cast<double>(quality.clockDivider) *
                                              static_cast<double>(quality.count) * 16.0);
    quality.errorPercent = (quality.actualBaud - quality.wantedBaud) / quality.wantedBaud * 100.0;
  }
  return quality;
}

}  // namespace

bool IsClockDivider(std::int32_t divider) {
  return std::find(std::begin(kClockDividers), std::end(kClockDividers), divider) != std::end(kClockDividers);
}

BaudQuality RateQuality(double crystalHz, std::int32_t clockDivider, double wantedBaud) {
  BaudQuality quality;
  quality.crystalHz = crystalHz;
  quality.clockDivider = clockDivider;
  quality.wantedBaud = wantedBaud;
  if (Positive(wantedBaud) && Positive(crystalHz)) {
    // The solver works on the wanted rate in single precision, while quality keeps the double, so
    // the error is measured against the rate as it was asked for.
    UartSettings settings{crystalHz, clockDivider, 0.0F, ieee::RoundToSingle(wantedBaud)};
    SolveBrgCount(settings);
    quality.count = LoadedCount(settings.brgCount);
  }
  return Judged(quality);
}

BaudQuality RecordQuality(const UartSettings& settings) {
  BaudQuality quality;
  quality.crystalHz = settings.crystalHz;
  quality.clockDivider = settings.clockDivider;
  quality.wantedBaud = static_cast<double>(settings.baudRate);
  quality.count = LoadedCount(settings.brgCount);
  // An unusable rate or crystal is left for Judged to name first. The divider has to be caught
  // here, because Judged refuses only those below 1 and would take 2 as reachable.
  if (Positive(quality.wantedBaud) && Positive(quality.crystalHz) && !IsClockDivider(quality.clockDivider)) {
    quality.reach = Reach::kNoSuchDivider;
    return quality;
  }
  return Judged(quality);
}

LinkRatios SettingRatios(const BaudQuality& quality, const LinkBudget& budget, const ChipRate& farEnd) {
  RatioInputs in;
  in.crystalHz = quality.crystalHz;
  // Widened to 64 bits before multiplying. The casts need a positive divider and count, so the
  // callers here check that the setting is reachable first; the largest case, divider 32 and count
  // 256, gives 131072.
  in.clocksPerBit = 16 * static_cast<std::uint64_t>(quality.clockDivider) * static_cast<std::uint64_t>(quality.count);
  in.wantedBaud = quality.wantedBaud;
  in.farEndNumerator = farEnd.rate.numerator;
  in.farEndDenominator = farEnd.rate.denominator;
  in.crystalPpm = budget.crystalPpm;
  in.typedCrystalPpm = budget.typedCrystalPpm;
  // A chip's tolerance is in ppm and a typed peer error in percent; farEndInPpm tells LinkRatios
  // which unit it was handed.
  if (budget.peer.chip) {
    in.farEndTolerance = budget.peer.chipPpm;
    in.typedFarEndTolerance = budget.peer.typedChipPpm;
    in.farEndInPpm = true;
  } else {
    in.farEndTolerance = budget.peerErrorPercent;
    in.typedFarEndTolerance = budget.typedPeerError;
  }
  return LinkRatios(in);
}

int CompareErrors(const BaudQuality& a, const BaudQuality& b) {
  const bool reachA = a.reach == Reach::kReachable;
  const bool reachB = b.reach == Reach::kReachable;
  // An unreachable setting counts as 1 and a reachable one as 0, so if only a is unreachable the
  // result is 1, and two unreachable settings compare equal. Returning here also keeps
  // SettingRatios away from counts that are out of range.
  if (!reachA || !reachB) return (reachA ? 0 : 1) - (reachB ? 0 : 1);
  const LinkRatios ra = SettingRatios(a);
  const LinkRatios rb = SettingRatios(b);
  return CompareMargins(ra, ErrorSize(ra), rb, ErrorSize(rb));
}

namespace {

Rating RateErrorOf(const LinkRatios& ratios, const RatioMargin& size) {
  // Both limits are inclusive: an error of exactly 0.5 % is still good, and one of exactly 2 % is
  // still marginal.
  if (CompareMargin(ratios, size, kGoodErrorPercent) <= 0) return Rating::kGood;
  if (CompareMargin(ratios, size, kUsableErrorPercent) <= 0) return Rating::kMarginal;
  return Rating::kBad;
}

}  // namespace

Rating RateError(const BaudQuality& quality) {
  if (quality.reach != Reach::kReachable) return Rating::kBad;
  const LinkRatios ratios = SettingRatios(quality);
  return RateErrorOf(ratios, ErrorSize(ratios));
}

// Expects the rows of a single rate; given a whole table it would stop at the first rate that has
// a mark.
const BaudTableRow* BestRow(std::span<const BaudTableRow> rowsOfOneRate) {
  for (const BaudTableRow& row : rowsOfOneRate) {
    if (row.best) return &row;
  }
  return nullptr;
}

LinkVerdict JudgeLink(const BaudQuality& quality, const LinkBudget& budget) {
  if (quality.reach != Reach::kReachable) return {};
  const std::optional<ChipRate> farEnd = FarEndRate(budget, quality.wantedBaud);
  // The setting reaches its rate but the far end has none to match, so there are no ratios to
  // judge; farEndReaches is the one field set to say so.
  if (!farEnd) {
    LinkVerdict none;
    none.farEndReaches = false;
    return none;
  }
  LinkVerdict verdict = JudgeRatios(SettingRatios(quality, budget, *farEnd), budget);
  if (budget.peer.chip) verdict.farEndRate = farEnd;
  return verdict;
}

Rating RateSetting(const BaudQuality& quality, const LinkVerdict& verdict, const LinkBudget& budget) {
  // Our rate against the wanted one is the same in every verdict's ratios.
  const Rating byError = verdict.ratios ? RateErrorOf(*verdict.ratios, verdict.errorSize) : RateError(quality);
  if (!BudgetGiven(budget)) return byError;
  // A verdict without ratios counts as bad, and that test has to come before the dereference. A
  // working link with exactly 1 % to spare is good, with less it is marginal.
  const Rating byMargin = !verdict.works || !verdict.ratios ? Rating::kBad
                          : CompareMargin(*verdict.ratios, verdict.worst, kGoodMarginPercent) >= 0 ? Rating::kGood
                                                                                                  : Rating::kMarginal;
  return Worse(byError, byMargin);
}

void RateRows(double crystalHz, double baud, std::span<const std::int32_t> dividers, const LinkBudget& budget,
              std::span<BaudTableRow> rows) {
  const bool given = BudgetGiven(budget);
  // Whether `a` suits the link better than `b`; on an exact tie the first (smaller divider) stays.
  const auto better = [given](const BaudTableRow& a, const BaudTableRow& b) {
    if (given) return CompareVerdictMargins(a.link, b.link) > 0;
    return CompareMargins(*a.link.ratios, a.link.errorSize, *b.link.ratios, b.link.errorSize) < 0;
  };
  BaudTableRow* best = nullptr;
  // Stops at the shorter of the two spans, so surplus rows are left untouched.
  for (std::size_t i = 0; i < dividers.size() && i < rows.size(); ++i) {
    BaudTableRow& row = rows[i];
    row.quality = RateQuality(crystalHz, dividers[i], baud);
    // Cleared because the caller may pass the same rows again for another rate, and an old mark
    // would leave two best rows.
    row.best = false;
    row.link = JudgeLink(row.quality, budget);
    row.rating = RateSetting(row.quality, row.link, budget);
    // An unreachable row is filled in but kept out of the contest: it has an empty verdict, and
    // comparing errors dereferences the ratios.
    if (row.quality.reach != Reach::kReachable) continue;
    if (best == nullptr || better(row, *best)) best = &row;
  }
  // Marked after the loop, so that a row which led only for a while carries no mark.
  if (best != nullptr) best->best = true;
}

std::vector<BaudTableRow> BaudTable(double crystalHz, std::span<const double> baudRates,
                                    std::span<const std::int32_t> dividers, const LinkBudget& budget) {
  std::vector<BaudTableRow> rows(baudRates.size() * dividers.size());
  for (std::size_t r = 0; r < baudRates.size(); ++r) {
    // Rate r starts at row r x the number of dividers: with three dividers, rate 2 fills rows 6 to
    // 8.
    RateRows(crystalHz, baudRates[r], dividers, budget, std::span(rows).subspan(r * dividers.size(), dividers.size()));
  }
  return rows;
}

}  // namespace tolmira
