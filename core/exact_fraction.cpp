/*
 * Does exact arithmetic on whole numbers stored as 32-bit limbs, and on signed fractions made of
 * two such numbers. Each arithmetic operation on Naturals works limb by limb with 64-bit
 * intermediates, then trims its result; zero tests, bit lengths and Compare rely on that trimmed
 * form. Fractions keep their sign apart from two unsigned parts, so addition picks between adding
 * and subtracting magnitudes, and comparison is the sign of a difference.
 */
#include "core/exact_fraction.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace tolmira {

// A value below 2^32 leaves the upper limb zero and 0 leaves both zero, so the trim yields one
// limb or none.
Natural::Natural(std::uint64_t value)
    : limbs_{static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)} {
  Trim();
}

// Multiplies in nine digits at a time, as 10^9 is the largest power of ten that fits one limb. For
// exponent 20 that is two rounds, then rest = 100.
Natural Natural::PowerOfTen(int exponent) {
  Natural power(1);
  const Natural billion(1000000000);
  for (; exponent >= 9; exponent -= 9) power = power * billion;
  std::uint64_t rest = 1;
  for (; exponent > 0; --exponent) rest *= 10;
  return power * Natural(rest);
}

void Natural::Trim() {
  while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

// The top limb is never zero, so its leading zeros are all there is to subtract: limbs {0, 1} give
// 64 - 31 = 33.
int Natural::BitLength() const {
  if (limbs_.empty()) return 0;
  return static_cast<int>(32 * limbs_.size()) - std::countl_zero(limbs_.back());
}

Natural Natural::Shifted(int bits) const {
  if (IsZero() || bits == 0) return *this;
  Natural out;
  const auto whole = static_cast<std::size_t>(bits / 32);
  const int part = bits % 32;
  out.limbs_.assign(whole + limbs_.size() + 1, 0);
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    const std::uint64_t moved = std::uint64_t{limbs_[i]} << part;
    // Or-ed in, because this limb already holds the bits spilled from the limb before; the next
    // one is still untouched and can be assigned.
    out.limbs_[whole + i] |= static_cast<std::uint32_t>(moved);
    out.limbs_[whole + i + 1] = static_cast<std::uint32_t>(moved >> 32);
  }
  out.Trim();
  return out;
}

Natural operator*(const Natural& a, const Natural& b) {
  Natural out;
  if (a.IsZero() || b.IsZero()) return out;
  out.limbs_.assign(a.limbs_.size() + b.limbs_.size(), 0);
  for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < b.limbs_.size(); ++j) {
      // Cannot overflow: (2^32 - 1)^2 + 2 x (2^32 - 1) is exactly 2^64 - 1.
      const std::uint64_t sum = std::uint64_t{a.limbs_[i]} * b.limbs_[j] + out.limbs_[i + j] + carry;
      out.limbs_[i + j] = static_cast<std::uint32_t>(sum);
      carry = sum >> 32;
    }
    // No earlier row reached this limb, so the carry is stored, not added.
    out.limbs_[i + b.limbs_.size()] = static_cast<std::uint32_t>(carry);
  }
  out.Trim();
  return out;
}

Natural operator+(const Natural& a, const Natural& b) {
  Natural out;
  const std::size_t size = std::max(a.limbs_.size(), b.limbs_.size());
  out.limbs_.assign(size + 1, 0);
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < size; ++i) {
    const std::uint64_t sum = carry + (i < a.limbs_.size() ? a.limbs_[i] : 0) + (i < b.limbs_.size() ? b.limbs_[i] : 0);
    out.limbs_[i] = static_cast<std::uint32_t>(sum);
    carry = sum >> 32;
  }
  out.limbs_[size] = static_cast<std::uint32_t>(carry);
  out.Trim();
  return out;
}

// Needs a >= b, since a borrow left after the top limb is dropped. Fraction addition compares
// first to keep to this.
Natural operator-(const Natural& a, const Natural& b) {
  Natural out = a;
  std::int64_t borrow = 0;
  for (std::size_t i = 0; i < out.limbs_.size(); ++i) {
    std::int64_t difference = std::int64_t{out.limbs_[i]} - borrow - (i < b.limbs_.size() ? b.limbs_[i] : 0);
    borrow = difference < 0 ? 1 : 0;
    if (difference < 0) difference += std::int64_t{1} << 32;
    out.limbs_[i] = static_cast<std::uint32_t>(difference);
  }
  out.Trim();
  return out;
}

int Compare(const Natural& a, const Natural& b) {
  // More limbs means a larger number only because neither side has leading zero limbs.
  if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
  for (std::size_t i = a.limbs_.size(); i-- > 0;) {
    if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
  }
  return 0;
}

// The denominator is a power of two, or 1 for large values: 0.5 becomes 2^52 / 2^53. Negative zero
// comes out non-negative, as it is not below 0.
Fraction DoubleFraction(double value) {
  Fraction out;
  out.negative = value < 0;
  int exponent = 0;
  const double fraction = std::frexp(std::fabs(value), &exponent);
  // 53 bits scaled to a whole number, exactly.
  const Natural mantissa(static_cast<std::uint64_t>(std::ldexp(fraction, 53)));
  exponent -= 53;
  if (exponent >= 0) {
    out.numerator = mantissa.Shifted(exponent);
  } else {
    out.numerator = mantissa;
    out.denominator = Natural(1).Shifted(-exponent);
  }
  return out;
}

Fraction WholeFraction(std::uint64_t numerator, std::uint64_t denominator) {
  return {false, Natural(numerator), Natural(denominator)};
}

Fraction DecimalFraction(std::uint64_t digits, int exponent) {
  Fraction out{false, Natural(digits), Natural(1)};
  if (exponent >= 0) {
    out.numerator = out.numerator * Natural::PowerOfTen(exponent);
  } else {
    out.denominator = Natural::PowerOfTen(-exponent);
  }
  return out;
}

Fraction operator*(const Fraction& a, const Fraction& b) {
  return {a.negative != b.negative, a.numerator * b.numerator, a.denominator * b.denominator};
}

Fraction operator/(const Fraction& a, const Fraction& b) {
  return {a.negative != b.negative, a.numerator * b.denominator, a.denominator * b.numerator};
}

// Brings both to the product of the denominators. With unlike signs the smaller magnitude is taken
// from the larger, whose sign wins: 1/2 + -3/4 has left 4, right 6, and gives -2/8.
Fraction operator+(const Fraction& a, const Fraction& b) {
  const Natural left = a.numerator * b.denominator;
  const Natural right = b.numerator * a.denominator;
  Fraction out;
  out.denominator = a.denominator * b.denominator;
  if (a.negative == b.negative) {
    out.negative = a.negative;
    out.numerator = left + right;
  } else if (Compare(left, right) >= 0) {
    out.negative = a.negative;
    out.numerator = left - right;
  } else {
    out.negative = b.negative;
    out.numerator = right - left;
  }
  // x + -x would otherwise keep the sign of a.
  if (out.numerator.IsZero()) out.negative = false;
  return out;
}

Fraction operator-(const Fraction& a, const Fraction& b) {
  Fraction negated = b;
  negated.negative = !b.negative && !b.numerator.IsZero();
  return a + negated;
}

int Sign(const Fraction& a) {
  // Tested before the sign, because a product of zero and a negative number still has its negative
  // flag set.
  if (a.numerator.IsZero()) return 0;
  return a.negative ? -1 : 1;
}

int Compare(const Fraction& a, const Fraction& b) { return Sign(a - b); }

}  // namespace tolmira
