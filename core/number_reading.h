// Reading the numbers typed into the calculator's boxes.
//
// Both readers skip blanks and tabs, then other white space, read the longest number they can
// and accept the text only if blanks and tabs alone follow. A value of zero is accepted only when
// the text (after its leading blanks and tabs) begins with the digit 0.
#pragma once

#include <cstdint>
#include <string_view>

namespace tolmira {

template <typename T>
struct ParseResult {
  bool accepted = false;
  T value{};
};

// A decimal real number: sign, digits with an optional point, an exponent after e, E, d or D.
// The value is correctly rounded to double; overflow gives an infinity, anything below the
// smallest normal double gives zero.
//   " 12 " -> 12      ".5" -> 0.5     "5." -> 5      "1D+3" -> 1000     "0.1e-400" -> 0
//   "1e400" -> +inf   "0e5" -> 0      "-0" -> rejected                 "1e-400" -> rejected
//   "1e" -> rejected  "0x10" -> rejected                              "1.#INF" -> rejected
ParseResult<double> ParseReal(std::string_view text);

// A signed decimal integer; magnitudes beyond 32 bits saturate without complaint.
//   "+7" -> 7   "00" -> 0   "2147483648" -> 2147483647   "-2147483649" -> -2147483648
//   "-0" -> rejected   "0.0" -> rejected   "1e3" -> rejected
ParseResult<std::int32_t> ParseInteger(std::string_view text);

}  // namespace tolmira
