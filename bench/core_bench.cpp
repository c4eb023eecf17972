// The core against its limits, each figure a ratio against a baseline measured in the same run:
//   FormatReal vs std::to_chars (general, same precision) and ParseReal vs std::from_chars on the
//   same values and texts: goal at most 1.5 x;
//   one solve cycle (read five fields, solve, write five fields): goal below 2 us;
//   GenerateUartInitCode: goal below 1 us;
//   rating the whole bit-rate table (17 rates x 3 dividers) under a link budget vs without one:
//   goal at most 1.5 x;
// the crystal planner for eight rates over the standard crystals from 1 to 50 MHz against the
//   same settings rated as one bit-rate table a crystal: goal at most 1.3 x; and its exact
//   frequencies on top of its ranking: at most 1.1 x;
// the frame's picture (帧时序) for 9O2 under a budget, its timing and drawing list made again as a
//   budget text is typed, against the bit-rate table's view for one crystal doing the same:
//   goal at most 2 x.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "bench/ratio_report.h"
#include "core/baud_table.h"
#include "core/calculator.h"
#include "core/crystal_plan.h"
#include "core/field_exchange.h"
#include "core/frame_timing_view.h"
#include "core/baud_table_view.h"
#include "core/memory_host.h"
#include "core/uart_init_code.h"
#include "res/resource.h"
#include "res/standard_crystals.h"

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

// Ours and the baseline take turns in batches inside one benchmark, each batch timed on its
// own, so that both meet the same moment of a shared machine; the counters carry each one's
// nanoseconds per call, and every repetition gives one pair.
template <typename Ours, typename Baseline>
void Paired(benchmark::State& state, Ours ours, Baseline baseline) {
  using Clock = std::chrono::steady_clock;
  constexpr int kBatch = 64;
  Clock::duration oursTime{};
  Clock::duration baselineTime{};
  std::size_t i = 0;
  bool oursFirst = true;
  for (auto _ : state) {
    const auto batch = [&i](auto& call) {
      const auto start = Clock::now();
      for (int k = 0; k < kBatch; ++k) call(i + static_cast<std::size_t>(k));
      return Clock::now() - start;
    };
    // Alternating which goes first cancels what the first leaves in the caches for the second.
    if (oursFirst) {
      oursTime += batch(ours);
      baselineTime += batch(baseline);
    } else {
      baselineTime += batch(baseline);
      oursTime += batch(ours);
    }
    oursFirst = !oursFirst;
    i += kBatch;
  }
  const double calls = static_cast<double>(state.iterations()) * kBatch;
  state.counters["ours_ns"] = std::chrono::duration<double, std::nano>(oursTime).count() / calls;
  state.counters["baseline_ns"] =
      std::chrono::duration<double, std::nano>(baselineTime).count() / calls;
}

void BM_FormatReal_vs_ToChars(benchmark::State& state) {
  const int digits = static_cast<int>(state.range(0));
  const auto& values = MixedValues();
  Paired(
      state,
      [&](std::size_t i) { benchmark::DoNotOptimize(FormatReal(values[i % values.size()], digits)); },
      [&](std::size_t i) {
        std::array<char, 32> buffer{};
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                          values[i % values.size()], std::chars_format::general,
                                          digits);
        benchmark::DoNotOptimize(std::string(buffer.data(), result.ptr));
      });
}

void BM_ParseReal_vs_FromChars(benchmark::State& state) {
  const auto& texts = MixedTexts();
  Paired(
      state,
      [&](std::size_t i) { benchmark::DoNotOptimize(ParseReal(texts[i % texts.size()])); },
      [&](std::size_t i) {
        const std::string& text = texts[i % texts.size()];
        double value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        benchmark::DoNotOptimize(value);
      });
}

void BM_SolveCycle(benchmark::State& state) {
  MemoryHost host;
  host.boxes = {{res::IDC_CRYSTAL, "20000000"}, {res::IDC_CLKDIV, "1"}, {res::IDC_BRG, "1"},
                {res::IDC_BAUD, "9600"},        {res::IDC_CODE, ""}};
  Calculator calculator(host);
  const std::string count = "1";
  for (auto _ : state) {
    host.boxes[res::IDC_BRG] = count;  // the count changes every cycle, as a user's would
    calculator.RunCommand(res::IDC_SOLVE_BRG);
    benchmark::DoNotOptimize(host.boxes[res::IDC_BRG].data());
  }
}

void BM_Generate(benchmark::State& state) {
  UartSettings settings{20000000, 1, 130.2083F, 9600};
  for (auto _ : state) benchmark::DoNotOptimize(GenerateUartInitCode(settings));
}

