/*
 * Collects the time of each repetition while the benchmarks run, then judges the collected times
 * against goals. ReportRuns files every repetition under its benchmark's name in one map, and
 * PrintRatio and PrintLimit only read that map, so they have results to judge only after the run.
 * Both compare medians.
 */
#include "bench/ratio_report.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace tolmira::bench {
namespace {

// Takes a copy, since sorting in place would lose the repetition order that Half and the pairing
// by index depend on. Needs at least one value.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Every other repetition, starting at `first`.
std::vector<double> Half(const std::vector<double>& values, std::size_t first) {
  std::vector<double> half;
  for (std::size_t i = first; i < values.size(); i += 2) half.push_back(values[i]);
  return half;
}

}  // namespace

RatioReporter::RatioReporter()
    : benchmark::ConsoleReporter(isatty(STDOUT_FILENO) != 0 ? OO_ColorTabular : OO_Tabular) {}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  std::vector<Run> shown;
  for (const Run& run : runs) {
    if (run.run_type == Run::RT_Iteration) {
      const auto index = static_cast<std::size_t>(run.repetition_index);
      const auto store = [&](const std::string& name, double ns) {
        // Placed by repetition index rather than appended, because repetitions may arrive in
        // another order; a gap stays 0 until its own run is stored.
        std::vector<double>& times = repetitions_[name];
        if (times.size() <= index) times.resize(index + 1);
        times[index] = ns;
      };
      // The time comes in the run's own unit: 2 us becomes 2 * 1e9 / 1e6 = 2000 ns.
      store(run.run_name.str(), run.GetAdjustedRealTime() *
                                    benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                                    benchmark::GetTimeUnitMultiplier(run.time_unit));
      for (const auto& [counter, value] : run.counters) {
        store(run.run_name.str() + ":" + counter, value.value);
      }
    }
    // The table shows the aggregates; a single run stands for itself.
    if (run.run_type == Run::RT_Aggregate || run.repetitions <= 1) shown.push_back(run);
  }
  if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
}

bool RatioReporter::PrintRatio(const std::string& what, const std::string& paired,
                               double goal) const {
  const auto a = repetitions_.find(paired + ":ours_ns");
  const auto b = repetitions_.find(paired + ":baseline_ns");
  if (a == repetitions_.end() || b == repetitions_.end()) {
    std::printf("%-32s not measured\n", what.c_str());
    return false;
  }
  const std::vector<double>& x = a->second;
  const std::vector<double>& y = b->second;
  const double ratio = Median(x) / Median(y);
  double worstHalf = ratio;
  // With one repetition the odd half would be empty and have no median, so the whole ratio stands
  // in.
  if (x.size() >= 2 && y.size() >= 2) {
    // Ours at 10, 30, 10, 30 against a steady 10 gives a ratio of 2 but halves of 1 and 3, so a
    // goal of 2 is missed.
    worstHalf = std::max(Median(Half(x, 0)) / Median(Half(y, 0)),
                         Median(Half(x, 1)) / Median(Half(y, 1)));
  }
  double low = ratio;
  double high = ratio;
  for (std::size_t i = 0; i < std::min(x.size(), y.size()); ++i) {
    // Paired by index, as both times come from the same repetition.
    low = std::min(low, x[i] / y[i]);
    high = std::max(high, x[i] / y[i]);
  }
  const bool met = ratio <= goal && worstHalf <= goal;
  std::printf("%-32s %7.1f ns vs %7.1f ns  ratio %.2f x (repetitions %.2f to %.2f, worse half "
              "%.2f)  goal <= %.2f x  %s\n",
              what.c_str(), Median(x), Median(y), ratio, low, high, worstHalf, goal,
              met ? "met" : "MISSED");
  return met;
}

bool RatioReporter::PrintLimit(const std::string& what, const std::string& ours,
                               double limitNs) const {
  const auto a = repetitions_.find(ours);
  if (a == repetitions_.end()) {
    std::printf("%-32s not measured\n", what.c_str());
    return false;
  }
  const double ns = Median(a->second);
  // Strict, unlike the ratio's goal: exactly 2000 ns misses a limit of 2000.
  const bool met = ns < limitNs;
  std::printf("%-32s %7.1f ns  limit %6.0f ns  ratio %.2f  %s\n", what.c_str(), ns, limitNs,
              ns / limitNs, met ? "met" : "MISSED");
  return met;
}

}  // namespace tolmira::bench
