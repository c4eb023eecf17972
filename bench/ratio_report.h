// Reading a Google Benchmark run as ratios against baselines measured in the same run.
//
// A paired benchmark times ours and its baseline in turns and reports both as the counters
// ours_ns and baseline_ns; each benchmark runs several repetitions, interleaved at random with
// the others. A goal counts as met only when the ratio of the medians meets it and so does the
// worse of the two interleaved halves (the even and the odd repetitions), so that one noisy
// stretch of the run cannot carry it; the spread of the repetitions' ratios is printed beside it.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace tolmira::bench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal.
  RatioReporter();

  void ReportRuns(const std::vector<Run>& runs) override;

  // Prints the paired benchmark's ratio with its spread and whether it meets `goal`; false if
  // it does not or the benchmark is missing.
  bool PrintRatio(const std::string& what, const std::string& paired, double goal) const;
  // Prints the median time per iteration against a limit in nanoseconds.
  bool PrintLimit(const std::string& what, const std::string& ours, double limitNs) const;

 private:
  // Nanoseconds per iteration of each repetition, by benchmark name (a paired benchmark's
  // counters as "NAME:ours_ns" and "NAME:baseline_ns"), in repetition order.
  std::map<std::string, std::vector<double>> repetitions_;
};

}  // namespace tolmira::bench
