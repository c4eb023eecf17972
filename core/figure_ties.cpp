/*
 * Groups near-equal figures by sorting indices, so the results keep the order of the input.
 */
#include "core/figure_ties.h"

#include <algorithm>
#include <numeric>

namespace tolmira {

std::vector<double> TieClasses(std::span<const double> values) {
  std::vector<std::size_t> order(values.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return values[a] < values[b]; });
  std::vector<double> classes(values.begin(), values.end());
  for (std::size_t i = 1; i < order.size(); ++i) {
    // Compares neighbours, not the run's lowest, so a long run may span more than the tolerance.
    if (Tied(values[order[i]], values[order[i - 1]])) classes[order[i]] = classes[order[i - 1]];
  }
  return classes;
}

}  // namespace tolmira
