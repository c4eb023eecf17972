// std::from_chars for a double in the general format, decimal only. Where the standard library
// has none (the WebAssembly build's libc++), the C library's strtod does the rounding: it too is
// correctly rounded, and only the decimal grammar is handed to it, so that hexadecimal, words and
// a leading '+' stay unread as from_chars leaves them. Chosen when the core is built.
//   DoubleFromChars("0.1")      -> 0.1000000000000000055511151231257827, ends at the end
//   DoubleFromChars("12ab")     -> 12, ends before 'a'
//   DoubleFromChars("0x10")     -> 0, ends before 'x'
//   DoubleFromChars("1e400")    -> result_out_of_range, value left as it was
#pragma once

#include <charconv>

namespace tolmira {

std::from_chars_result DoubleFromChars(const char* first, const char* last, double& value);

}  // namespace tolmira
