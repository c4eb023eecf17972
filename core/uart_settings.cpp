#include "core/uart_settings.h"

#include <cmath>
#include <limits>

#include "core/ieee.h"

namespace tolmira {
namespace {

// The solvers' cut: toward zero in double precision, with no 32-bit bound, so that bit rates
// such as 1250000 come out as they are. NaN and infinities give 0, and a cut value is never
// negative zero.
double CutTowardZero(double x) {
  if (!std::isfinite(x)) return 0.0;
  const double whole = std::trunc(x);
  return whole == 0.0 ? 0.0 : whole;
}

// Shared by the bit-rate and division-count solvers, whose steps differ only in which single
// field stands below the line. The order of operations decides the rounding.
float SolveScaled(double crystalHz, std::int32_t clockDivider, float other) {
  double d = static_cast<double>(clockDivider) * static_cast<double>(other);
  d = d * 16.0;
  const double q = crystalHz / d;
  const double s = q * 10000.0;
  const double r = CutTowardZero(s) * 0.0001;
  return ieee::RoundToFiniteSingle(r);
}

}  // namespace

void SetDefaults(UartSettings& settings) {
  settings.crystalHz = 20000000.0;
  settings.clockDivider = 1;
  settings.brgCount = 1.0F;
  settings.baudRate = 9600.0F;
}

void SolveCrystalHz(UartSettings& settings) {
  double p = static_cast<double>(settings.clockDivider) * static_cast<double>(settings.baudRate);
  p = p * static_cast<double>(settings.brgCount);
  p = p * 16.0;
  settings.crystalHz = CutTowardZero(p);
}

void SolveBaudRate(UartSettings& settings) {
  settings.baudRate = SolveScaled(settings.crystalHz, settings.clockDivider, settings.brgCount);
}

void SolveBrgCount(UartSettings& settings) {
  settings.brgCount = SolveScaled(settings.crystalHz, settings.clockDivider, settings.baudRate);
}

std::int32_t TruncateToInt32(double x) {
  constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
  constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
  if (!std::isfinite(x)) return 0;
  const double whole = std::trunc(x);
  if (whole <= kLowest) return std::numeric_limits<std::int32_t>::min();
  if (whole >= kHighest) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(whole);
}

std::int32_t LoadedCount(float brgCount) { return TruncateToInt32(static_cast<double>(brgCount) + 0.5); }

}  // namespace tolmira
