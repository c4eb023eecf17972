#include "core/decimal_digits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <charconv>
#include <cstring>
#include <string_view>

#include "core/double_to_chars.h"
#include "core/ieee.h"

namespace tolmira {
namespace {

// Scientific digits of `magnitude` with `precision` digits after the point, correctly rounded:
// "d.ddd...e+XX", written into [begin, end).
std::string_view Scientific(double magnitude, int precision, char* begin, char* end) {
  const auto result = DoubleToScientific(begin, end, magnitude, precision);
  return {begin, static_cast<std::size_t>(result.ptr - begin)};
}

// An upper bound on the count of significant digits in the exact decimal expansion of a positive
// finite double whose first digit stands at 10^firstPower: it ends at 10^q, where 2^q is the
// lowest set bit of the value.
int ExactDigitsBound(double magnitude, int firstPower) {
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const int biased = static_cast<int>(bits >> 52);
  std::uint64_t mantissa = bits & ieee::kFractionMask;
  int q = -1074;
  if (biased != 0) {
    mantissa |= ieee::kFractionMask + 1;
    q = biased - 1075;
  }
  q += std::countr_zero(mantissa);
  return q >= 0 ? firstPower + 1 : firstPower - q + 1;
}

int PowerOf(std::string_view scientific) {
  const std::size_t e = scientific.find('e');
  const std::size_t start = e + (scientific[e + 1] == '+' ? 2 : 1);
  int power = 0;
  std::from_chars(scientific.data() + start, scientific.data() + scientific.size(), power);
  return power;
}

// The first 18 significant digits of the exact value, cut (not rounded); returns the power of ten
// of the first. std::to_chars rounds to nearest; the cut can matter only when the rounded 18th
// digit is 5, since only then may the rounding have lifted a 4 that the half-up step would drop.
int CutTo18Digits(double magnitude, std::array<char, 18>& cut) {
  // 767 significant digits make any double's expansion exact; the rest pad with zeros.
  constexpr int kExactPrecision = 780;
  constexpr int kCheckPrecision = 42;
  std::array<char, kExactPrecision + 16> buffer;  // written before read; not cleared, it is large
  const auto scientific = [&](int precision) {
    return Scientific(magnitude, precision, buffer.data(), buffer.data() + buffer.size());
  };

  std::string_view text = scientific(17);
  if (text[18] == '5') {
    // If the digits past the 18th of a longer rounding are not all zeros, no carry reached the
    // 18th digit there. An all-zero tail is exact when the expansion is that short (singles
    // nearly always are); otherwise only the whole expansion can tell.
    text = scientific(kCheckPrecision);
    const std::string_view tail = text.substr(19, kCheckPrecision - 17);
    if (tail.find_first_not_of('0') == std::string_view::npos &&
        ExactDigitsBound(magnitude, PowerOf(text)) > kCheckPrecision + 1) {
      text = scientific(kExactPrecision);
    }
  }
  cut[0] = text[0];
  std::copy_n(text.begin() + 2, 17, cut.begin() + 1);
  return PowerOf(text);
}

// Rounds digits[0..count) half up on digits[count]; a carry out of the first digit gives 1 and
// zeros, one decade higher.
void RoundHalfUp(char* digits, int count, int& exponent) {
  if (digits[count] < '5') return;
  for (int i = count - 1; i >= 0; --i) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits[0] = '1';
  ++exponent;
}

int ExactRoundedDigits(double magnitude, int precision, char* digits) {
  std::array<char, 18> cut{};
  int exponent = CutTo18Digits(magnitude, cut);
  RoundHalfUp(cut.data(), kMaxSignificantDigits, exponent);
  cut[kMaxSignificantDigits] = '0';  // spent by the first rounding
  RoundHalfUp(cut.data(), precision, exponent);
  std::memcpy(digits, cut.data(), static_cast<std::size_t>(precision));
  return exponent;
}

// The power of ten after the 'e' of "d.ddde+XX" or "d.ddde-XXX".
int ExponentAfter(const char* e, const char* end) {
  int power = 0;
  for (const char* p = e + 2; p < end; ++p) power = power * 10 + (*p - '0');
  return e[1] == '-' ? -power : power;
}

// The digits from the nearest rounding to precision + 2 digits, which settles every value but
// one kind: the two digits past the precision read 50 while the precision is below 15. Let t be
// the exact value's tail past digit `precision`, in units of that digit. Both half-up roundings
// together round up exactly when t >= 0.5 - 0.5 x 10^(precision - 17): 0.495 for 15 digits and
// a hair below 0.5 for 6. The two rounded digits r know t within 0.005:
//   r = 00       t < 0.005 or t >= 0.995: either way the digits before r are the result;
//   r <= 49      t < 0.495 (a tie at 0.495 rounds the odd 9 up to 50): down;
//   r >= 51      t > 0.505: up;
//   r = 50       0.495 <= t <= 0.505: up for 15 digits, undecided below.
bool FastRoundedDigits(double magnitude, int precision, char* digits, int& exponent) {
  std::array<char, 40> text;  // "d.ddd...e+ddd": at most 17 digits, a point and an exponent
  const char* const end = DoubleToScientific(text.data(), text.data() + text.size(), magnitude,
                                            precision + 1).ptr;
  text[1] = text[0];  // the first digit moves next to the others, over the point
  const char* const rounded = text.data() + 1;
  const auto p = static_cast<std::size_t>(precision);
  const int tail = (rounded[p] - '0') * 10 + (rounded[p + 1] - '0');
  if (tail == 50 && precision < 15) return false;
  exponent = ExponentAfter(rounded + p + 2, end);
  std::memcpy(digits, rounded, kMaxSignificantDigits);  // all of one size: no call to memcpy
  if (tail >= 50) {
    std::size_t i = p;
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i > 0) {
      ++digits[i - 1];
    } else {
      digits[0] = '1';  // the carry ran through all digits: one decade higher
      ++exponent;
    }
  }
  return true;
}

// A whole number of at most `precision` digits is its own rounding (the crystal, the bit rate,
// the divider as typed): its digits, as the integer writes them, and no scientific form at all.
bool WholeDigits(double magnitude, int precision, char* digits, int& exponent) {
  constexpr double kWholeBelow = 9007199254740992.0;  // 2^53: every whole double below is exact
  if (!(magnitude >= 1 && magnitude < kWholeBelow) || magnitude != std::floor(magnitude)) return false;
  std::array<char, 20> text;
  char* const end = std::to_chars(text.data(), text.data() + text.size(), static_cast<std::uint64_t>(magnitude)).ptr;
  const auto count = static_cast<int>(end - text.data());
  if (count > precision) return false;
  std::copy(text.data(), end, digits);
  std::fill(digits + count, digits + precision, '0');
  exponent = count - 1;
  return true;
}

}  // namespace

int RoundedDigits(double magnitude, int precision, char* digits) {
  int exponent = 0;
  if (WholeDigits(magnitude, precision, digits, exponent)) return exponent;
  if (precision <= 15 && FastRoundedDigits(magnitude, precision, digits, exponent)) return exponent;
  return ExactRoundedDigits(magnitude, precision, digits);
}

}  // namespace tolmira
