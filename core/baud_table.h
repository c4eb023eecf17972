// How good a setting is: for a crystal, a divider and a wanted bit rate, the division count the
// generated code would load, the bit rate that count really gives and the error against the
// wanted one; and a table of them for the common bit rates and the three dividers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/link_budget.h"
#include "core/uart_settings.h"

namespace tolmira {

enum class Reach {
  kReachable,
  kTooFast,        // the count would be below 1: the crystal is too slow for this bit rate
  kTooSlow,        // the count would be above 256: the bit rate is too slow for the register
  kNotABitRate,    // the wanted bit rate is zero, negative or not finite
  kNotAFrequency,  // the crystal frequency is zero, negative or not finite
  kNoSuchDivider,  // the divider is none of kClockDividers: the count source cannot be set to it
};

struct BaudQuality {
  double crystalHz = 0;
  std::int32_t clockDivider = 0;
  double wantedBaud = 0;
  std::int32_t count = 0;          // rounded as the generated code rounds it; 0 where not a rate
  std::int32_t registerValue = 0;  // count - 1, what u0brg receives; 0 where not reachable
  double actualBaud = 0;           // crystal / (divider x count x 16); 0 where not reachable
  double errorPercent = 0;         // (actual - wanted) / wanted x 100; 0 where not reachable
  Reach reach = Reach::kReachable;
};

// The dividers of the count source, the bit rates the table lists and the crystals it offers.
inline constexpr std::int32_t kClockDividers[] = {1, 8, 32};
// Whether the count source can be set to `divider`: 8 -> yes; 2, 0 -> no.
bool IsClockDivider(std::int32_t divider);
// The counts the generator divides by (U0BRG + 1, eight bits).
inline constexpr std::int32_t kLeastCount = 1;
inline constexpr std::int32_t kMostCount = 256;
inline constexpr double kCommonBaudRates[] = {300,    600,    1200,   2400,   4800,   9600,
                                              14400,  19200,  38400,  57600,  115200, 230400,
                                              250000, 460800, 500000, 921600, 1000000};
inline constexpr double kCommonCrystals[] = {4000000,  7372800,  8000000,  9830400,  10000000,
                                             11059200, 12000000, 14745600, 16000000, 18432000,
                                             20000000, 22118400, 24000000};

// The most bit rates one table lists: a board's rates or a sweep, every divider of each, for one
// crystal or all the common ones, and no list that costs without bound.
inline constexpr std::size_t kMostTableRates = 100;

// One setting. The count is solved and rounded exactly as the calculator and the generator do.
//   20000000 Hz, divider 1, 9600 -> count 130, register 129, 9615.38 bit/s, +0.16 %
//   20000000 Hz, divider 8, 300  -> count 520.8 > 256: too slow
//   20000000 Hz, divider 1, 0    -> not a bit rate;   0 Hz, divider 1, 9600 -> not a frequency
BaudQuality RateQuality(double crystalHz, std::int32_t clockDivider, double wantedBaud);

// The setting a record stands for: its crystal, divider and bit rate, with the count the
// generated code would load (LoadedCount), judged as above. A divider other than 1, 8 or 32
// never reaches: the generated code leaves the count source as it was.
//   20000000 Hz, divider 2, 9600 -> no such divider
BaudQuality RecordQuality(const UartSettings& settings);

// The error's rating: within 0.5 % fine, within 2 % usable, otherwise (or unreachable) bad.
inline constexpr double kGoodErrorPercent = 0.5;
inline constexpr double kUsableErrorPercent = 2.0;
// Ordered from best to worst, so that the worse of two is the larger.
enum class Rating { kGood, kMarginal, kBad };
inline Rating Worse(Rating a, Rating b) { return a > b ? a : b; }
Rating RateError(const BaudQuality& quality);

// The ratios of a setting that reaches its bit rate, exactly (core/link_ratios.h), against the
// far end's rate for it (a bridge's, or the wanted one).
LinkRatios SettingRatios(const BaudQuality& quality, const LinkBudget& budget = {}, const ChipRate& farEnd = {});
// The sign of |a's error| less |b's|, exactly; one that does not reach is the larger.
int CompareErrors(const BaudQuality& a, const BaudQuality& b);

// Whether the link works at this setting; one that does not reach its bit rate never does
// (margin 0), nor one whose far end makes no rate for it.
LinkVerdict JudgeLink(const BaudQuality& quality, const LinkBudget& budget);

// The rating under a budget: by the error alone (RateError) when none is given; otherwise the
// worse of that and the link's, which is good where the link works with at least
// kGoodMarginPercent to spare, marginal where it works with less, bad where it does not. A
// tolerance only takes margin away, so giving one never makes a rating better.
//   +2.12 %, no budget -> bad;   +2.12 %, 8N1 against ±1 ppm -> still bad (its error)
//   +1.73 %, 8N1 against ±0.5 % (2.3 % to spare) -> marginal (its error)
//   +0.16 %, 9E1 against ±3.4 % (0.09 % to spare) -> marginal (its margin)
inline constexpr double kGoodMarginPercent = 1.0;
Rating RateSetting(const BaudQuality& quality, const LinkVerdict& verdict, const LinkBudget& budget);

struct BaudTableRow {
  BaudQuality quality;
  bool best = false;  // the divider that suits the link best for this crystal and bit rate
  LinkVerdict link;   // under the table's budget
  Rating rating = Rating::kBad;
};

// Every bit rate with each divider, bit rates in the given order, dividers in theirs, rated
// under `budget`. At most one row of each bit rate is marked best: of the dividers that reach
// it, the one with the smallest error, or under a given budget the largest margin, whatever its
// rating, so that a rate one must run shows what comes closest; none where no divider reaches it:
//   20000000 Hz, 9600     -> divider 1 best (+0.16 %), 8 and 32 +1.73 %
//   8000000 Hz, 28800     -> divider 1 best (count 17, +2.12 %), rated bad
//   32768 Hz, 9600        -> no best: no divider reaches it
std::vector<BaudTableRow> BaudTable(double crystalHz, std::span<const double> baudRates,
                                    std::span<const std::int32_t> dividers = kClockDividers,
                                    const LinkBudget& budget = {});

// One bit rate's rows, a divider each, rated and marked as above, written over `rows` (as many
// as the dividers): what a caller that keeps only a rate's best setting needs, without a table.
void RateRows(double crystalHz, double baud, std::span<const std::int32_t> dividers, const LinkBudget& budget,
              std::span<BaudTableRow> rows);

// The rows of one crystal and one bit rate, marked as above; the best one, or nullptr.
const BaudTableRow* BestRow(std::span<const BaudTableRow> rowsOfOneRate);

}  // namespace tolmira
