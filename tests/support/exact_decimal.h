// The exact decimal expansion of a double, by plain big-number arithmetic: slow and obviously
// right, a reference for the display format.
#pragma once

#include <string>

namespace tolmira::support {

struct ExactDecimal {
  std::string digits;  // all significant digits, no leading or trailing zeros
  int exponent = 0;    // power of ten of the first digit
};

// `magnitude` must be positive and finite.
ExactDecimal ExactExpansion(double magnitude);

// The display format built on the exact expansion, for the same values FormatReal takes.
std::string ReferenceFormat(double value, int precision);

}  // namespace tolmira::support
