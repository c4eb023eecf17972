// Every number the program writes: the boxes' display format, plain integers, and the fixed
// forms of the bit-rate table.
#pragma once

#include <cstdint>
#include <string>

namespace tolmira {

// A real number with `digits` significant digits (15 for the crystal frequency, 6 for the single
// fields; 1 to 17 are honoured). The exact value is rounded half up to 17 digits, those half up
// to `digits`; exponents have three digits; negative zero shows as 0.
//   FormatReal(20000000, 15)        -> "20000000"
//   FormatReal(1e15, 15)            -> "1e+015"
//   FormatReal(0.00001, 15)         -> "1e-005"
//   FormatReal(9765.625, 6)         -> "9765.63"   (half up on the decimal digits)
//   FormatReal(99999.953125, 6)     -> "100000"    (the carry runs through all six digits)
//   FormatReal(1234567, 6)          -> "1.23457e+006"
//   FormatReal(-0.0, 6)             -> "0"
//   FormatReal(+inf, 6)             -> "1.#INF"    (-1.#INF, -1.#IND, 1.#QNAN, 1.#SNAN likewise)
std::string FormatReal(double value, int digits);

// A signed 32-bit integer in plain decimal: "-2147483648", "0", "32".
std::string FormatInteger(std::int32_t value);

// Fixed-point text with `decimals` places, rounded half up by the boxes' rule (17 digits first),
// locale-independent, never a negative zero:
//   FormatFixed(9615.384, 2) -> "9615.38"    FormatFixed(9765.625, 2) -> "9765.63"
//   FormatFixed(-0.001, 2)   -> "0.00"       FormatFixed(0.005, 2)    -> "0.01"
std::string FormatFixed(double value, int decimals);
// An error in percent, always signed: +0.16 -> "+0.16", -3.55 -> "-3.55".
std::string FormatSignedPercent(double percent);
// A link's margin in percent, always signed, with two decimals or as many more (up to eight) as
// a margin that is not zero takes to show a digit that is not: a failing margin keeps its minus.
//   1.254 -> "+1.25"    -0.0047 -> "-0.0047"    0 -> "+0.00"
std::string FormatMarginPercent(double percent);
// |value| with two decimals, or as many more (up to eight) as it takes to differ from `limit` as
// printed, so that a figure beside its limit is on its side: (0.158, 0.16) -> "0.158".
std::string FormatBesideLimit(double value, double limit);
// A register value in hex, two digits at least: 129 -> "0x81".
std::string FormatHex(std::int32_t value);

}  // namespace tolmira
