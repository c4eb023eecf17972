// How good a setting is: for a crystal, a divider and a wanted bit rate, the division count the
// generated code would load, the bit rate that count really gives and the error against the
// wanted one; and a table of them for the common bit rates and the three dividers.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tolmira {

enum class Reach {
  kReachable,
  kTooFast,  // the count would be below 1: the crystal is too slow for this bit rate
  kTooSlow,  // the count would be above 256: the bit rate is too slow for the register
};

struct BaudQuality {
  double crystalHz = 0;
  std::int32_t clockDivider = 0;
  double wantedBaud = 0;
  std::int32_t count = 0;     // rounded as the generated code rounds it
  std::int32_t registerValue = 0;  // count - 1, what u0brg receives; 0 where not reachable
  double actualBaud = 0;      // crystal / (divider x count x 16); 0 where not reachable
  double errorPercent = 0;    // (actual - wanted) / wanted x 100; 0 where not reachable
  Reach reach = Reach::kReachable;
};

// The dividers of the count source, and the bit rates the table lists.
inline constexpr std::int32_t kClockDividers[] = {1, 8, 32};
inline constexpr double kCommonBaudRates[] = {300,    600,    1200,   2400,   4800,   9600,
                                              14400,  19200,  38400,  57600,  115200, 230400,
                                              250000, 460800, 500000, 921600, 1000000};

// One setting. The count is solved and rounded exactly as the calculator and the generator do.
//   20000000 Hz, divider 1, 9600 -> count 130, register 129, 9615.38 bit/s, +0.16 %
//   20000000 Hz, divider 32, 300 -> count 130.2 x 4 > 256: too slow
BaudQuality RateQuality(double crystalHz, std::int32_t clockDivider, double wantedBaud);

struct BaudTableRow {
  BaudQuality quality;
  bool best = false;  // the divider with the smallest error for this bit rate
};

// Every bit rate with each divider, bit rates in the given order, dividers 1, 8, 32.
std::vector<BaudTableRow> BaudTable(double crystalHz, std::span<const double> baudRates);

// The error's rating: within 0.5 % fine, within 2 % usable, otherwise (or unreachable) bad.
enum class Rating { kGood, kMarginal, kBad };
Rating RateError(const BaudQuality& quality);

}  // namespace tolmira
