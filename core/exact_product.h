// Comparisons that a verdict rests on, made on the exact values of doubles instead of on a
// rounded product.
#pragma once

#include <cstdint>

namespace tolmira {

// The sign of a x b - n for finite a, b >= 0, from the exact product: -1, 0 or 1.
//   CompareProduct(88, 20e6, 1760000000) -> 0     CompareProduct(0.1, 10, 1) -> 1 (0.1 is above 1/10)
int CompareProduct(double a, double b, std::uint64_t n);

}  // namespace tolmira
