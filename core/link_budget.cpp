/*
 * Reads and names frames, and judges a link from its ratios. JudgeRatios takes the margin of each
 * worst case from CaseMargin, which picks the receiving end's fast or slow limit by the side of 1
 * the ratio lies on, and keeps the least. The comparisons work on the ratios themselves; the
 * percentage is worked out last and decides nothing.
 */
#include "core/link_budget.h"

#include <algorithm>
#include <iterator>
#include <cmath>
#include <span>
#include <limits>

namespace tolmira {
std::optional<Frame> ParseFrame(std::string_view text) {
  if (text.size() != 3) return std::nullopt;
  Frame frame;
  // A character that is no digit gives a number outside the choices, so the search below rejects
  // it too.
  frame.dataBits = text[0] - '0';
  if (std::ranges::find(kDataBitChoices, frame.dataBits) == std::end(kDataBitChoices)) return std::nullopt;
  switch (text[1]) {
    case 'N': case 'n': frame.parity = Parity::kNone; break;
    case 'E': case 'e': frame.parity = Parity::kEven; break;
    case 'O': case 'o': frame.parity = Parity::kOdd; break;
    default: return std::nullopt;
  }
  frame.stopBits = text[2] - '0';
  if (std::ranges::find(kStopBitChoices, frame.stopBits) == std::end(kStopBitChoices)) return std::nullopt;
  return frame;
}

std::vector<Frame> EveryFrame() {
  std::vector<Frame> frames;
  for (const int data : kDataBitChoices) {
    for (const Parity parity : {Parity::kNone, Parity::kEven, Parity::kOdd}) {
      for (const int stop : kStopBitChoices) frames.push_back({data, parity, stop});
    }
  }
  return frames;
}

std::string FrameName(const Frame& frame) {
  const char parity = frame.parity == Parity::kNone ? 'N' : frame.parity == Parity::kEven ? 'E' : 'O';
  return std::string{static_cast<char>('0' + frame.dataBits), parity, static_cast<char>('0' + frame.stopBits)};
}

// The stop bits do not count: 8N1 and 8N2 both give 8, 9E1 gives 10.
int BitsToLastSample(const Frame& frame) { return frame.dataBits + (frame.parity == Parity::kNone ? 0 : 1); }

// For 8 bits this is 144 / 151, about 0.9536, and FastestRatio gives 160 / 153, about 1.0458.
double SlowestRatio(int bits) { return SlowestLimit(bits, Sampling::k16x3).Value(); }

double FastestRatio(int bits) { return FastestLimit(bits, Sampling::k16x3).Value(); }

bool BudgetGiven(const LinkBudget& budget) {
  return budget.crystalPpm != 0 || budget.peerErrorPercent != 0 || budget.peer.chip || budget.peer.chipPpm != 0 ||
         budget.peer.sampling != Sampling::k16x3;
}

std::optional<ChipRate> FarEndRate(const LinkBudget& budget, double wantedBaud) {
  if (!budget.peer.chip) return ChipRate{};
  // A bridge's driver asks for a whole rate.
  const double whole = std::floor(wantedBaud + 0.5);
  // Written so that NaN fails as well; the upper bound keeps the cast within 64 bits. A wanted 0.4
  // rounds to 0 and gets no rate.
  if (!(whole >= 1 && whole <= 9.0e18)) return std::nullopt;
  return ChipRateFor(*budget.peer.chip, static_cast<std::uint64_t>(whole));
}

RatioLimit SlowestLimitFor(LinkCase which, const LinkBudget& budget) {
  const bool weSend = WeSend(which);
  return SlowestLimit(BitsToLastSample(budget.frame), weSend ? budget.peer.sampling : Sampling::k16x3);
}

RatioLimit FastestLimitFor(LinkCase which, const LinkBudget& budget) {
  const bool weSend = WeSend(which);
  return FastestLimit(BitsToLastSample(budget.frame), weSend ? budget.peer.sampling : Sampling::k16x3);
}

RatioMargin CaseMargin(const LinkRatios& ratios, LinkCase which, const LinkBudget& budget) {
  const bool fastCase = FastCase(which);
  const int againstOne = ratios.Compare(which, RatioPoint{});
  // At exactly 1 a fast case counts as late and a slow one as early, so both limits are tested:
  // for 8N1 the margins are then 4.58 and 4.64 %.
  const bool late = fastCase ? againstOne >= 0 : againstOne > 0;
  const RatioLimit limit = late ? FastestLimitFor(which, budget) : SlowestLimitFor(which, budget);
  return Measured(ratios, {which, RatioPoint{limit.numerator, limit.denominator}, late});
}

LinkVerdict JudgeRatios(const LinkRatios& ratios, const LinkBudget& budget) {
  LinkVerdict verdict;
  verdict.ratios = ratios;
  verdict.errorSize = ErrorSize(ratios);
  // Without either tolerance each end's two cases are one ratio; their margins differ only where
  // it is exactly 1, on either side of it.
  const bool untolerated = ratios.inputs().crystalPpm == 0 && ratios.inputs().farEndTolerance == 0;
  verdict.worst = CaseMargin(ratios, kWorstCases[0], budget);
  for (const LinkCase which : std::span(kWorstCases).subspan(1)) {
    const RatioMargin margin = CaseMargin(ratios, which, budget);
    const bool sameEnd = WeSend(which) == WeSend(verdict.worst.which);
    // The same ratio on the same side has the margin already held, so the exact comparison can be
    // skipped.
    if (untolerated && sameEnd && margin.below == verdict.worst.below) continue;
    // Strictly less, so of equal margins the earlier case in kWorstCases stays the worst.
    if (CompareMargins(ratios, margin, ratios, verdict.worst) < 0) verdict.worst = margin;
  }
  // Decided exactly, not from the rounded percentage below; a margin of exactly 0 still works.
  verdict.works = CompareMargin(ratios, verdict.worst, 0) >= 0;
  verdict.marginPercent = MarginValue(ratios, verdict.worst) * 100;
  return verdict;
}

int CompareVerdictMargins(const LinkVerdict& a, const LinkVerdict& b) {
  // Two verdicts without ratios compare equal, so neither is put before the other.
  if (!a.ratios || !b.ratios) return (a.ratios ? 1 : 0) - (b.ratios ? 1 : 0);
  return CompareMargins(*a.ratios, a.worst, *b.ratios, b.worst);
}

}  // namespace tolmira
