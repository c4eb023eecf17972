// The window our real bit rate must lie in for a link to work, worked out once for one wanted
// rate: each of the link budget's four cases turns its receiver's limits (less any minimum
// margin) into a bound on our own rate, exactly, and the window is where all four hold. A rate
// inside it is exactly a rate JudgeLink passes with that margin to spare.
//   8N1, no tolerance, 9600 wanted -> 9180.55 to 10039.9 bit/s (Rslow 95.36 %, Rfast 104.58 %)
//
// For a build's check the bounds are then turned into bounds on the crystal for each count N
// (our rate is crystal / (16 x divider x N)), in whole numbers that a preprocessor computing in
// 32 bits can test exactly: the crystal must be at least whole x N + part(N), where part(N) =
// (N x times + plus) / over + extra is one of N's fractions of 1 rounded, exact for every N up to
// 256 (core/link_window.cpp).
#pragma once

#include <cstdint>
#include <optional>

#include "core/exact_fraction.h"
#include "core/link_budget.h"

namespace tolmira {

struct RateBound {
  Fraction rate;      // bit/s
  double value = 0;   // the same, to print
  bool open = false;  // the rate itself lies outside
  LinkCase binding = LinkCase::kWeSlow;  // the case whose limit this is
};

struct RateWindow {
  bool empty = false;  // no rate of ours works: the far end's tolerance alone spends the limits
  RateBound slowest, fastest;
};

// The window for `wantedBaud` under `budget`, with `minMarginPercent` (0 or more) to spare in
// every case; nothing where the far end makes no rate for it (a bridge's range).
std::optional<RateWindow> LinkRateWindow(double wantedBaud, const LinkBudget& budget, double minMarginPercent);

// A crystal bound for one divider: crystal >= whole x N + (N x times + plus) / over + extra for
// the slowest rate, crystal < that for the fastest; every figure below 2^32.
struct CrystalBound {
  std::uint32_t whole = 0;
  std::uint32_t times = 0, plus = 0, over = 1, extra = 0;
};

// The slowest bound for `divider` (crystal at least), and the fastest (crystal below).
CrystalBound SlowestCrystal(const RateBound& slowest, std::int32_t divider);
CrystalBound FastestCrystal(const RateBound& fastest, std::int32_t divider);

// The bound's part for a count, as the preprocessor works it out.
std::uint64_t PartFor(const CrystalBound& bound, std::uint64_t count);

}  // namespace tolmira
