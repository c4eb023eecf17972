#include "core/double_from_chars.h"

#if defined(TOLMIRA_DECIMAL_WITH_STRTOD)
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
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

// The number's digits as one pass reads them: whether it has any and any but zeros, where it
// ends, and its value where that is exact at once.
struct Scanned {
  const char* end = nullptr;
  bool anyDigit = false;
  bool anyNonZero = false;
  std::optional<double> quick;
};

// The exact quick case is at most 15 significant digits and a power of ten up to 22 either way,
// where both numbers are doubles exactly and one multiplication or division rounds correctly.
//   "130.2083" -> 1302083 / 10^4;  "9600" -> 9600 x 10^0;  "1e300" -> nothing, strtod's
Scanned Scan(const char* first, const char* last) {
  constexpr int kQuickDigits = 15;
  constexpr int kExactPowers = 22;
  constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  Scanned scanned;
  const char* p = first;
  const bool negative = p != last && *p == '-';
  if (negative) ++p;
  std::uint64_t digits = 0;
  int significant = 0;
  int power = 0;
  const auto take = [&](char c) {
    scanned.anyDigit = true;
    if (c == '0' && digits == 0) return;
    scanned.anyNonZero = true;
    if (++significant <= kQuickDigits) digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
  };
  for (; p != last && IsDigit(*p); ++p) take(*p);
  if (p != last && *p == '.') {
    const char* q = p + 1;
    for (; q != last && IsDigit(*q); ++q) {
      take(*q);
      --power;
    }
    if (scanned.anyDigit) p = q;
  }
  if (!scanned.anyDigit) return scanned;
  bool exponentFits = true;
  if (p != last && (*p == 'e' || *p == 'E')) {
    const char* q = p + 1;
    if (q != last && (*q == '+' || *q == '-')) ++q;
    const char* const exponentEnd = SkipDigits(q, last);
    if (exponentEnd != q) {  // a letter without digits is not part of the number
      int exponent = 0;
      const char* const digitsAt = p + 1 + (p[1] == '+' ? 1 : 0);
      exponentFits = std::from_chars(digitsAt, exponentEnd, exponent).ec == std::errc();
      power += exponent;
      p = exponentEnd;
    }
  }
  scanned.end = p;
  if (significant > kQuickDigits || !exponentFits || power > kExactPowers || power < -kExactPowers) return scanned;
  const double magnitude = power >= 0 ? static_cast<double>(digits) * kPowers[power]
                                      : static_cast<double>(digits) / kPowers[-power];
  scanned.quick = negative ? -magnitude : magnitude;
  return scanned;
}

}  // namespace

std::from_chars_result DoubleFromChars(const char* first, const char* last, double& value) {
  const Scanned scanned = Scan(first, last);
  if (!scanned.anyDigit) return {first, std::errc::invalid_argument};
  const char* const p = scanned.end;
  if (scanned.quick && (*scanned.quick != 0 || !scanned.anyNonZero)) {
    value = *scanned.quick;
    return {p, std::errc()};
  }
  // strtod needs its terminating zero: a copy, on the stack for any number a box can hold.
  constexpr std::size_t kShort = 64;
  const auto size = static_cast<std::size_t>(p - first);
  double parsed = 0;
  if (size < kShort) {
    std::array<char, kShort> number;
    std::copy(first, p, number.begin());
    number[size] = '\0';
    parsed = std::strtod(number.data(), nullptr);
  } else {
    parsed = std::strtod(std::string(first, p).c_str(), nullptr);
  }
  const double magnitude = parsed < 0 ? -parsed : parsed;
  // As from_chars reports it: beyond the largest double, or a number that is not zero coming
  // out below the smallest normal one; the value is then left alone.
  if (magnitude > std::numeric_limits<double>::max() ||
      (scanned.anyNonZero && magnitude < std::numeric_limits<double>::min())) {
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
