#include "core/double_to_chars.h"

#if defined(TOLMIRA_DIGITS_WITH_PRINTF)
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "core/ieee.h"
#endif

namespace tolmira {

#if defined(TOLMIRA_DIGITS_WITH_PRINTF)
namespace {

// The exact expansion by printf, which is slow but always right.
std::to_chars_result ByPrintf(char* first, char* last, double value, int precision) {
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

__extension__ typedef unsigned __int128 Wide;  // 128 bits: a double's 53 times a power of ten

// 10^0 to 10^19, the powers a 64-bit whole part can hold.
constexpr std::array<std::uint64_t, 20> kPowersOfTen = [] {
  std::array<std::uint64_t, 20> powers{};
  std::uint64_t power = 1;
  for (std::uint64_t& each : powers) {
    each = power;
    power *= 10;
  }
  return powers;
}();

struct Scaled {
  std::uint64_t whole;  // floor(|x| x 10^k)
  int half;             // the fraction left over against a half: -1 below, 0 a half, 1 above
};

int BitLength(Wide value) {
  const auto high = static_cast<std::uint64_t>(value >> 64);
  const auto low = static_cast<std::uint64_t>(value);
  return high != 0 ? 128 - std::countl_zero(high) : 64 - std::countl_zero(low);
}

Wide PowerOfTen(int k) {
  if (k <= 19) return kPowersOfTen[static_cast<std::size_t>(k)];
  return Wide{kPowersOfTen[19]} * kPowersOfTen[static_cast<std::size_t>(k - 19)];
}

// The 64 x 64-bit product in two halves. WebAssembly has no wider multiply: inline, this costs
// four of its own and no call into the runtime's 128-bit helpers.
struct Product {
  std::uint64_t high;
  std::uint64_t low;
};

Product Multiply(std::uint64_t a, std::uint64_t b) {
  constexpr std::uint64_t kLow32 = 0xFFFF'FFFFULL;
  const std::uint64_t lowLow = (a & kLow32) * (b & kLow32);
  const std::uint64_t lowHigh = (a & kLow32) * (b >> 32);
  const std::uint64_t highLow = (a >> 32) * (b & kLow32);
  const std::uint64_t highHigh = (a >> 32) * (b >> 32);
  const std::uint64_t middle = (lowLow >> 32) + (lowHigh & kLow32) + (highLow & kLow32);
  return {highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32), (middle << 32) | (lowLow & kLow32)};
}

// mantissa x 10^k / 2^shift for 10^k in 64 bits and 0 < shift < 128: the common case, a number
// with a fraction, in 64-bit steps only; nothing where the whole part does not fit in 64 bits.
std::optional<Scaled> ScaleDown(std::uint64_t mantissa, std::uint64_t power, int shift) {
  const Product n = Multiply(mantissa, power);
  std::uint64_t whole = 0;
  bool halfBit = false;
  bool below = false;  // any bit under the half's
  if (shift < 64) {
    if ((n.high >> shift) != 0) return std::nullopt;
    whole = (n.low >> shift) | (n.high << (64 - shift));
    halfBit = (n.low >> (shift - 1)) & 1;
    below = shift > 1 && (n.low & ((std::uint64_t{1} << (shift - 1)) - 1)) != 0;
  } else if (shift == 64) {
    whole = n.high;
    halfBit = n.low >> 63;
    below = (n.low & ((std::uint64_t{1} << 63) - 1)) != 0;
  } else {
    const int high = shift - 64;  // 1 to 63
    whole = n.high >> high;
    halfBit = (n.high >> (high - 1)) & 1;
    below = n.low != 0 || (high > 1 && (n.high & ((std::uint64_t{1} << (high - 1)) - 1)) != 0);
  }
  return Scaled{whole, !halfBit ? -1 : below ? 1 : 0};
}

// |x| x 10^k in exact integer arithmetic, for |x| = mantissa x 2^binary; nothing where the
// numbers would not fit in 128 bits or the whole part not in 64.
std::optional<Scaled> Scale(std::uint64_t mantissa, int binary, int k) {
  constexpr int kWideBits = 128;
  constexpr int kLargestPower = 38;  // 10^38 < 2^127
  if (k > kLargestPower || -k > kLargestPower) return std::nullopt;
  if (k >= 0 && k <= 19 && binary < 0 && -binary < 128) {
    return ScaleDown(mantissa, kPowersOfTen[static_cast<std::size_t>(k)], -binary);
  }
  const Wide power = PowerOfTen(k < 0 ? -k : k);
  Wide numerator = mantissa;
  Wide denominator = 1;
  if (k >= 0) {
    if (BitLength(numerator) + BitLength(power) >= kWideBits) return std::nullopt;
    numerator *= power;
  } else {
    denominator = power;
  }
  if (binary >= 0) {
    if (BitLength(numerator) + binary >= kWideBits) return std::nullopt;
    numerator <<= binary;
  } else if (k >= 0) {
    // A power of two below: shifts, not a division (the common case, a number with a fraction).
    const int shift = -binary;
    if (shift >= kWideBits) return std::nullopt;
    const Wide whole = numerator >> shift;
    const Wide left = numerator & ((Wide{1} << shift) - 1);
    const Wide half = Wide{1} << (shift - 1);
    if (whole > UINT64_MAX) return std::nullopt;
    return Scaled{static_cast<std::uint64_t>(whole), left < half ? -1 : left == half ? 0 : 1};
  } else {
    if (BitLength(denominator) - binary >= kWideBits) return std::nullopt;
    denominator <<= -binary;
  }
  const Wide whole = numerator / denominator;
  const Wide left = numerator % denominator;
  if (whole > UINT64_MAX) return std::nullopt;
  const Wide twice = left << 1;  // fits: left < denominator < 2^127
  return Scaled{static_cast<std::uint64_t>(whole), twice < denominator ? -1 : twice == denominator ? 0 : 1};
}

// The digits asked for, in exact integer arithmetic where the value and the count of digits
// allow it (every number the calculator's boxes show), rounded to nearest with ties to even as
// to_chars and printf round; printf's exact expansion, which is slow, for the rest.
//   9765.625, 3 after the point: 9765.625 x 10^0 = 9765 + 0.625 -> "9.766e+03"
//   0.125, 1 after the point:    12 + a half, 12 even           -> "1.2e-01"
bool Exactly(double value, int precision, std::array<char, 40>& text, std::size_t& length) {
  constexpr int kMostDigits = 19;  // the whole part stays below 10^19 < 2^64
  const int wanted = precision + 1;
  if (precision < 0 || wanted > kMostDigits || !std::isfinite(value) || value == 0) return false;
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const auto biased = static_cast<int>((bits & ieee::kExponentMask) >> 52);
  const std::uint64_t fraction = bits & ieee::kFractionMask;
  const std::uint64_t mantissa = biased == 0 ? fraction : fraction | (ieee::kFractionMask + 1);
  const int binary = biased == 0 ? -1074 : biased - 1075;

  const std::uint64_t lowest = kPowersOfTen[static_cast<std::size_t>(wanted - 1)];
  const std::uint64_t highest = kPowersOfTen[static_cast<std::size_t>(wanted)];  // fits: wanted <= 19
  // floor(log10 |x|) from the binary exponent, within one: log10(2) ~ 1233 / 4096.
  const int binaryPower = binary + 63 - std::countl_zero(mantissa);
  int exponent = binaryPower >= 0 ? binaryPower * 1233 / 4096 : -((-binaryPower * 1233 + 4095) / 4096);
  std::optional<Scaled> scaled;
  for (int attempt = 0; attempt < 3; ++attempt) {  // the logarithm may be one off either way
    scaled = Scale(mantissa, binary, wanted - 1 - exponent);
    if (!scaled) return false;
    if (scaled->whole < lowest) {
      --exponent;
    } else if (scaled->whole >= highest) {
      ++exponent;
    } else {
      break;
    }
    scaled.reset();
  }
  if (!scaled) return false;
  std::uint64_t digits = scaled->whole;
  if (scaled->half > 0 || (scaled->half == 0 && digits % 2 == 1)) ++digits;
  if (digits >= highest) {  // 9.99... rounded up to 10.0...
    digits /= 10;
    ++exponent;
  }

  // Eight digits at a time in 32 bits, whose division WebAssembly does faster than 64-bit.
  std::array<char, kMostDigits> written;
  for (int i = wanted - 1; i >= 0;) {
    auto group = static_cast<std::uint32_t>(digits % 100'000'000);
    digits /= 100'000'000;
    for (int n = 0; n < 8 && i >= 0; ++n, --i) {
      written[static_cast<std::size_t>(i)] = static_cast<char>('0' + group % 10);
      group /= 10;
    }
  }
  length = 0;
  if (value < 0) text[length++] = '-';
  text[length++] = written[0];
  if (wanted > 1) {
    text[length++] = '.';
    for (int i = 1; i < wanted; ++i) text[length++] = written[static_cast<std::size_t>(i)];
  }
  text[length++] = 'e';
  text[length++] = exponent < 0 ? '-' : '+';
  const int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude >= 100) text[length++] = static_cast<char>('0' + magnitude / 100);
  text[length++] = static_cast<char>('0' + magnitude / 10 % 10);
  text[length++] = static_cast<char>('0' + magnitude % 10);
  return true;
}

}  // namespace

std::to_chars_result DoubleToScientific(char* first, char* last, double value, int precision) {
  std::array<char, 40> text;
  std::size_t length = 0;
  if (!Exactly(value, precision, text, length)) return ByPrintf(first, last, value, precision);
  if (length > static_cast<std::size_t>(last - first)) return {last, std::errc::value_too_large};
  return {std::copy_n(text.data(), length, first), std::errc()};
}

#else

std::to_chars_result DoubleToScientific(char* first, char* last, double value, int precision) {
  return std::to_chars(first, last, value, std::chars_format::scientific, precision);
}

#endif

}  // namespace tolmira
