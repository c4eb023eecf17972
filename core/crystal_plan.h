// Which crystal to put on a board that needs several bit rates at once: the standard crystals
// in a range ranked by how well the worst of the rates works on each, and the frequencies at
// which every rate is exact.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/baud_table.h"
#include "core/link_budget.h"

namespace tolmira {

inline constexpr std::size_t kMostPlannedRates = 8;
inline constexpr double kLowestPlannedHz = 1;
inline constexpr double kHighestPlannedHz = 2147483648.0;  // 2^31

struct PlanRequest {
  std::vector<double> bauds;  // 1 to kMostPlannedRates whole positive bit rates
  LinkBudget budget;
  double fromHz = 1000000;
  double toHz = 50000000;
  std::optional<double> minMarginPercent;  // a rate works only with this much to spare
};

// What is wrong with a request, for the front ends to word; the first found.
enum class PlanProblem {
  kNone,
  kNoRate,       // the set of rates is empty
  kTooManyRates,  // more than kMostPlannedRates
  kNotARate,     // `rate` is not a whole number from 1 to 2^31
  kRangeOutside,  // a bound lies outside 1 Hz to 2^31 Hz (or is not a number)
  kRangeEmpty,   // from above to
};

struct PlanCheck {
  PlanProblem problem = PlanProblem::kNone;
  std::size_t rate = 0;  // which rate, for kNotARate
};
PlanCheck CheckPlanRequest(const PlanRequest& request);

// One rate on one crystal: the setting the table marks best under the budget.
struct PlannedRate {
  BaudTableRow setting;  // reach, count, error, link and rating; `best` is false where none reaches
  bool works = false;    // reached, the link works, and with the minimum margin where one is asked
};

struct PlannedCrystal {
  double hz = 0;
  std::vector<PlannedRate> rates;  // in the request's order
  std::size_t worst = 0;           // the rate with the smallest margin (the larger error on a tie)
  bool allWork = false;
  double worstMarginPercent() const;
  double worstErrorPercent() const;  // the largest error in magnitude, with its sign
  // The worst of the rates' ratings, as the table rates each rate's setting.
  Rating rating() const;
};

struct ExactFrequency {
  double hz = 0;
  bool standard = false;  // one of the standard crystals
  // For each rate of the request, the divider and the count that give it exactly.
  std::vector<std::pair<std::int32_t, std::int32_t>> settings;
};

struct CrystalPlan {
  // The standard crystals within the range: those on which every rate works first, then the
  // others; each group by its worst margin, then its worst error, then the higher frequency.
  // Margins and errors are compared exactly.
  std::vector<PlannedCrystal> crystals;
  // The frequencies in the range at which every rate is exact, lowest first, at most ten.
  std::vector<ExactFrequency> exact;
  // Where none lies in the range: the lowest above it, if one exists up to 2^31 Hz.
  std::optional<ExactFrequency> nextExactAbove;
};

inline constexpr std::size_t kMostExactFrequencies = 10;

// The plan of a request CheckPlanRequest accepts.
//   {9600, 115200}, 1 to 20 MHz -> exact: 1.8432, 3.6864, ... 18.432 MHz (ten multiples of 1.8432)
//   {9600, 19200, 57600, 115200} -> 11.0592 MHz ranks among the best: every rate exact
CrystalPlan PlanCrystals(const PlanRequest& request);

// The plan's two parts: the ranking alone, and then the exact frequencies added to it, the
// multiples of 16 x the rates' least common multiple in the range that give each rate a count
// of 1 to 256 with a divider of 1, 8 or 32.
CrystalPlan RankCrystals(const PlanRequest& request);
void FindExactFrequencies(const PlanRequest& request, CrystalPlan& plan);

}  // namespace tolmira
