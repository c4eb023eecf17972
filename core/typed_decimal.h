// A number kept as it was typed beside the double it reads as, so that "0.1" % is one
// thousandth exactly, not the double nearest to it.
//   "2.5"    -> 25 x 10^-1        "1e-3" -> 1 x 10^-3        "0.0" -> 0
//   a text with more than 19 significant digits keeps only its double
#pragma once

#include <cstdint>
#include <string_view>

#include "core/exact_fraction.h"

namespace tolmira {

struct TypedDecimal {
  double value = 0;          // as the boxes read it
  std::uint64_t digits = 0;  // value = digits x 10^exponent exactly, where `decimal`
  int exponent = 0;
  bool decimal = false;
};

// `text` as ParseReal accepted it, with the value it read.
TypedDecimal TypedDecimalOf(std::string_view text, double value);

// The number exactly: the typed digits where they belong to `value` (a figure set without a
// text, or changed since, is taken as its double stands).
Fraction TypedFraction(double value, const TypedDecimal& typed);

}  // namespace tolmira
