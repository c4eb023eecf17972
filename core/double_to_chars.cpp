#include "core/double_to_chars.h"

#if defined(TOLMIRA_DIGITS_WITH_PRINTF)
#include <algorithm>
#include <array>
#include <cstdio>
#endif

namespace tolmira {

#if defined(TOLMIRA_DIGITS_WITH_PRINTF)

std::to_chars_result DoubleToScientific(char* first, char* last, double value, int precision) {
  // The longest expansion the core asks for: 767 digits after the point, the first digit, the
  // point, the sign and the exponent, and printf's terminating zero.
  std::array<char, 800> text;
  const int written = std::snprintf(text.data(), text.size(), "%.*e", precision, value);
  const auto length = static_cast<std::size_t>(written < 0 ? 0 : written);
  if (written < 0 || length >= text.size() || length > static_cast<std::size_t>(last - first)) {
    return {last, std::errc::value_too_large};
  }
  return {std::copy_n(text.data(), length, first), std::errc()};
}

#else

std::to_chars_result DoubleToScientific(char* first, char* last, double value, int precision) {
  return std::to_chars(first, last, value, std::chars_format::scientific, precision);
}

#endif

}  // namespace tolmira
