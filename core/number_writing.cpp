#include "core/number_writing.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

#include "core/decimal_digits.h"
#include "core/ieee.h"

namespace tolmira {
namespace {

const char* SpecialText(double value) {
  const bool negative = ieee::SignBit(value);
  if (std::isinf(value)) return negative ? "-1.#INF" : "1.#INF";
  if (ieee::IsDefaultNaN(value)) return "-1.#IND";
  if (ieee::QuietBit(value)) return negative ? "-1.#QNAN" : "1.#QNAN";
  return negative ? "-1.#SNAN" : "1.#SNAN";
}

}  // namespace

std::string FormatReal(double value, int digits) {
  if (!std::isfinite(value)) return SpecialText(value);
  if (value == 0.0) return "0";
  const int precision = std::clamp(digits, 1, kMaxSignificantDigits);
  // Both buffers are larger than their texts: runs of digits are copied 17 bytes at a time, the
  // bytes past a run overwritten afterwards or never read.
  std::array<char, 2 * kMaxSignificantDigits> significant;
  const int x = RoundedDigits(std::fabs(value), precision, significant.data());
  // Trailing zeros never show, in either form.
  int kept = precision;
  while (kept > 1 && significant[static_cast<std::size_t>(kept - 1)] == '0') --kept;
  const char* const first = significant.data();
  const auto copyRun = [](char* out, const char* from, int count) {
    std::memcpy(out, from, kMaxSignificantDigits);
    return out + count;
  };

  // The longest text: a sign, "0.0000" and 17 digits, or a sign, 17 digits, a point and "e+308".
  std::array<char, 64> text;
  char* out = text.data();
  *out = '-';
  out += value < 0.0 ? 1 : 0;
  if (x < -4 || x >= precision) {
    *out++ = first[0];
    if (kept > 1) {
      *out++ = '.';
      out = copyRun(out, first + 1, kept - 1);
    }
    const int magnitude = x < 0 ? -x : x;
    out[0] = 'e';
    out[1] = x < 0 ? '-' : '+';
    out[2] = static_cast<char>('0' + magnitude / 100);
    out[3] = static_cast<char>('0' + magnitude / 10 % 10);
    out[4] = static_cast<char>('0' + magnitude % 10);
    out += 5;
  } else if (x >= 0) {
    const int integerDigits = x + 1;
    out = copyRun(out, first, integerDigits);
    if (kept > integerDigits) {
      *out++ = '.';
      out = copyRun(out, first + integerDigits, kept - integerDigits);
    }
  } else {
    std::memcpy(out, "0.0000", 6);  // "0." and up to four zeros
    out = copyRun(out + 1 - x, first, kept);
  }
  return {text.data(), out};
}

std::string FormatInteger(std::int32_t value) {
  std::array<char, 12> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return {buffer.data(), result.ptr};
}

namespace {

// The digits of `magnitude` (positive, finite) rounded at `decimals` places after the point by
// the boxes' rule; returns how many of them count (none for a value that rounds to zero) and
// sets the power of ten of the first.
int FixedDigits(double magnitude, int decimals, char* digits, int& exponent) {
  exponent = RoundedDigits(magnitude, kMaxSignificantDigits, digits);
  const int reach = exponent + 1 + decimals;  // significant digits down to the last place
  if (reach > kMaxSignificantDigits) return kMaxSignificantDigits;  // then the 17-digit zeros
  if (reach >= 1) {
    exponent = RoundedDigits(magnitude, reach, digits);
    return reach;
  }
  // Below the last place: from half of it up the value rounds to one unit of it, else to zero.
  const bool unit = reach == 0 && digits[0] >= '5';
  digits[0] = '1';
  exponent = -decimals;
  return unit ? 1 : 0;
}

}  // namespace

std::string FormatFixed(double value, int decimals) {
  if (!std::isfinite(value)) return SpecialText(value);
  decimals = std::max(decimals, 0);
  std::array<char, kMaxSignificantDigits> digits{};
  int exponent = 0;
  const int count = value == 0.0 ? 0 : FixedDigits(std::fabs(value), decimals, digits.data(), exponent);
  const auto digit = [&](int power) {  // the digit standing at 10^power
    const int index = exponent - power;
    return index >= 0 && index < count ? digits[static_cast<std::size_t>(index)] : '0';
  };
  std::string text;
  if (value < 0.0 && count > 0) text += '-';
  for (int power = std::max(exponent, 0); power >= 0; --power) text += digit(power);
  if (decimals > 0) text += '.';
  for (int power = -1; power >= -decimals; --power) text += digit(power);
  return text;
}

std::string FormatSignedPercent(double percent) {
  std::string text = FormatFixed(percent, 2);
  if (text.front() != '-') text.insert(text.begin(), '+');
  return text;
}

namespace {

constexpr int kLeastDecimals = 2;
constexpr int kMostDecimals = 8;

bool AllZeros(const std::string& text) { return text.find_first_not_of("0.") == std::string::npos; }

}  // namespace

std::string FormatMarginPercent(double percent) {
  if (!std::isfinite(percent)) return SpecialText(percent);
  int decimals = kLeastDecimals;
  std::string text = FormatFixed(std::fabs(percent), decimals);
  while (percent != 0.0 && AllZeros(text) && decimals < kMostDecimals) text = FormatFixed(std::fabs(percent), ++decimals);
  return (percent < 0.0 ? "-" : "+") + text;
}

std::string FormatBesideLimit(double value, double limit) {
  value = std::fabs(value);
  limit = std::fabs(limit);
  int decimals = kLeastDecimals;
  std::string text = FormatFixed(value, decimals);
  while (value != limit && text == FormatFixed(limit, decimals) && decimals < kMostDecimals) {
    text = FormatFixed(value, ++decimals);
  }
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
