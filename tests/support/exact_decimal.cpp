/*
 * Expands a double into its exact decimal digits with integer arithmetic, then rounds those digits
 * and lays them out as text. ExactExpansion splits the bits into an integer mantissa and a power
 * of two, works that power into a base-10^9 number, and returns the digits with the first one's
 * power of ten. ReferenceFormat rounds that result through RoundDigits and picks fixed or exponent
 * notation.
 */
#include "tests/support/exact_decimal.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace tolmira::support {
namespace {

// Little-endian limbs in base 10^9.
using Big = std::vector<std::uint32_t>;
constexpr std::uint64_t kBase = 1'000'000'000;

void Multiply(Big& n, std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (auto& limb : n) {
    // A limb below 10^9 times a 32-bit factor, plus a carry below 2^32, stays within 64 bits.
    const std::uint64_t product = std::uint64_t{limb} * factor + carry;
    limb = static_cast<std::uint32_t>(product % kBase);
    carry = product / kBase;
  }
  // The last carry can reach about 4.29 x 10^9, more than one limb holds, so this may append two.
  while (carry != 0) {
    n.push_back(static_cast<std::uint32_t>(carry % kBase));
    carry /= kBase;
  }
}

// Multiplies by base^count in factors that fit 32 bits.
void MultiplyPower(Big& n, std::uint32_t base, int count, std::uint32_t chunk, int chunkCount) {
  for (; count >= chunkCount; count -= chunkCount) Multiply(n, chunk);
  for (; count > 0; --count) Multiply(n, base);
}

std::string ToDecimal(const Big& n) {
  std::string text = std::to_string(n.back());
  for (std::size_t i = n.size() - 1; i-- > 0;) {
    const std::string limb = std::to_string(n[i]);
    // Lower limbs need their leading zeros: limbs {5, 1} read 1000000005, not 15.
    text += std::string(9 - limb.size(), '0') + limb;
  }
  return text;
}

}  // namespace

ExactDecimal ExactExpansion(double magnitude) {
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const int biased = static_cast<int>(bits >> 52);
  std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
  // Subnormals have no implicit leading bit and share the exponent of the smallest normals, 1 -
  // 1075 = -1074.
  int binaryExponent = -1074;
  if (biased != 0) {
    mantissa |= std::uint64_t{1} << 52;
    binaryExponent = biased - 1075;
  }
  // magnitude = mantissa x 2^binaryExponent
  Big n{static_cast<std::uint32_t>(mantissa % kBase),
        static_cast<std::uint32_t>(mantissa / kBase % kBase),
        static_cast<std::uint32_t>(mantissa / kBase / kBase)};
  while (n.size() > 1 && n.back() == 0) n.pop_back();
  int decimalShift = 0;
  if (binaryExponent >= 0) {
    MultiplyPower(n, 2, binaryExponent, 1U << 30, 30);
  } else {
    // m / 2^k = m x 5^k / 10^k
    MultiplyPower(n, 5, -binaryExponent, 1220703125U, 13);
    decimalShift = binaryExponent;
  }
  std::string digits = ToDecimal(n);
  ExactDecimal exact;
  // Uses the length before trailing zeros go. For 0.5, 2^52 x 5^53 has 53 digits, so the exponent
  // is 53 - 1 - 53 = -1.
  exact.exponent = static_cast<int>(digits.size()) - 1 + decimalShift;
  digits.erase(digits.find_last_not_of('0') + 1);
  exact.digits = digits;
  return exact;
}

namespace {

// Rounds a digit string to `count` digits, half up on the next digit; returns true when a carry
// made it one digit longer (then it is cut back to `count`).
bool RoundDigits(std::string& digits, std::size_t count) {
  if (digits.size() <= count) {
    digits.resize(count, '0');
    return false;
  }
  const bool up = digits[count] >= '5';
  digits.resize(count);
  if (!up) return false;
  for (std::size_t i = count; i-- > 0;) {
    if (digits[i] < '9') {
      ++digits[i];
      return false;
    }
    digits[i] = '0';
  }
  // Reached only when every kept digit was 9: "996" cut to two becomes "00", then "10", and the
  // caller raises the exponent.
  digits.insert(digits.begin(), '1');
  digits.resize(count);
  return true;
}

}  // namespace

std::string ReferenceFormat(double value, int precision) {
  if (value == 0.0) return "0";
  ExactDecimal exact = ExactExpansion(std::fabs(value));
  if (RoundDigits(exact.digits, 17)) ++exact.exponent;
  // Works on the 17-digit result, so a tail just under one half may already have become a 5 and
  // now round up.
  if (RoundDigits(exact.digits, static_cast<std::size_t>(precision))) ++exact.exponent;
  std::string digits = exact.digits;
  const int x = exact.exponent;

  std::string body;
  if (x < -4 || x >= precision) {
    digits.erase(digits.find_last_not_of('0') + 1);
    body = digits.substr(0, 1);
    if (digits.size() > 1) body.append(1, '.').append(digits, 1);
    const std::string power = std::to_string(std::abs(x));
    // Pads the power to three digits, as in e+005; a double's never needs more.
    body.append(x < 0 ? "e-" : "e+").append(3 - power.size(), '0').append(power);
  } else {
    if (x >= 0) {
      body = digits.substr(0, static_cast<std::size_t>(x) + 1) + "." +
             digits.substr(static_cast<std::size_t>(x) + 1);
    } else {
      body = "0." + std::string(static_cast<std::size_t>(-x - 1), '0') + digits;
    }
    while (body.back() == '0') body.pop_back();
    // The point stops the loop above from eating an integer's own zeros: "100." ends as "100".
    if (body.back() == '.') body.pop_back();
  }
  return (value < 0 ? "-" : "") + body;
}

}  // namespace tolmira::support