// The table as the windows make it for a crystal, with the budget's verdict for every setting
// against the same table without a tolerance or an other end's error.
void BM_TableWithBudget_vs_Without(benchmark::State& state) {
  const LinkBudget budget{*ParseFrame("9E1"), 100, 1.5};
  const double crystals[] = {20000000, 11059200, 18432000, 7372800};
  Paired(
      state,
      [&](std::size_t i) {
        benchmark::DoNotOptimize(BaudTable(crystals[i % 4], kCommonBaudRates, kClockDividers, budget));
      },
      [&](std::size_t i) { benchmark::DoNotOptimize(BaudTable(crystals[i % 4], kCommonBaudRates)); });
}

// The crystal planner for eight rates over every standard crystal from 1 to 50 MHz under a
// budget, against rating the same settings as bit-rate tables, one a crystal; and the planner
// with its exact frequencies against its ranking alone.
const PlanRequest& EightRates() {
  static const PlanRequest request = [] {
    PlanRequest r;
    r.bauds = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
    r.budget = LinkBudget{*ParseFrame("9E1"), 100, 1.5};
    return r;
  }();
  return request;
}

void BM_Plan_vs_Tables(benchmark::State& state) {
  const PlanRequest& request = EightRates();
  Paired(
      state, [&](std::size_t) { benchmark::DoNotOptimize(PlanCrystals(request)); },
      [&](std::size_t) {
        for (const double hz : res::kStandardCrystals) {
          if (hz >= request.fromHz && hz <= request.toHz) {
            benchmark::DoNotOptimize(BaudTable(hz, request.bauds, kClockDividers, request.budget));
          }
        }
      });
}

void BM_PlanWithExact_vs_Ranking(benchmark::State& state) {
  const PlanRequest& request = EightRates();
  Paired(
      state, [&](std::size_t) { benchmark::DoNotOptimize(PlanCrystals(request)); },
      [&](std::size_t) { benchmark::DoNotOptimize(RankCrystals(request)); });
}

// A budget text typed in the frame's window against the same text typed in the table's, each
// window then showing the budget: the ppm alternates so that every turn is worked out afresh.
void BM_FramePicture_vs_Table(benchmark::State& state) {
  SharedLink frameBudget;
  frameBudget.Set({"9O2", "100", "1.5"});
  SharedLink tableBudget = frameBudget;
  FrameTimingView frame(RateQuality(20000000, 1, 115200), {&frameBudget});
  BaudTableView table(20000000, {&tableBudget});
  const std::size_t ppm = static_cast<std::size_t>(BudgetInput::kCrystalPpm);
  const char* texts[] = {"100", "101"};
  Paired(
      state,
      [&](std::size_t i) {
        frame.SetInputText(ppm, texts[i % 2]);
        benchmark::DoNotOptimize(frame.drawing());
      },
      [&](std::size_t i) {
        table.SetInputText(ppm, texts[i % 2]);
        benchmark::DoNotOptimize(table.lists().data());
      });
}

BENCHMARK(BM_FormatReal_vs_ToChars)->Arg(15)->Arg(6);
BENCHMARK(BM_FramePicture_vs_Table);
BENCHMARK(BM_Plan_vs_Tables);
BENCHMARK(BM_PlanWithExact_vs_Ranking);
BENCHMARK(BM_TableWithBudget_vs_Without);
BENCHMARK(BM_ParseReal_vs_FromChars);
BENCHMARK(BM_SolveCycle);
BENCHMARK(BM_Generate);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  tolmira::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n");
  bool met = reporter.PrintRatio("FormatReal(15) / to_chars(15)", "BM_FormatReal_vs_ToChars/15", 1.5);
  met = reporter.PrintRatio("FormatReal(6) / to_chars(6)", "BM_FormatReal_vs_ToChars/6", 1.5) && met;
  met = reporter.PrintRatio("ParseReal / from_chars", "BM_ParseReal_vs_FromChars", 1.5) && met;
  met = reporter.PrintRatio("table with a budget / without", "BM_TableWithBudget_vs_Without", 1.5) && met;
  met = reporter.PrintRatio("crystal plan / the same settings as tables", "BM_Plan_vs_Tables", 1.3) && met;
  met = reporter.PrintRatio("crystal plan / its ranking alone", "BM_PlanWithExact_vs_Ranking", 1.1) && met;
  met = reporter.PrintRatio("frame picture (9O2) / the table's view", "BM_FramePicture_vs_Table", 2.0) && met;
  met = reporter.PrintLimit("solve cycle", "BM_SolveCycle", 2000) && met;
  met = reporter.PrintLimit("GenerateUartInitCode", "BM_Generate", 1000) && met;
  benchmark::Shutdown();
  std::printf("core: %s\n", met ? "every goal met" : "a goal MISSED");
  return 0;
}
