// The frame's timing for an arbitrary setting and budget texts: the setting as the calculator's
// record and as a table's row, the budget through the windows' reader, then the bands, their
// texts, the drawing list and its SVG, and the window's view over the same texts.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/baud_table.h"
#include "core/drawing.h"
#include "core/frame_timing.h"
#include "core/frame_timing_view.h"
#include "core/link_budget_input.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

using namespace tolmira;
using fuzz::Take;

void CheckFrame(const BaudQuality& quality, const BudgetTexts& texts) {
  const BudgetReading reading = ReadBudget(texts);
  if (reading.budget) {
    const std::optional<FrameTiming> timing = TimeFrame(quality, *reading.budget);
    FUZZ_CHECK(timing.has_value() == (quality.reach == Reach::kReachable));
    if (timing) {
      FUZZ_CHECK(timing->bands.size() == 4);
      // Sampled: the start bit, the data and parity bits, the (first) stop bit; named: every bit.
      const std::size_t bits = static_cast<std::size_t>(BitsToLastSample(reading.budget->frame)) + 2;
      FUZZ_CHECK(timing->bitNames.size() == bits + static_cast<std::size_t>(reading.budget->frame.stopBits) - 1);
      double least = timing->bands.front().marginPercent;
      bool all = true;
      for (const FrameBand& band : timing->bands) {
        FUZZ_CHECK(band.samples.size() == 3 * bits);
        FUZZ_CHECK(!BandText(*timing, band).empty());
        FUZZ_CHECK(!band.firstOutside || *band.firstOutside < band.samples.size());
        least = std::min(least, band.marginPercent);
        all = all && band.works;
      }
      FUZZ_CHECK(timing->marginPercent == least);
      FUZZ_CHECK(timing->works == all);
      const Drawing drawing = DrawFrameTiming(*timing);
      const std::string svg = DrawingSvg(drawing);
      FUZZ_CHECK(svg.find("<svg") != std::string::npos);
      FUZZ_CHECK(svg.size() >= 7 && svg.compare(svg.size() - 7, 7, "</svg>\n") == 0);
      // Every figure of the picture is a number.
      FUZZ_CHECK(svg.find("nan") == std::string::npos && svg.find("inf") == std::string::npos);
    }
  }
  SharedLink shared;
  shared.Set(texts);
  const FrameTimingView view(quality, {&shared});
  // The setting drawn, or why nothing is; and the times under the picture wherever it is drawn.
  FUZZ_CHECK(view.labels().size() == 2 && !view.labels()[0].text.empty());
  FUZZ_CHECK(view.labels()[1].text.empty() == !view.timing().has_value());
  FUZZ_CHECK(view.stale() == !reading.budget.has_value());
  FUZZ_CHECK(shared.texts() == texts);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A crystal, a divider, a wanted rate and a count, then the three budget texts apart by NUL.
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const auto crystal = Take<double>(input);
  const auto divider = Take<std::int32_t>(input);
  const auto baud = Take<float>(input);
  const auto count = Take<float>(input);
  BudgetTexts texts;
  for (std::string& text : texts) {
    const std::size_t end = input.find('\0');
    text = std::string(input.substr(0, std::min<std::size_t>(end, 64)));
    input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
  }
  // The record's own count, and the count the table solves for the rate.
  CheckFrame(RecordQuality({crystal, divider, count, baud}), texts);
  CheckFrame(RateQuality(crystal, divider, static_cast<double>(baud)), texts);
  return 0;
}
