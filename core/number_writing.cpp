#include "core/number_writing.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <string_view>

#include "core/ieee.h"

namespace tolmira {
namespace {

constexpr int kMaxDigits = 17;

// The significant decimal digits of a positive finite double after both roundings, and the power
// of ten of the first one.
struct Decimal {
  std::array<char, kMaxDigits> digits{};  // ASCII digits; only the first `precision` count
  int exponent = 0;
};

const char* SpecialText(double value) {
  const bool negative = ieee::SignBit(value);
  if (std::isinf(value)) return negative ? "-1.#INF" : "1.#INF";
  if (ieee::IsDefaultNaN(value)) return "-1.#IND";
  if (ieee::QuietBit(value)) return negative ? "-1.#QNAN" : "1.#QNAN";
  return negative ? "-1.#SNAN" : "1.#SNAN";
}

// Scientific digits of `magnitude` with `precision` digits after the point, correctly rounded:
// "d.ddd...e+XX", written into [begin, end).
std::string_view Scientific(double magnitude, int precision, char* begin, char* end) {
  const auto result = std::to_chars(begin, end, magnitude, std::chars_format::scientific, precision);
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

Decimal RoundedDigits(double magnitude, int precision) {
  std::array<char, 18> cut{};
  Decimal decimal;
  decimal.exponent = CutTo18Digits(magnitude, cut);
  RoundHalfUp(cut.data(), kMaxDigits, decimal.exponent);
  cut[kMaxDigits] = '0';  // spent by the first rounding
  RoundHalfUp(cut.data(), precision, decimal.exponent);
  std::copy_n(cut.begin(), precision, decimal.digits.begin());
  return decimal;
}

}  // namespace

std::string FormatReal(double value, int digits) {
  if (!std::isfinite(value)) return SpecialText(value);
  if (value == 0.0) return "0";
  const int precision = std::clamp(digits, 1, kMaxDigits);

  const Decimal decimal = RoundedDigits(std::fabs(value), precision);
  std::string_view significant(decimal.digits.data(), static_cast<std::size_t>(precision));
  const int x = decimal.exponent;

  std::string text;
  text.reserve(24);
  if (value < 0.0) text += '-';
  if (x < -4 || x >= precision) {
    significant = significant.substr(0, significant.find_last_not_of('0') + 1);
    text += significant[0];
    if (significant.size() > 1) {
      text += '.';
      text.append(significant.substr(1));
    }
    const int magnitude = std::abs(x);
    text += x < 0 ? "e-" : "e+";
    text += static_cast<char>('0' + magnitude / 100);
    text += static_cast<char>('0' + magnitude / 10 % 10);
    text += static_cast<char>('0' + magnitude % 10);
    return text;
  }

  std::string positional;
  if (x >= 0) {
    const auto integerDigits = static_cast<std::size_t>(x) + 1;
    positional.append(significant.substr(0, integerDigits));
    positional += '.';
    positional.append(significant.substr(integerDigits));
  } else {
    positional = "0.";
    positional.append(static_cast<std::size_t>(-x - 1), '0');
    positional.append(significant);
  }
  positional.erase(positional.find_last_not_of('0') + 1);
  if (positional.back() == '.') positional.pop_back();
  text += positional;
  return text;
}

std::string FormatInteger(std::int32_t value) {
  std::array<char, 12> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return {buffer.data(), result.ptr};
}

std::string FormatFixed(double value, int decimals) {
  std::array<char, 400> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::fixed, decimals);
  std::string text(buffer.data(), result.ptr);
  if (text.find_first_not_of("-0.") == std::string::npos && text.front() == '-') text.erase(0, 1);
  return text;
}

std::string FormatSignedPercent(double percent) {
  std::string text = FormatFixed(percent, 2);
  if (text.front() != '-') text.insert(text.begin(), '+');
  return text;
}

std::string FormatHex(std::int32_t value) {
  std::array<char, 16> buffer{};
  const auto magnitude = static_cast<std::uint32_t>(value);
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, 16);
  std::string digits(buffer.data(), result.ptr);
  for (char& c : digits) c = static_cast<char>(c >= 'a' && c <= 'f' ? c - 'a' + 'A' : c);
  if (digits.size() < 2) digits.insert(digits.begin(), '0');
  return "0x" + digits;
}

}  // namespace tolmira
