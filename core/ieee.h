// The few bit-level facts about IEEE 754 numbers that the core needs, in one place.
#pragma once

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

// Every intermediate must be rounded to its own type: the results are specified to the bit.
static_assert(FLT_EVAL_METHOD == 0, "intermediates must not be wider than their type");
static_assert(std::numeric_limits<double>::is_iec559, "double must be IEEE 754 binary64");
static_assert(std::numeric_limits<float>::is_iec559, "float must be IEEE 754 binary32");

namespace tolmira::ieee {

inline constexpr std::uint64_t kSignMask = 0x8000'0000'0000'0000;
inline constexpr std::uint64_t kExponentMask = 0x7FF0'0000'0000'0000;
inline constexpr std::uint64_t kFractionMask = 0x000F'FFFF'FFFF'FFFF;
inline constexpr std::uint64_t kQuietBit = 0x0008'0000'0000'0000;  // top bit of the fraction

inline bool SignBit(double x) { return (std::bit_cast<std::uint64_t>(x) & kSignMask) != 0; }

inline bool QuietBit(double x) { return (std::bit_cast<std::uint64_t>(x) & kQuietBit) != 0; }

// The NaN that invalid operations produce: sign set, only the quiet bit of the fraction set.
inline bool IsDefaultNaN(double x) {
  const auto bits = std::bit_cast<std::uint64_t>(x);
  return bits == (kSignMask | kExponentMask | kQuietBit);
}

// Rounds a double to the nearest single (ties to even), as storing into a float field does.
// Spelt out so that no out-of-range conversion is left to the compiler:
//   RoundToSingle(0.1)     -> 0.100000001490116...
//   RoundToSingle(3.5e38)  -> +infinity
//   RoundToSingle(1e-40)   -> the subnormal nearest to it
inline float RoundToSingle(double x) {
  // Halfway between FLT_MAX and 2^128: from here on the nearest single is an infinity.
  constexpr double kOverflowFrom = 0x1.ffffffp127;
  constexpr double kLargest = static_cast<double>(std::numeric_limits<float>::max());
  if (std::isnan(x)) return static_cast<float>(x);
  if (std::fabs(x) >= kOverflowFrom) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    return x > 0.0 ? kInfinity : -kInfinity;
  }
  if (std::fabs(x) > kLargest) return static_cast<float>(std::copysign(kLargest, x));
  return static_cast<float>(x);
}

// As RoundToSingle, but a value beyond the single range is held as the largest finite single of
// its sign: a solver's result must stay a number that the next reading of its box accepts.
//   RoundToFiniteSingle(6.5e38)  -> 3.40282347e38      RoundToFiniteSingle(-1e300) -> -3.40282347e38
inline float RoundToFiniteSingle(double x) {
  const float rounded = RoundToSingle(x);
  if (!std::isinf(rounded)) return rounded;
  constexpr float kLargest = std::numeric_limits<float>::max();
  return rounded > 0.0F ? kLargest : -kLargest;
}

}  // namespace tolmira::ieee
