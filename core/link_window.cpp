#include "core/link_window.h"

#include <limits>

#include "core/baud_table.h"

namespace tolmira {
namespace {

Fraction One() { return WholeFraction(1); }

// A ratio's interval, its ends open or closed.
struct Span {
  bool empty = false;
  Fraction low, high;
  bool lowOpen = false, highOpen = false;
  double lowValue = 1, highValue = 1;  // to print with
};

// The ratios a case's receiver reads with `margin` to spare. A ratio at or past 1 is late and
// measured against Rfast, one before it early and against Rslow; exactly 1 is late in a fast
// case and early in a slow one, as the verdict takes it.
Span CaseSpan(LinkCase which, const LinkBudget& budget, const Fraction& margin, double minMarginPercent) {
  const RatioLimit fastest = FastestLimitFor(which, budget);
  const RatioLimit slowest = SlowestLimitFor(which, budget);
  const Fraction upper = WholeFraction(fastest.numerator, fastest.denominator) - margin;
  const Fraction lower = WholeFraction(slowest.numerator, slowest.denominator) + margin;
  const bool fastCase = FastCase(which);
  const int lowerAgainstOne = Compare(lower, One());
  const int upperAgainstOne = Compare(upper, One());
  const bool early = fastCase ? lowerAgainstOne < 0 : lowerAgainstOne <= 0;  // [lower, 1) or [lower, 1]
  const bool late = fastCase ? upperAgainstOne >= 0 : upperAgainstOne > 0;   // [1, upper] or (1, upper]
  Span span;
  if (!early && !late) {
    span.empty = true;
    return span;
  }
  const double marginValue = minMarginPercent / 100;
  span.low = early ? lower : One();
  span.lowValue = early ? slowest.Value() + marginValue : 1;
  span.lowOpen = !early && !fastCase;
  span.high = late ? upper : One();
  span.highValue = late ? fastest.Value() - marginValue : 1;
  span.highOpen = !late && fastCase;
  return span;
}

// The largest whole number at most `x` (x >= 0), or 2^32 where it is that or more.
std::uint64_t Floor(const Fraction& x, std::uint64_t high = std::uint64_t{1} << 32) {
  std::uint64_t low = 0;
  if (Compare(WholeFraction(high), x) <= 0) return high;
  while (high - low > 1) {
    const std::uint64_t middle = low + (high - low) / 2;
    if (Compare(WholeFraction(middle), x) <= 0) {
      low = middle;
    } else {
      high = middle;
    }
  }
  return low;
}

struct Small {
  std::uint32_t numerator, denominator;
};

// A fraction that every count up to kMostCount multiplies to the same floor and ceiling as `f`
// (0 <= f < 1) does: f itself where it is j / k for such a count k, else the simplest between
// its neighbours among those fractions, which no j / k lies between. Found by halving the
// interval between neighbours at their mediant, as the Stern-Brocot tree does.
Small Simplest(const Fraction& f) {
  Small below{0, 1};
  Small above{1, 1};
  if (Sign(f) == 0) return below;
  const auto most = static_cast<std::uint32_t>(kMostCount);
  for (;;) {
    const Small middle{below.numerator + above.numerator, below.denominator + above.denominator};
    if (middle.denominator > most) return middle;
    const int sign = Compare(f, WholeFraction(middle.numerator, middle.denominator));
    if (sign == 0) return middle;
    (sign < 0 ? above : below) = middle;
  }
}

// whole x N + part(N) is the ceiling of rate x 16 x divider x N where `ceiling`, else its floor
// plus 1.
CrystalBound Bound(const Fraction& rate, std::int32_t divider, bool ceiling) {
  const Fraction x = rate * WholeFraction(16 * static_cast<std::uint64_t>(divider));
  const std::uint64_t whole = Floor(x);
  CrystalBound bound;
  if (whole > std::numeric_limits<std::uint32_t>::max()) {
    // Beyond any crystal the check takes (2^31 Hz): no count brings one up to it.
    bound.whole = std::numeric_limits<std::uint32_t>::max();
    return bound;
  }
  bound.whole = static_cast<std::uint32_t>(whole);
  const Small part = Simplest(x - WholeFraction(whole));
  bound.times = part.numerator;
  bound.over = part.denominator;
  bound.plus = ceiling ? part.denominator - 1 : 0;
  bound.extra = ceiling ? 0 : 1;
  return bound;
}

}  // namespace

std::optional<RateWindow> LinkRateWindow(double wantedBaud, const LinkBudget& budget, double minMarginPercent) {
  const std::optional<ChipRate> made = FarEndRate(budget, wantedBaud);
  if (!made) return std::nullopt;
  const Fraction farEnd = budget.peer.chip ? WholeFraction(made->rate.numerator, made->rate.denominator)
                                           : DoubleFraction(wantedBaud);
  const Fraction c = TypedFraction(budget.crystalPpm, budget.typedCrystalPpm) / WholeFraction(1000000);
  const Fraction p = budget.peer.chip
                         ? TypedFraction(budget.peer.chipPpm, budget.peer.typedChipPpm) / WholeFraction(1000000)
                         : TypedFraction(budget.peerErrorPercent, budget.typedPeerError) / WholeFraction(100);
  const Fraction margin = DoubleFraction(minMarginPercent) / WholeFraction(100);
  const double farEndValue = budget.peer.chip ? made->rate.Value() : wantedBaud;
  const double cValue = budget.crystalPpm / 1e6;
  const double pValue = budget.peer.chip ? budget.peer.chipPpm / 1e6 : budget.peerErrorPercent / 100;
  RateWindow window;
  bool first = true;
  for (const LinkCase which : kWorstCases) {
    const Span span = CaseSpan(which, budget, margin, minMarginPercent);
    if (span.empty) return RateWindow{true, {}, {}};
    // We send ratio = our rate / k, so our rate = ratio x k; they send ratio = k / our rate, so
    // our rate = k / ratio, the ends trading places.
    const bool up = FastCase(which) == WeSend(which);  // our clock at its fast end
    const Fraction k = farEnd * (up ? One() - p : One() + p) / (up ? One() + c : One() - c);
    const double kValue = farEndValue * (up ? 1 - pValue : 1 + pValue) / (up ? 1 + cValue : 1 - cValue);
    RateBound low, high;
    if (WeSend(which)) {
      low = {span.low * k, span.lowValue * kValue, span.lowOpen, which};
      high = {span.high * k, span.highValue * kValue, span.highOpen, which};
    } else {
      low = {k / span.high, kValue / span.highValue, span.highOpen, which};
      high = {k / span.low, kValue / span.lowValue, span.lowOpen, which};
    }
    if (first) {
      window.slowest = low;
      window.fastest = high;
      first = false;
      continue;
    }
    const int lowSign = Compare(low.rate, window.slowest.rate);
    if (lowSign > 0 || (lowSign == 0 && low.open && !window.slowest.open)) window.slowest = low;
    const int highSign = Compare(high.rate, window.fastest.rate);
    if (highSign < 0 || (highSign == 0 && high.open && !window.fastest.open)) window.fastest = high;
  }
  const int sign = Compare(window.slowest.rate, window.fastest.rate);
  window.empty = sign > 0 || (sign == 0 && (window.slowest.open || window.fastest.open));
  return window;
}

CrystalBound SlowestCrystal(const RateBound& slowest, std::int32_t divider) {
  // At least rate x M (a closed end): the ceiling; above it (open): the floor plus 1.
  return Bound(slowest.rate, divider, !slowest.open);
}

CrystalBound FastestCrystal(const RateBound& fastest, std::int32_t divider) {
  // At most rate x M (closed): below its floor plus 1; below it (open): below its ceiling.
  return Bound(fastest.rate, divider, fastest.open);
}

std::uint64_t PartFor(const CrystalBound& bound, std::uint64_t count) {
  return (count * bound.times + bound.plus) / bound.over + bound.extra;
}

}  // namespace tolmira
