/*
 * Computes the ratios of sender to receiver bit rate for the five link cases and decides exactly
 * how they compare with limits and with each other. The constructor fills in doubles, which settle
 * a comparison unless TooClose finds them within reach of rounding. Then come 128-bit fractions
 * from Narrow, where the build has them and the terms fit, and last the Fraction values of
 * ExactOf. The margin functions follow the same path from quick to exact. The constructor, ExactOf
 * and Narrow each write out the same formulas, so a change to one must be made in all three.
 */
#include "core/link_ratios.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>

namespace tolmira {
namespace {

// Far above what the doubles' few roundings reach (each ratio is a handful of operations on
// values near 1), far below any difference two settings really have.
constexpr double kCloseness = 1e-12;

// The division is done on fractions because percent / 100 in doubles would round: 1 gives exactly
// 1/100 here.
Fraction Hundredths(double percent) { return DoubleFraction(percent) / WholeFraction(100); }

#if !defined(TOLMIRA_EXACT_BY_FRACTIONS_ONLY)
// The common exact cases in 128 bits: crystals, rates and tolerances of a few digits make
// fractions of some forty bits, and their products still fit. Anything wider goes to Fraction.
using Wide = WideWhole;
using Small = WideFraction;
constexpr int kWideBits = 126;  // below the top, so that a sum of two cannot overflow

// The bits needed to write v: 3 for 5, and 0 for 0.
int BitLength(Wide v) {
  const auto high = static_cast<std::uint64_t>(v >> 64);
  if (high != 0) return 128 - std::countl_zero(high);
  return 64 - std::countl_zero(static_cast<std::uint64_t>(v));
}

std::optional<Small> Times(const std::optional<Small>& a, const std::optional<Small>& b) {
  if (!a || !b) return std::nullopt;
  // A product needs at most as many bits as its factors together, so the lengths are checked
  // before multiplying; unsigned overflow would wrap unnoticed. A refusal only sends the caller to
  // the slower fractions.
  if (BitLength(a->n) + BitLength(b->n) > kWideBits || BitLength(a->d) + BitLength(b->d) > kWideBits) return std::nullopt;
  return Small{a->n * b->n, a->d * b->d};
}

std::optional<Small> Inverse(const std::optional<Small>& a) {
  // A zero numerator would become a zero denominator.
  if (!a || a->n == 0) return std::nullopt;
  return Small{a->d, a->n};
}

// 1 + a or 1 - a, for 0 <= a < 1.
std::optional<Small> OneAnd(const std::optional<Small>& a, bool plus) {
  if (!a) return std::nullopt;
  // The sum stays below twice the denominator, one bit more at most, which kWideBits leaves room
  // for. With a above 1 the difference would wrap, hence the range asked for.
  return Small{plus ? a->d + a->n : a->d - a->n, a->d};
}

// A finite double >= 0 exactly, from its bits.
std::optional<Small> SmallDouble(double x) {
  const auto bits = std::bit_cast<std::uint64_t>(x);
  const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
  std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
  if (biased != 0) mantissa |= std::uint64_t{1} << 52;
  // The value is mantissa x 2^exponent, 1075 being the bias of 1023 plus 52 mantissa bits. For
  // 0.75 the mantissa is 3 x 2^51 and the exponent -53; dropping 51 zeros leaves 3 and -2, so 3/4.
  // Subnormals share the exponent of biased 1 but have no hidden bit.
  int exponent = (biased == 0 ? 1 : biased) - 1075;
  // Zero leaves first, as its 64 trailing zeros could make the shift below as wide as the type,
  // which is undefined.
  if (mantissa == 0) return Small{0, 1};
  // No more zeros go than bring the exponent up to 0, so a whole number such as 1000 ends as
  // 1000/1.
  const int zeros = std::min(std::countr_zero(mantissa), exponent < 0 ? -exponent : 0);
  mantissa >>= zeros;
  exponent += zeros;
  if (exponent >= 0) {
    if (BitLength(mantissa) + exponent > kWideBits / 2) return std::nullopt;
    return Small{Wide{mantissa} << exponent, 1};
  }
  if (-exponent > kWideBits / 2) return std::nullopt;
  return Small{mantissa, Wide{1} << -exponent};
}

// A tolerance as a fraction of 1: its typed digits over 10^6 (ppm) or 100 (percent).
std::optional<Small> SmallTolerance(double value, const TypedDecimal& typed, std::uint64_t unit) {
  // The typed digits count only while they still belong to the double in use; otherwise the
  // double's own binary value is taken.
  if (!typed.decimal || typed.value != value) {
    const std::optional<Small> binary = SmallDouble(value);
    return Times(binary, Small{1, unit});
  }
  // The power of ten stays within 10^24, and times a unit of 10^6 that is 10^30, below 2^100, so
  // the denominator cannot overflow.
  if (typed.exponent < -24 || typed.exponent > 12) return std::nullopt;
  Wide power = 1;
  for (int i = 0; i < (typed.exponent < 0 ? -typed.exponent : typed.exponent); ++i) power *= 10;
  // For 2.5 ppm, digits 25 with exponent -1 give 25 / (10 x 10^6).
  return typed.exponent >= 0 ? Small{Wide{typed.digits} * power, unit} : Small{typed.digits, power * unit};
}

// The sign of a - b, where both products fit; nothing where one does not.
std::optional<int> CompareSmall(const Small& a, const Small& b) {
  // Cross-multiplying keeps the order only because denominators are positive: 3/4 against 2/3
  // becomes 9 against 8.
  if (BitLength(a.n) + BitLength(b.d) > kWideBits || BitLength(b.n) + BitLength(a.d) > kWideBits) return std::nullopt;
  const Wide left = a.n * b.d;
  const Wide right = b.n * a.d;
  return left < right ? -1 : left > right ? 1 : 0;
}

#endif

}  // namespace

bool TooClose(double a, double b) {
  const double difference = a - b;
  // An infinite or NaN difference counts as too close, which leaves the decision to the exact
  // route. For two values near 1 the reach is about 3 x 10^-12.
  return !std::isfinite(difference) || std::fabs(difference) <= kCloseness * (1 + std::fabs(a) + std::fabs(b));
}

double RatioPoint::Value() const {
  return static_cast<double>(numerator) / static_cast<double>(denominator) + percent / 100;
}

Fraction RatioPoint::Exact() const {
  const Fraction base = WholeFraction(numerator, denominator);
  return percent == 0 ? base : base + Hundredths(percent);
}

LinkRatios::LinkRatios(const RatioInputs& inputs) : in_(inputs) {
  const double clocks = static_cast<double>(in_.clocksPerBit);
  // The crystal against a rate first: a quotient near the count's clocks, well inside the range.
  const double ours = in_.crystalHz / in_.wantedBaud / clocks;
  const double farEnd = in_.farEndNumerator == 0
                            ? in_.wantedBaud
                            : static_cast<double>(in_.farEndNumerator) / static_cast<double>(in_.farEndDenominator);
  const double q = in_.crystalHz / farEnd / clocks;
  const double c = in_.crystalPpm / 1e6;
  const double p = in_.farEndTolerance / (in_.farEndInPpm ? 1e6 : 100);
  // The places follow LinkCase, since Of() indexes by it. Each case pairs the opposite extremes of
  // the two clocks: with q = 1, 100 ppm and 1 %, the first is 1.0001 / 0.99, about 1.0102.
  values_[0] = q * (1 + c) / (1 - p);
  values_[1] = q * (1 - c) / (1 + p);
  values_[2] = (1 + p) / (q * (1 - c));
  values_[3] = (1 - p) / (q * (1 + c));
  values_[4] = ours;
}

Fraction LinkRatios::ExactOf(LinkCase which) const {
  const Fraction crystal = DoubleFraction(in_.crystalHz) / WholeFraction(in_.clocksPerBit);
  if (which == LinkCase::kOurs) return crystal / DoubleFraction(in_.wantedBaud);
  const Fraction farEnd = in_.farEndNumerator == 0 ? DoubleFraction(in_.wantedBaud)
                                                   : WholeFraction(in_.farEndNumerator, in_.farEndDenominator);
  const Fraction one = WholeFraction(1);
  const Fraction c = TypedFraction(in_.crystalPpm, in_.typedCrystalPpm) / WholeFraction(1000000);
  const Fraction p = TypedFraction(in_.farEndTolerance, in_.typedFarEndTolerance) /
                     WholeFraction(in_.farEndInPpm ? 1000000 : 100);
  // We send: q (1 +- c) / (1 -+ p); they send: the inverse of the other sign's.
  const bool weSend = WeSend(which);
  const bool up = FastCase(which) == weSend;  // our clock at its fast end
  // For kTheyFast our clock is slow and theirs fast, so this is q (1 - c) / (1 + p), and the
  // inverse below gives (1 + p) / (q (1 - c)), the same as values_[2].
  const Fraction sent = crystal / farEnd * (up ? one + c : one - c) / (up ? one - p : one + p);
  return weSend ? sent : one / sent;
}

const WideFraction* LinkRatios::Narrow(LinkCase which) const {
#if defined(TOLMIRA_EXACT_BY_FRACTIONS_ONLY)
  static_cast<void>(which);
  return nullptr;
#else
  if (!narrowDone_) {
    // Set before the work, so that cases that do not fit are not tried again on every call. The
    // cache is written from a const method without a lock, so threads must not share an object
    // unguarded.
    narrowDone_ = true;
    // Terms kept unreduced: for the inputs people type they stay far inside 128 bits.
    const std::optional<Small> crystal = Times(SmallDouble(in_.crystalHz), Small{1, in_.clocksPerBit});
    const std::optional<Small> farEnd = in_.farEndNumerator == 0 ? SmallDouble(in_.wantedBaud)
                                                                 : Small{in_.farEndNumerator, in_.farEndDenominator};
    const std::optional<Small> q = Times(crystal, Inverse(farEnd));
    const std::optional<Small> c = SmallTolerance(in_.crystalPpm, in_.typedCrystalPpm, 1000000);
    const std::optional<Small> p =
        SmallTolerance(in_.farEndTolerance, in_.typedFarEndTolerance, in_.farEndInPpm ? 1000000 : 100);
    // As ExactOf: what we send with our clock at its fast or slow end, and its inverse for theirs.
    const auto sent = [&](bool up) { return Times(Times(q, OneAnd(c, up)), Inverse(OneAnd(p, !up))); };
    const std::optional<Small> fast = sent(true);
    const std::optional<Small> slow = sent(false);
    // In the order of LinkCase. Their fast case is the inverse of our slow one and the other way
    // round, so two products serve four cases.
    const std::optional<Small> cases[5] = {fast, slow, Inverse(slow), Inverse(fast),
                                           Times(crystal, Inverse(SmallDouble(in_.wantedBaud)))};
    for (unsigned i = 0; i < 5; ++i) {
      if (!cases[i]) continue;
      narrow_[i] = *cases[i];
      narrowFits_ = static_cast<unsigned char>(narrowFits_ | (1U << i));
    }
  }
  const auto i = static_cast<unsigned>(which);
  // The pointer leads into this object and lasts no longer than it does; nullptr tells the caller
  // to use ExactOf.
  return ((static_cast<unsigned>(narrowFits_) >> i) & 1U) != 0 ? &narrow_[i] : nullptr;
#endif
}

bool LinkRatios::SameAs(const LinkRatios& other) const {
#if defined(TOLMIRA_EXACT_BY_FRACTIONS_ONLY)
  static_cast<void>(other);
  return false;
#else
  const RatioInputs& a = in_;
  const RatioInputs& b = other.in_;
  const auto sameTyped = [](const TypedDecimal& x, const TypedDecimal& y) {
    return x.value == y.value && x.decimal == y.decimal && x.digits == y.digits && x.exponent == y.exponent;
  };
  // With both far ends at the wanted rate, q equals our own ratio, so equal tolerances and an
  // equal q make all five cases equal. False means only that this was not shown, not that the
  // ratios differ.
  if (a.farEndNumerator != 0 || b.farEndNumerator != 0) return false;
  if (a.crystalPpm != b.crystalPpm || a.farEndTolerance != b.farEndTolerance || a.farEndInPpm != b.farEndInPpm ||
      !sameTyped(a.typedCrystalPpm, b.typedCrystalPpm) || !sameTyped(a.typedFarEndTolerance, b.typedFarEndTolerance)) {
    return false;
  }
  // Whole numbers below 2^53 and clocks below 2^20: the cross products stay below 2^126.
  constexpr double kWholeBound = 9007199254740992.0;  // 2^53
  // This also guards the casts below: a NaN fails the first test, and a value too large for 64
  // bits the second.
  const auto whole = [](double x) { return x >= 1 && x < kWholeBound && x == std::floor(x); };
  if (!whole(a.crystalHz) || !whole(b.crystalHz) || !whole(a.wantedBaud) || !whole(b.wantedBaud) ||
      a.clocksPerBit >= (1U << 20) || b.clocksPerBit >= (1U << 20)) {
    return false;
  }
  const auto per = [](const RatioInputs& x) { return Wide{x.clocksPerBit} * static_cast<std::uint64_t>(x.wantedBaud); };
  // Cross-multiplied crystal / (clocks x rate): 8 MHz at 16 clocks and 16 MHz at 32, both for 9600
  // baud, give 2457600000000 on each side.
  return static_cast<std::uint64_t>(a.crystalHz) * per(b) == static_cast<std::uint64_t>(b.crystalHz) * per(a);
#endif
}

int LinkRatios::Compare(LinkCase which, const RatioPoint& point) const {
  const double ratio = Of(which);
  const double at = point.Value();
  if (!TooClose(ratio, at)) return ratio < at ? -1 : 1;
#if !defined(TOLMIRA_EXACT_BY_FRACTIONS_ONLY)
  // A point with a percent is not the plain quotient of its two whole numbers, so it skips the
  // 128-bit step.
  if (point.percent == 0) {
    if (const Small* small = Narrow(which)) {
      if (const std::optional<int> sign = CompareSmall(*small, Small{point.numerator, point.denominator})) return *sign;
    }
  }
#endif
  // Qualified because the member of the same name would hide the free function.
  return tolmira::Compare(ExactOf(which), point.Exact());
}

RatioMargin Measured(const LinkRatios& ratios, RatioMargin margin) {
  // MarginValue hands back a stored value if there is one, so a margin already measured keeps its
  // old figure unless `measured` is cleared first.
  margin.value = MarginValue(ratios, margin);
  margin.measured = true;
  return margin;
}

double MarginValue(const LinkRatios& ratios, const RatioMargin& margin) {
  if (margin.measured) return margin.value;
  const double ratio = ratios.Of(margin.which);
  const double limit = margin.limit.Value();
  const double value = margin.below ? limit - ratio : ratio - limit;
  if (!TooClose(ratio, limit)) return value;
  // Near 0 its sign is the exact value's.
#if !defined(TOLMIRA_EXACT_BY_FRACTIONS_ONLY)
  if (margin.limit.percent == 0) {
    if (const Small* r = ratios.Narrow(margin.which)) {
      const Small l{margin.limit.numerator, margin.limit.denominator};
      // Three products must fit: the two cross products and the common denominator the difference
      // is divided by.
      if (BitLength(l.n) + BitLength(r->d) <= kWideBits && BitLength(r->n) + BitLength(l.d) <= kWideBits &&
          BitLength(l.d) + BitLength(r->d) <= kWideBits) {
        const Wide left = margin.below ? l.n * r->d : r->n * l.d;
        const Wide right = margin.below ? r->n * l.d : l.n * r->d;
        const double denominator = static_cast<double>(l.d * r->d);
        // The terms are unsigned, so the smaller is always taken from the larger and the sign put
        // on afterwards.
        return left >= right ? static_cast<double>(left - right) / denominator
                             : -static_cast<double>(right - left) / denominator;
      }
    }
  }
#endif
  // The doubles' figure, on the exact side of 0: it only prints, and prints as 0.00000000 there.
  const int sign = Sign(ExactMargin(ratios, margin));
  if (sign == 0) return 0;
  if ((value > 0 ? 1 : value < 0 ? -1 : 0) == sign) return value;
  // Where rounding left the double at 0 or on the wrong side, the smallest positive double carries
  // the exact sign, so a caller testing against 0 still decides rightly.
  return sign * std::numeric_limits<double>::denorm_min();
}

Fraction ExactMargin(const LinkRatios& ratios, const RatioMargin& margin) {
  const Fraction ratio = ratios.ExactOf(margin.which);
  const Fraction limit = margin.limit.Exact();
  return margin.below ? limit - ratio : ratio - limit;
}

RatioMargin ErrorSize(const LinkRatios& ratios) {
  // The default point is 1/1. Choosing `below` by the exact comparison keeps the size from going
  // negative: a ratio of 0.998 gives 1 - 0.998 = 0.002.
  return Measured(ratios, {LinkCase::kOurs, RatioPoint{}, ratios.Compare(LinkCase::kOurs, RatioPoint{}) < 0});
}

int CompareMargin(const LinkRatios& ratios, const RatioMargin& margin, double percent) {
  const double value = MarginValue(ratios, margin);
  const double bound = percent / 100;
  if (!TooClose(value, bound)) return value < bound ? -1 : 1;
  // The percent is taken as its double stands, exactly, and not as the rounded bound above.
  return Compare(ExactMargin(ratios, margin), Hundredths(percent));
}

int CompareMargins(const LinkRatios& a, const RatioMargin& ma, const LinkRatios& b, const RatioMargin& mb) {
  const double first = MarginValue(a, ma);
  const double second = MarginValue(b, mb);
  if (!TooClose(first, second)) return first < second ? -1 : 1;
#if !defined(TOLMIRA_EXACT_BY_FRACTIONS_ONLY)
  // The same ratio against the same limit (one crystal's rate on another, both exact): a tie.
  const bool sameLimit = ma.below == mb.below && ma.limit.numerator == mb.limit.numerator &&
                         ma.limit.denominator == mb.limit.denominator && ma.limit.percent == mb.limit.percent;
  if (sameLimit) {
    // The cheapest proof of a tie comes first, as it needs no fractions at all.
    if (ma.which == mb.which && a.SameAs(b)) return 0;
    const Small* ra = a.Narrow(ma.which);
    const Small* rb = b.Narrow(mb.which);
    if (ra && rb) {
      // Only a tie is taken from here. Another sign orders the ratios, not the margins: under a
      // `below` limit the larger ratio has the smaller margin.
      if (const std::optional<int> sign = CompareSmall(*ra, *rb); sign && *sign == 0) return 0;
    }
  }
#endif
  return Compare(ExactMargin(a, ma), ExactMargin(b, mb));
}

}  // namespace tolmira
