// Figures that may tie. A margin or an error reached by two roundings of one exact value (25/24
// as 1 + 4.1666...% and as 1 / 0.96) can differ in the last bits, so the rankings take figures
// this close as equal: the rounding errors of their few operations stay many orders of
// magnitude below the tolerance, and settings that really differ lie much further apart.
//   Tied(0.4084967320261437, 0.4084967320261438) -> true
//   Tied(-infinity, -infinity) -> true;   Tied(1.0, 1.00001) -> false
#pragma once

#include <cmath>
#include <span>
#include <vector>

namespace tolmira {

inline constexpr double kTiePercent = 1e-9;

inline bool Tied(double a, double b) { return a == b || std::fabs(a - b) <= kTiePercent; }
// a above b by more than a tie.
inline bool Above(double a, double b) { return a > b && !Tied(a, b); }

// Each value replaced by the lowest of the run of values it ties with, once they are in order,
// so that a sort may compare them exactly and still order ties as equal.
//   {2.0000000000001, 1, 2} -> {2, 1, 2}
std::vector<double> TieClasses(std::span<const double> values);

}  // namespace tolmira
