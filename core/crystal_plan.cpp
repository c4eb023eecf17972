#include "core/crystal_plan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <numeric>
#include <utility>

#include "res/standard_crystals.h"

namespace tolmira {
namespace {

bool WholeRate(double rate) {
  return std::isfinite(rate) && rate >= 1 && rate <= kHighestPlannedHz && rate == std::floor(rate);
}

bool InRange(double hz) { return std::isfinite(hz) && hz >= kLowestPlannedHz && hz <= kHighestPlannedHz; }

// The sign of a's margin less b's: one that nothing reaches is worse than any that is reached.
int CompareMargins(const PlannedRate& a, const PlannedRate& b) {
  return CompareVerdictMargins(a.setting.link, b.setting.link);
}

// The sign of |a's error| less |b's|: one that nothing reaches has the larger.
int CompareErrors(const PlannedRate& a, const PlannedRate& b) {
  const std::optional<LinkRatios>& ra = a.setting.link.ratios;
  const std::optional<LinkRatios>& rb = b.setting.link.ratios;
  // The verdicts' ratios hold our rate against the wanted one already.
  if (ra && rb) return CompareMargins(*ra, a.setting.link.errorSize, *rb, b.setting.link.errorSize);
  return tolmira::CompareErrors(a.setting.quality, b.setting.quality);
}

// The rate whose error is the largest in size (the first of a tie).
std::size_t LargestError(const std::vector<PlannedRate>& rates) {
  std::size_t largest = 0;
  for (std::size_t i = 1; i < rates.size(); ++i) {
    if (CompareErrors(rates[i], rates[largest]) > 0) largest = i;
  }
  return largest;
}

PlannedCrystal PlanOne(double hz, const PlanRequest& request) {
  PlannedCrystal crystal;
  crystal.hz = hz;
  crystal.allWork = true;
  crystal.rates.reserve(request.bauds.size());
  // Each rate's rows as the crystal's own table rates them, one rate at a time: only its best
  // is kept, so no table of them all is made.
  std::array<BaudTableRow, std::size(kClockDividers)> rows;
  for (const double baud : request.bauds) {
    RateRows(hz, baud, kClockDividers, request.budget, rows);
    const auto best = std::find_if(rows.begin(), rows.end(), [](const BaudTableRow& row) { return row.best; });
    PlannedRate& rate = crystal.rates.emplace_back();
    rate.setting = std::move(best != rows.end() ? *best : rows.front());
    const LinkVerdict& link = rate.setting.link;
    rate.works = rate.setting.best && link.works &&
                 (!request.minMarginPercent || CompareMargin(*link.ratios, link.worst, *request.minMarginPercent) >= 0);
    crystal.allWork = crystal.allWork && rate.works;
  }
  for (std::size_t i = 1; i < crystal.rates.size(); ++i) {
    const PlannedRate& candidate = crystal.rates[i];
    const PlannedRate& worst = crystal.rates[crystal.worst];
    const int margin = CompareMargins(candidate, worst);
    if (margin < 0 || (margin == 0 && CompareErrors(candidate, worst) > 0)) {
      crystal.worst = i;
    }
  }
  return crystal;
}

// A count of 1 to 256 with a divider of 1, 8 or 32 that makes `product` (divider x count), the
// smallest divider first; nothing where none does.
std::optional<std::pair<std::int32_t, std::int32_t>> DividerAndCount(std::uint64_t product) {
  for (const std::int32_t divider : kClockDividers) {
    const auto d = static_cast<std::uint64_t>(divider);
    const std::uint64_t count = product / d;
    if (product % d == 0 && count >= std::uint64_t{kLeastCount} && count <= std::uint64_t{kMostCount}) {
      return std::pair(divider, static_cast<std::int32_t>(count));
    }
  }
  return std::nullopt;
}

}  // namespace

double PlannedCrystal::worstMarginPercent() const {
  const PlannedRate& rate = rates[worst];
  return rate.setting.link.ratios ? rate.setting.link.marginPercent : -std::numeric_limits<double>::infinity();
}

double PlannedCrystal::worstErrorPercent() const {
  const PlannedRate& rate = rates[LargestError(rates)];
  return rate.setting.quality.reach == Reach::kReachable ? rate.setting.quality.errorPercent
                                                         : std::numeric_limits<double>::infinity();
}

Rating PlannedCrystal::rating() const {
  Rating lowest = Rating::kGood;
  for (const PlannedRate& rate : rates) lowest = Worse(lowest, rate.setting.rating);
  return lowest;
}

PlanCheck CheckPlanRequest(const PlanRequest& request) {
  if (request.bauds.empty()) return {PlanProblem::kNoRate};
  if (request.bauds.size() > kMostPlannedRates) return {PlanProblem::kTooManyRates};
  for (std::size_t i = 0; i < request.bauds.size(); ++i) {
    if (!WholeRate(request.bauds[i])) return {PlanProblem::kNotARate, i};
  }
  if (!InRange(request.fromHz) || !InRange(request.toHz)) return {PlanProblem::kRangeOutside};
  if (request.fromHz > request.toHz) return {PlanProblem::kRangeEmpty};
  return {};
}

void FindExactFrequencies(const PlanRequest& request, CrystalPlan& plan) {
  // Every exact frequency is a multiple of 16 x each rate, so of their least common multiple;
  // none lies beyond 16 x 32 x 256 x the lowest rate, where its count no longer fits.
  constexpr std::uint64_t kHighestProduct =
      static_cast<std::uint64_t>(*std::max_element(std::begin(kClockDividers), std::end(kClockDividers))) * kMostCount;
  // The highest that bound can be (rates up to 2^31): a multiple beyond it has no exact frequency.
  constexpr std::uint64_t kBeyondAny = kHighestProduct * 16 * (std::uint64_t{1} << 31);
  std::uint64_t lowest = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t multiple = 1;
  for (const double baud : request.bauds) {
    const auto sixteen = 16 * static_cast<std::uint64_t>(baud);
    lowest = std::min(lowest, sixteen);
    const std::uint64_t step = multiple / std::gcd(multiple, sixteen);
    if (step > kBeyondAny / sixteen) return;
    multiple = step * sixteen;
  }
  const std::uint64_t last = kHighestProduct * lowest;
  if (multiple > last) return;
  const auto from = static_cast<std::uint64_t>(std::ceil(request.fromHz));
  for (std::uint64_t hz = (from + multiple - 1) / multiple * multiple; hz <= last; hz += multiple) {
    ExactFrequency exact;
    exact.hz = static_cast<double>(hz);
    bool all = true;
    for (const double baud : request.bauds) {
      const auto setting = DividerAndCount(hz / (16 * static_cast<std::uint64_t>(baud)));
      if (!setting) {
        all = false;
        break;
      }
      exact.settings.push_back(*setting);
    }
    if (!all) continue;
    exact.standard = std::find(std::begin(res::kStandardCrystals), std::end(res::kStandardCrystals), exact.hz) !=
                     std::end(res::kStandardCrystals);
    if (exact.hz > request.toHz) {
      if (plan.exact.empty() && exact.hz <= kHighestPlannedHz) plan.nextExactAbove = exact;
      return;
    }
    plan.exact.push_back(std::move(exact));
    if (plan.exact.size() == kMostExactFrequencies) return;
  }
}

CrystalPlan PlanCrystals(const PlanRequest& request) {
  CrystalPlan plan = RankCrystals(request);
  FindExactFrequencies(request, plan);
  return plan;
}

CrystalPlan RankCrystals(const PlanRequest& request) {
  CrystalPlan plan;
  for (const double hz : res::kStandardCrystals) {
    if (hz >= request.fromHz && hz <= request.toHz) plan.crystals.push_back(PlanOne(hz, request));
  }
  struct Ranked {
    const PlannedCrystal* crystal;
    std::size_t largestError;
    std::size_t at;
  };
  std::vector<Ranked> ranked;
  for (std::size_t i = 0; i < plan.crystals.size(); ++i) ranked.push_back({&plan.crystals[i], LargestError(plan.crystals[i].rates), i});
  // A total order (no two crystals share a frequency); every comparison is exact, so ties are
  // true ones.
  const auto before = [](const Ranked& a, const Ranked& b) {
    const PlannedCrystal& x = *a.crystal;
    const PlannedCrystal& y = *b.crystal;
    if (x.allWork != y.allWork) return x.allWork;
    if (const int margin = CompareMargins(x.rates[x.worst], y.rates[y.worst]); margin != 0) return margin > 0;
    if (const int error = CompareErrors(x.rates[a.largestError], y.rates[b.largestError]); error != 0) return error < 0;
    return x.hz > y.hz;
  };
  // Binary insertion: as few comparisons as a sort's, a tenth of std::sort's code in the page's
  // module, and at most a catalogue's crystals to move.
  for (std::size_t i = 1; i < ranked.size(); ++i) {
    const Ranked next = ranked[i];
    const auto at = std::upper_bound(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(i), next, before);
    std::move_backward(at, ranked.begin() + static_cast<std::ptrdiff_t>(i), ranked.begin() + static_cast<std::ptrdiff_t>(i + 1));
    *at = next;
  }
  std::vector<PlannedCrystal> sorted;
  sorted.reserve(ranked.size());
  for (const Ranked& r : ranked) sorted.push_back(std::move(plan.crystals[r.at]));
  plan.crystals = std::move(sorted);
  return plan;
}

}  // namespace tolmira
