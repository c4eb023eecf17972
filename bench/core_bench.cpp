// The core against its limits, each figure a ratio against a baseline measured in the same run:
//   FormatReal vs std::to_chars (general, same precision) and ParseReal vs std::from_chars on the
//   same values and texts: goal at most 2 x;
//   one solve cycle (read five fields, solve, write five fields): goal below 2 us;
//   GenerateUartInitCode: goal below 1 us.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/commands.h"
#include "core/field_exchange.h"
#include "core/uart_init_code.h"
#include "res/resource.h"

namespace {

using namespace tolmira;

// Doubles of every everyday magnitude and singles widened from them, as the boxes hold them.
const std::vector<double>& MixedValues() {
  static const std::vector<double> values = [] {
    std::mt19937_64 random(8);
    std::uniform_real_distribution<double> exponent(-8, 12);
    std::uniform_real_distribution<double> mantissa(1, 10);
    std::vector<double> v;
    for (int i = 0; i < 2048; ++i) {
      const double x = mantissa(random) * std::pow(10.0, std::floor(exponent(random)));
      v.push_back(i % 2 == 0 ? x : static_cast<double>(static_cast<float>(x)));
    }
    return v;
  }();
  return values;
}

const std::vector<std::string>& MixedTexts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> t;
    for (std::size_t i = 0; i < MixedValues().size(); ++i) {
      t.push_back(FormatReal(MixedValues()[i], i % 2 == 0 ? 15 : 6));
    }
    return t;
  }();
  return texts;
}

void BM_FormatReal(benchmark::State& state) {
  const int digits = static_cast<int>(state.range(0));
  const auto& values = MixedValues();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FormatReal(values[i++ % values.size()], digits));
  }
}

void BM_ToChars(benchmark::State& state) {
  const int digits = static_cast<int>(state.range(0));
  const auto& values = MixedValues();
  std::size_t i = 0;
  for (auto _ : state) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                      values[i++ % values.size()], std::chars_format::general, digits);
    benchmark::DoNotOptimize(std::string(buffer.data(), result.ptr));
  }
}

void BM_ParseReal(benchmark::State& state) {
  const auto& texts = MixedTexts();
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(FieldExchange::ParseReal(texts[i++ % texts.size()]));
}

void BM_FromChars(benchmark::State& state) {
  const auto& texts = MixedTexts();
  std::size_t i = 0;
  for (auto _ : state) {
    const std::string& text = texts[i++ % texts.size()];
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    benchmark::DoNotOptimize(value);
  }
}

// The least a window could do: five strings.
class PlainHost : public FieldHost {
 public:
  std::array<std::string, 5> boxes;
  static std::size_t Slot(int box) {
    switch (box) {
      case res::IDC_CRYSTAL: return 0;
      case res::IDC_CLKDIV: return 1;
      case res::IDC_BRG: return 2;
      case res::IDC_BAUD: return 3;
      default: return 4;
    }
  }
  std::string GetFieldText(int box, std::size_t limit) override {
    const std::string& text = boxes[Slot(box)];
    return limit == kNoLimit ? text : text.substr(0, limit);
  }
  void SetFieldText(int box, std::string_view text) override { boxes[Slot(box)] = text; }
  void ShowMessage(const Message&) override {}
  void SelectField(int) override {}
};

void BM_SolveCycle(benchmark::State& state) {
  PlainHost host;
  host.boxes = {"20000000", "1", "1", "9600", ""};
  UartSettings settings;
  std::string code;
  const std::string count = "1";
  for (auto _ : state) {
    host.boxes[2] = count;  // the count changes every cycle, as a user's would
    RunSolveCommand(host, settings, code, SolveBrgCount);
    benchmark::DoNotOptimize(host.boxes[2].data());
  }
}

void BM_Generate(benchmark::State& state) {
  UartSettings settings{20000000, 1, 130.2083F, 9600};
  for (auto _ : state) benchmark::DoNotOptimize(GenerateUartInitCode(settings));
}

BENCHMARK(BM_FormatReal)->Arg(15)->Arg(6);
BENCHMARK(BM_ToChars)->Arg(15)->Arg(6);
BENCHMARK(BM_ParseReal);
BENCHMARK(BM_FromChars);
BENCHMARK(BM_SolveCycle);
BENCHMARK(BM_Generate);

// Keeps each benchmark's time per iteration in nanoseconds for the ratios: the median of the
// repetitions where there are several.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> nanoseconds;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      if (median || single) {
        nanoseconds[run.run_name.str()] =
            run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
            benchmark::GetTimeUnitMultiplier(run.time_unit);
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

void PrintRatio(const char* what, double ours, double baseline, double goal) {
  const double ratio = ours / baseline;
  std::printf("%-34s %8.1f ns vs %8.1f ns  ratio %5.2f x  goal <= %.2f x  %s\n", what, ours,
              baseline, ratio, goal, ratio <= goal ? "met" : "MISSED");
}

void PrintLimit(const char* what, double ours, double limit) {
  std::printf("%-34s %8.1f ns  limit %6.0f ns  ratio %5.2f  %s\n", what, ours, limit, ours / limit,
              ours < limit ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto& ns = reporter.nanoseconds;
  std::printf("\n");
  if (ns.count("BM_FormatReal/15") && ns.count("BM_ToChars/15")) {
    PrintRatio("FormatReal(15) / to_chars(15)", ns["BM_FormatReal/15"], ns["BM_ToChars/15"], 2.0);
    PrintRatio("FormatReal(6) / to_chars(6)", ns["BM_FormatReal/6"], ns["BM_ToChars/6"], 2.0);
  }
  if (ns.count("BM_ParseReal") && ns.count("BM_FromChars")) {
    PrintRatio("ParseReal / from_chars", ns["BM_ParseReal"], ns["BM_FromChars"], 2.0);
  }
  if (ns.count("BM_SolveCycle")) PrintLimit("solve cycle", ns["BM_SolveCycle"], 2000);
  if (ns.count("BM_Generate")) PrintLimit("GenerateUartInitCode", ns["BM_Generate"], 1000);
  benchmark::Shutdown();
  return 0;
}
