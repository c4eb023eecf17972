// Frequencies and bit rates typed outside the calculator's boxes (on the command line, in the
// crystal planner) may carry a unit: k or M (in either case) and
// an optional Hz. The number in front stays the text the calculator's box would read, so every
// text the box accepts means the same here; the unit becomes a decimal exponent, which keeps the
// value exact.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tolmira {

struct UnitReading {
  std::optional<std::string> boxText;  // what the box reads; nullopt when refused
  std::string error;                   // why it was refused
};

//   "20M" -> "20e6"    "11.0592MHz" -> "11.0592e6"    "32.768 kHz" -> "32.768e3"
//   "115.2k" -> "115.2e3"    "9600Hz" -> "9600"    "9600" -> "9600"    " 12 " -> " 12 "
//   "1e3k" -> refused (a unit after an exponent)
UnitReading WithUnit(std::string_view text);

// The number such a text stands for, read as the box reads it: "115.2k" -> 115200; nothing where
// it does not read.
std::optional<double> ReadQuantity(std::string_view text);

// A frequency as a person types it, in the largest unit it is a whole number of:
//   1000000 -> "1M"    50000000 -> "50M"    32000 -> "32k"    32768 -> "32768"    115200 -> "115200"
std::string HzWithUnit(double hz);

}  // namespace tolmira
