#include "core/double_from_chars.h"

#if defined(TOLMIRA_DECIMAL_WITH_STRTOD)
#include <cstdlib>
#include <limits>
#include <string>
#endif

namespace tolmira {

#if defined(TOLMIRA_DECIMAL_WITH_STRTOD)
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

const char* SkipDigits(const char* p, const char* last) {
  while (p != last && IsDigit(*p)) ++p;
  return p;
}

}  // namespace

std::from_chars_result DoubleFromChars(const char* first, const char* last, double& value) {
  const char* p = first;
  if (p != last && *p == '-') ++p;
  const char* const wholeEnd = SkipDigits(p, last);
  bool anyDigit = wholeEnd != p;
  bool anyNonZero = std::string(p, wholeEnd).find_first_not_of('0') != std::string::npos;
  p = wholeEnd;
  if (p != last && *p == '.') {
    const char* const fractionEnd = SkipDigits(p + 1, last);
    anyDigit = anyDigit || fractionEnd != p + 1;
    anyNonZero = anyNonZero || std::string(p + 1, fractionEnd).find_first_not_of('0') != std::string::npos;
    if (anyDigit) p = fractionEnd;
  }
  if (!anyDigit) return {first, std::errc::invalid_argument};
  if (p != last && (*p == 'e' || *p == 'E')) {
    const char* q = p + 1;
    if (q != last && (*q == '+' || *q == '-')) ++q;
    const char* const exponentEnd = SkipDigits(q, last);
    if (exponentEnd != q) p = exponentEnd;  // a letter without digits is not part of the number
  }

  const std::string number(first, p);  // strtod needs its terminating zero
  const double parsed = std::strtod(number.c_str(), nullptr);
  const double magnitude = parsed < 0 ? -parsed : parsed;
  // As from_chars reports it: beyond the largest double, or a number that is not zero coming
  // out below the smallest normal one; the value is then left alone.
  if (magnitude > std::numeric_limits<double>::max() ||
      (anyNonZero && magnitude < std::numeric_limits<double>::min())) {
    return {p, std::errc::result_out_of_range};
  }
  value = parsed;
  return {p, std::errc()};
}

#else

std::from_chars_result DoubleFromChars(const char* first, const char* last, double& value) {
  return std::from_chars(first, last, value);
}

#endif

}  // namespace tolmira
