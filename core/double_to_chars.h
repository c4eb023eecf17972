// std::to_chars for a double in scientific form with a given count of digits after the point,
// correctly rounded: "d.ddd...e+XX". The WebAssembly build makes the digits itself in exact
// integer arithmetic, and takes the C library's printf, which rounds exactly as well, where the
// numbers grow too large for that, since libc++'s tables for this form alone would double the
// size of the page's module. Chosen when the core is built.
//   DoubleToScientific(9765.625, 4)  -> "9.7656e+03"   (ties to even on the exact value)
//   DoubleToScientific(0.1, 17)      -> "1.00000000000000006e-01"
#pragma once

#include <charconv>

namespace tolmira {

std::to_chars_result DoubleToScientific(char* first, char* last, double value, int precision);

}  // namespace tolmira
