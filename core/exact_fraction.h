// Exact rational numbers for the few verdicts that rounding could decide: a ratio that lies on a
// receiver's limit, a margin of exactly 0, two margins that tie. Slow and general (numbers of any
// size, nothing reduced), so the link's arithmetic reaches for it only where its doubles come too
// close to a limit to tell (core/link_ratios.h).
//   DoubleFraction(0.1)                      -> 3602879701896397 / 36028797018963968
//   WholeFraction(176, 169) - WholeFraction(528, 507) -> 0
#pragma once

#include <cstdint>
#include <vector>

namespace tolmira {

// A whole number of any size, 0 upwards.
class Natural {
 public:
  Natural() = default;
  explicit Natural(std::uint64_t value);
  static Natural PowerOfTen(int exponent);  // exponent >= 0

  bool IsZero() const { return limbs_.empty(); }
  int BitLength() const;
  Natural Shifted(int bits) const;  // times 2^bits, bits >= 0

  friend Natural operator*(const Natural& a, const Natural& b);
  friend Natural operator+(const Natural& a, const Natural& b);
  friend Natural operator-(const Natural& a, const Natural& b);  // a >= b
  friend int Compare(const Natural& a, const Natural& b);       // -1, 0 or 1

 private:
  void Trim();
  std::vector<std::uint32_t> limbs_;  // least significant first, no leading zero limb
};

struct Fraction {
  bool negative = false;
  Natural numerator;
  Natural denominator{1};
};

Fraction DoubleFraction(double value);  // finite
Fraction WholeFraction(std::uint64_t numerator, std::uint64_t denominator = 1);
// digits x 10^exponent
Fraction DecimalFraction(std::uint64_t digits, int exponent);

Fraction operator*(const Fraction& a, const Fraction& b);
Fraction operator/(const Fraction& a, const Fraction& b);  // b not 0
Fraction operator+(const Fraction& a, const Fraction& b);
Fraction operator-(const Fraction& a, const Fraction& b);
int Sign(const Fraction& a);
int Compare(const Fraction& a, const Fraction& b);

}  // namespace tolmira
