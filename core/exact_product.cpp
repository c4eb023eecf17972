#include "core/exact_product.h"

#include <bit>
#include <cmath>

namespace tolmira {
namespace {

// Wide enough for the product of two mantissas of 53 bits.
__extension__ typedef unsigned __int128 Wide;

// x = mantissa x 2^exponent with a whole mantissa, for a finite x >= 0.
struct Exact {
  std::uint64_t mantissa;
  int exponent;
};

Exact Split(double x) {
  int exponent = 0;
  const double fraction = std::frexp(x, &exponent);  // x = fraction x 2^exponent, 0.5 <= fraction < 1
  // The fraction has 53 bits: scaled by 2^53 it is whole, and exactly so.
  return {static_cast<std::uint64_t>(std::ldexp(fraction, 53)), exponent - 53};
}

int Sign(Wide a, Wide b) { return a < b ? -1 : a > b ? 1 : 0; }

int BitLength(Wide v) {
  const auto high = static_cast<std::uint64_t>(v >> 64);
  if (high != 0) return 128 - std::countl_zero(high);
  return 64 - std::countl_zero(static_cast<std::uint64_t>(v));
}

}  // namespace

int CompareProduct(double a, double b, std::uint64_t n) {
  if (a == 0 || b == 0) return n == 0 ? 0 : -1;
  const Exact x = Split(a);
  const Exact y = Split(b);
  const Wide product = static_cast<Wide>(x.mantissa) * y.mantissa;  // below 2^106
  const int shift = x.exponent + y.exponent;
  if (shift >= 0) {
    // Above n for certain once it has more bits than n can.
    if (BitLength(product) + shift > 64) return 1;
    return Sign(product << shift, n);
  }
  const int down = -shift;
  if (down >= 128) return n == 0 ? 1 : -1;  // a positive product below 1
  const Wide whole = product >> down;
  const bool fraction = (whole << down) != product;
  if (whole != n) return Sign(whole, n);
  return fraction ? 1 : 0;
}

}  // namespace tolmira
