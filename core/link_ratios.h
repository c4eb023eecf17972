// The link's ratios of a sender's bit rate to its receiver's, each as a double to print and draw
// with, and exactly, to decide with. A comparison takes the doubles where they lie further from
// each other than their rounding can reach (a few parts in 10^16 against a tolerance of 10^-12),
// and the exact fractions of the inputs otherwise, so that its answer is always the exact one:
// a ratio of exactly 176/169 is on Rfast, a margin of exactly 0 is no failure.
//
// The inputs, each exact: the crystal and the wanted rate (the doubles the program holds), the
// count's clocks a bit (16 x divider x count), the far end's rate (the wanted one, or a bridge's
// exact rate), our crystal's tolerance and the far end's (as typed).
#pragma once

#include <cstdint>
#include <optional>

#include "core/exact_fraction.h"
#include "core/typed_decimal.h"

namespace tolmira {

// Each way the frame goes, at the fast and the slow end of both tolerances, and our own rate
// against the wanted one (no tolerance).
enum class LinkCase { kWeFast, kWeSlow, kTheyFast, kTheySlow, kOurs };
inline constexpr LinkCase kWorstCases[] = {LinkCase::kWeFast, LinkCase::kWeSlow, LinkCase::kTheyFast,
                                           LinkCase::kTheySlow};
// Whether we send in the case, and whether the sender is the faster end.
inline constexpr bool WeSend(LinkCase which) { return which == LinkCase::kWeFast || which == LinkCase::kWeSlow; }
inline constexpr bool FastCase(LinkCase which) { return which == LinkCase::kWeFast || which == LinkCase::kTheyFast; }

struct RatioInputs {
  double crystalHz = 0;
  std::uint64_t clocksPerBit = 16;  // 16 x divider x count
  double wantedBaud = 0;
  // The far end's rate, numerator / denominator bit/s; 0 / 1 for the wanted one.
  std::uint64_t farEndNumerator = 0;
  std::uint64_t farEndDenominator = 1;
  double crystalPpm = 0;
  TypedDecimal typedCrystalPpm;
  double farEndTolerance = 0;  // in per cent, or in ppm where `farEndInPpm`
  TypedDecimal typedFarEndTolerance;
  bool farEndInPpm = false;
};

// A point a ratio is compared with: numerator / denominator + percent / 100, the percent taken
// exactly as its double stands (1 for the good margin, a minimum margin, a rating's bound).
struct RatioPoint {
  std::uint64_t numerator = 1;
  std::uint64_t denominator = 1;
  double percent = 0;
  double Value() const;
  Fraction Exact() const;
};

// A fraction of two 128-bit whole numbers, for the exact comparisons whose products fit.
__extension__ typedef unsigned __int128 WideWhole;
struct WideFraction {
  WideWhole n, d;
};

class LinkRatios {
 public:
  LinkRatios() = default;
  explicit LinkRatios(const RatioInputs& inputs);

  double Of(LinkCase which) const { return values_[static_cast<int>(which)]; }
  Fraction ExactOf(LinkCase which) const;
  // The sign of the ratio less the point: -1, 0 or 1.
  int Compare(LinkCase which, const RatioPoint& point) const;
  const RatioInputs& inputs() const { return in_; }
  // The case's ratio in 128-bit terms where they fit, worked out once when first asked for.
  const WideFraction* Narrow(LinkCase which) const;
  // Whether every case's ratio is the other's, told from the inputs alone: the same tolerances,
  // each far end the wanted rate, and crystal / (clocks x rate) the same fraction of whole
  // numbers. False where that would take the fractions; a plan meets such ties by the hundred.
  bool SameAs(const LinkRatios& other) const;

 private:
  RatioInputs in_;
  double values_[5] = {1, 1, 1, 1, 1};
  // Unused where the core is built to take the fractions alone (the page's module).
  [[maybe_unused]] mutable WideFraction narrow_[5] = {};
  [[maybe_unused]] mutable unsigned char narrowFits_ = 0;  // a bit for each case that fits
  [[maybe_unused]] mutable bool narrowDone_ = false;
};

// How far a case's ratio keeps inside a limit: limit - ratio where it must stay `below` it, else
// ratio - limit; a fraction (0.01 is 1 %), negative outside. The error's size is one too: our
// rate against 1, below where it is slow.
struct RatioMargin {
  LinkCase which = LinkCase::kOurs;
  RatioPoint limit;
  bool below = false;
  // Its value once measured (Measured), kept so that comparing it again costs nothing.
  bool measured = false;
  double value = 0;
};

// The margin with its value.
RatioMargin Measured(const LinkRatios& ratios, RatioMargin margin);
// Its value, with the exact sign: 0 only where it is exactly 0.
double MarginValue(const LinkRatios& ratios, const RatioMargin& margin);
Fraction ExactMargin(const LinkRatios& ratios, const RatioMargin& margin);
// The error's size as a margin: |ours / wanted - 1|.
RatioMargin ErrorSize(const LinkRatios& ratios);
// The sign of the margin less `percent` / 100.
int CompareMargin(const LinkRatios& ratios, const RatioMargin& margin, double percent);
// The sign of a's margin less b's.
int CompareMargins(const LinkRatios& a, const RatioMargin& ma, const LinkRatios& b, const RatioMargin& mb);

// Whether two doubles lie too close for their rounding to tell which is the larger.
bool TooClose(double a, double b);

}  // namespace tolmira
