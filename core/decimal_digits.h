// The significant decimal digits the calculator shows for a double: its exact value rounded half
// up to 17 significant digits, and those half up to the precision asked for.
#pragma once

namespace tolmira {

inline constexpr int kMaxSignificantDigits = 17;

// For a positive finite `magnitude` and 1 <= precision <= 17, writes the `precision` digits to
// `digits`, which has room for 17 at least, and returns the power of ten of the first:
//   RoundedDigits(9765.625, 6)        -> "976563", 3     (half up, not to even)
//   RoundedDigits(99999.953125, 6)    -> "100000", 5     (the carry runs through)
//   RoundedDigits(0.15, 1)            -> "1", -1         (0.1499999... keeps its 9s at 17)
int RoundedDigits(double magnitude, int precision, char* digits);

}  // namespace tolmira
