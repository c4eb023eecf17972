#include "core/frame_timing.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string_view>

#include "core/baud_table_text.h"
#include "core/number_writing.h"
#include "core/protocol_times.h"
#include "core/text_arguments.h"
#include "res/frame_texts.h"

namespace tolmira {
namespace {

// The picture's measures, in logical units.
constexpr double kBitWidth = 64;
constexpr double kLeft = 24;
constexpr double kBandHeight = 126;
constexpr double kTop = 8;
constexpr double kTimesHeight = 24;  // the line of times under the bands
constexpr double kMarksBottom = 98;  // of a band's deciding samples' marks, from its top
// Its texts' heights: every label as high as the dialog's text where the picture is drawn at its
// readable size (ReadableSize), the bands' titles a little higher.
constexpr double kLabelText = 12;
constexpr double kTitleText = 14;

std::string Percent(double value) { return FormatSignedPercent(value) + " %"; }

std::vector<std::string> BitNames(const Frame& frame) {
  std::vector<std::string> names{res::kFrameStartBit};
  for (int d = 0; d < frame.dataBits; ++d) names.push_back(WithArgument(res::kFrameDataBit, FormatInteger(d)));
  if (frame.parity != Parity::kNone) names.emplace_back(res::kFrameParityBit);
  for (int s = 0; s < frame.stopBits; ++s) names.emplace_back(res::kFrameStopBit);
  return names;
}

const char* CaseName(const FrameBand& band) {
  if (band.direction == FrameDirection::kWeSend) return band.senderFast ? res::kFrameWeSendFast : res::kFrameWeSendSlow;
  return band.senderFast ? res::kFrameTheySendFast : res::kFrameTheySendSlow;
}

// The band of one worst case: its samples, each's spare, the first deciding one outside. Its
// samples drift the way the ratio makes them: late where the incoming rate is the faster (a
// sender at exactly the receiver's rate as the band's case has it), else early; its margin is
// towards the edge they drift to. A budget's fast case may still be slower than the receiver
// (our rate 2 % low against an exact other end), and then its samples run early. The receiver
// is the far end's where we send, with its own clocks a bit and samples.
FrameBand Band(FrameDirection direction, bool senderFast, const LinkRatios& ratios, const LinkBudget& budget) {
  const bool weSend = direction == FrameDirection::kWeSend;
  const LinkCase which = weSend ? (senderFast ? LinkCase::kWeFast : LinkCase::kWeSlow)
                                : (senderFast ? LinkCase::kTheyFast : LinkCase::kTheySlow);
  const SamplingInfo& receiver = InfoOf(weSend ? budget.peer.sampling : Sampling::k16x3);
  const RatioMargin margin = CaseMargin(ratios, which, budget);
  FrameBand band;
  band.direction = direction;
  band.senderFast = senderFast;
  band.ratio = ratios.Of(which);
  band.late = margin.below;
  band.marginPercent = MarginValue(ratios, margin) * 100;
  band.works = CompareMargin(ratios, margin, 0) >= 0;
  band.clocks = receiver.clocks;
  const int bits = BitsToLastSample(budget.frame);
  const int late = band.late ? 1 : 0;  // the detection a clock late where the samples run late
  const int decidingIndex = band.late ? receiver.middle : receiver.first;
  const bool voting = receiver.first != receiver.middle;
  const auto clocks = static_cast<std::uint64_t>(receiver.clocks);
  for (int bit = 0; bit <= bits + 1; ++bit) {
    for (int index = voting ? receiver.first : receiver.middle; index <= (voting ? receiver.first + 2 : receiver.middle);
         ++index) {
      const auto ticks = static_cast<std::uint64_t>(bit * receiver.clocks + index - 1 + late);
      FrameSample sample;
      sample.bit = bit;
      sample.index = index;
      sample.at = band.ratio * static_cast<double>(ticks) / receiver.clocks;
      // The ratio at which the sample would reach the edge it drifts towards.
      const auto edgeBit = static_cast<std::uint64_t>(band.late ? bit + 1 : bit);
      const RatioMargin spare = Measured(ratios, {which, RatioPoint{edgeBit * clocks, ticks}, band.late});
      sample.sparePercent = MarginValue(ratios, spare) * 100;
      sample.fit = CompareMargin(ratios, spare, 0) < 0                  ? SampleFit::kOutside
                   : CompareMargin(ratios, spare, kGoodMarginPercent) >= 0 ? SampleFit::kGood
                                                                         : SampleFit::kMarginal;
      sample.deciding = index == decidingIndex;
      band.samples.push_back(sample);
    }
  }
  if (!band.works) {
    for (std::size_t i = 0; i < band.samples.size(); ++i) {
      if (band.samples[i].deciding && band.samples[i].fit == SampleFit::kOutside) {
        band.firstOutside = i;
        break;
      }
    }
  }
  return band;
}

// "20000000 Hz，分频 1，计数 11，113636.36 bit/s（-1.36 %）"
std::string SettingText(const BaudQuality& q) {
  return WithArguments(res::kFrameSetting, {FormatReal(q.crystalHz, 15), FormatInteger(q.clockDivider),
                                            FormatInteger(q.count), FormatFixed(q.actualBaud, 2), Percent(q.errorPercent)});
}

PaintRole FitRole(SampleFit fit) {
  switch (fit) {
    case SampleFit::kGood: return PaintRole::kGood;
    case SampleFit::kMarginal: return PaintRole::kMarginal;
    default: return PaintRole::kBad;
  }
}

}  // namespace

std::optional<FrameTiming> TimeFrame(const BaudQuality& setting, const LinkBudget& budget) {
  if (setting.reach != Reach::kReachable) return std::nullopt;
  FrameTiming timing;
  timing.quality = setting;
  timing.budget = budget;
  timing.bitNames = BitNames(budget.frame);
  const LinkVerdict verdict = JudgeLink(setting, budget);
  if (!verdict.ratios) return std::nullopt;
  // The link budget's own cases, so that the least of the bands' margins is the link's.
  timing.bands = {Band(FrameDirection::kWeSend, true, *verdict.ratios, budget),
                  Band(FrameDirection::kWeSend, false, *verdict.ratios, budget),
                  Band(FrameDirection::kTheySend, true, *verdict.ratios, budget),
                  Band(FrameDirection::kTheySend, false, *verdict.ratios, budget)};
  timing.marginPercent = verdict.marginPercent;
  timing.works = verdict.works;
  timing.farEndRate = verdict.farEndRate;
  return timing;
}

std::string BandText(const FrameTiming& timing, const FrameBand& band) {
  if (!band.firstOutside) {
    return WithArguments(res::kFrameBandWorks, {CaseName(band), FormatMarginPercent(band.marginPercent)});
  }
  const FrameSample& outside = band.samples[*band.firstOutside];
  return WithArguments(res::kFrameBandFails,
                       {CaseName(band), FormatMarginPercent(band.marginPercent).substr(1),
                        timing.bitNames[static_cast<std::size_t>(outside.bit)],
                        FormatInteger(outside.index), band.late ? res::kFrameLate : res::kFrameEarly,
                        FormatFixed(-outside.sparePercent, 2)});
}

Drawing DrawFrameTiming(const FrameTiming& timing) {
  Drawing d;
  const auto bits = static_cast<double>(timing.bitNames.size());
  // Half a bit more on the right, for the last samples of a fast sender, which run past the stop bit.
  d.width = 2 * kLeft + (bits + 0.5) * kBitWidth;
  d.height = kTop + kBandHeight * static_cast<double>(timing.bands.size());
  d.title = WithArguments(res::kFrameTitle, {FrameName(timing.budget.frame), SettingText(timing.quality)});
  d.Rect(0, 0, d.width, d.height, PaintRole::kWindow);
  double top = kTop;
  for (const FrameBand& band : timing.bands) {
    const std::string text = BandText(timing, band);
    d.parts.push_back(text);
    d.Text(kLeft, top + 16, text, band.works ? PaintRole::kText : PaintRole::kBad, kTitleText);
    const double high = top + 28;
    const double low = top + 48;
    const auto x = [&](double bitTime) { return kLeft + bitTime * kBitWidth; };
    // The sender's bits as it puts them on the wire: the start bit low, the stop bits high, the
    // data and parity bits either way; a faint line at every edge.
    for (std::size_t b = 0; b < timing.bitNames.size(); ++b) {
      const double left = x(static_cast<double>(b));
      const double right = x(static_cast<double>(b + 1));
      d.Line(left, high - 4, left, top + kMarksBottom, PaintRole::kFaint);
      const std::string& name = timing.bitNames[b];
      const double middle = (high + low) / 2;
      const bool stop = name == res::kFrameStopBit;
      if (b == 0) {
        // The line idles high; the start bit pulls it low, then the first data bit may go either way.
        d.Polyline({{left - 16, high}, {left, high}, {left, low}, {right - 4, low}, {right, middle}}, PaintRole::kText, 1.5);
      } else if (stop) {
        const bool fromData = timing.bitNames[b - 1] != res::kFrameStopBit;
        d.Polyline({{left, fromData ? middle : high}, {left + (fromData ? 4 : 0), high}, {right, high}}, PaintRole::kText, 1.5);
      } else {
        // A data or parity bit, either level: a cell between the two, its ends crossing.
        d.Polyline({{left, middle}, {left + 4, high}, {right - 4, high}, {right, middle}}, PaintRole::kText, 1.5);
        d.Polyline({{left, middle}, {left + 4, low}, {right - 4, low}, {right, middle}}, PaintRole::kText, 1.5);
      }
      d.Text((left + right) / 2, top + 66, name, PaintRole::kText, kLabelText, DrawShape::Anchor::kMiddle);
    }
    d.Line(x(bits), high - 4, x(bits), top + kMarksBottom, PaintRole::kFaint);
    // Where the receiver finds the start bit: at once, or a sixteenth of its bit later.
    const double detected = x(band.late ? band.ratio / band.clocks : 0);
    d.Line(detected, low, detected, top + kMarksBottom, PaintRole::kText, 1);
    // Beside its line, among the samples' marks: the row below is the marks' names (超出).
    d.Text(detected + 3, top + 90, res::kFrameDetection, PaintRole::kText, kLabelText);
    for (std::size_t i = 0; i < band.samples.size(); ++i) {
      const FrameSample& sample = band.samples[i];
      const double at = x(sample.at);
      const PaintRole role = FitRole(sample.fit);
      if (band.firstOutside == i) {
        // A bar under it (clear of its neighbours' marks) and its name, at the picture's edge for a
        // sample so far off that it lies beyond it.
        const double marked = std::clamp(at, kLeft, d.width - kLeft);
        d.Rect(marked - 6, top + kMarksBottom + 2, 12, 8, PaintRole::kBad);
        d.Text(marked, top + kMarksBottom + 24, res::kFrameOutside, PaintRole::kBad, kLabelText, DrawShape::Anchor::kMiddle);
      }
      d.Line(at, top + 72, at, top + kMarksBottom - (sample.deciding ? 0 : 6), role, sample.deciding ? 2.5 : 1.5);
    }
    top += kBandHeight;
  }
  // The times a protocol needs, under the bands, so that a picture pasted elsewhere keeps them.
  const std::string times = FrameTimesText(timing);
  if (!times.empty()) {
    d.Text(kLeft, top + 16, times, PaintRole::kText, kLabelText);
    d.height += kTimesHeight;
    top += kTimesHeight;
  }
  // A bridge at the far end: the rate it really makes, which the bands are judged against.
  if (timing.budget.peer.chip && timing.farEndRate) {
    const std::string farEnd = FarEndRateText(timing.farEndRate, timing.budget);
    d.parts.push_back(farEnd);
    d.Text(kLeft, top + 16, farEnd, PaintRole::kText, kLabelText);
    d.height += kTimesHeight;
  }
  return d;
}

Drawing DrawFrameSheet(const FrameTiming& timing) {
  constexpr double kHeading = 66;  // the title, the budget and the legend
  const Drawing picture = DrawFrameTiming(timing);
  Drawing d;
  d.width = picture.width;
  d.height = picture.height + kHeading;
  d.title = picture.title;
  d.parts = picture.parts;
  d.Rect(0, 0, d.width, kHeading, PaintRole::kWindow);
  d.Text(kLeft, 20, picture.title, PaintRole::kText, kTitleText);
  const FarEnd& peer = timing.budget.peer;
  std::string budget =
      peer.chip ? WithArguments(res::kFrameSheetBridgeBudget, {std::string(InfoOf(*peer.chip).label),
                                                               FormatReal(peer.chipPpm, 15),
                                                               FormatReal(timing.budget.crystalPpm, 15)})
                : WithArguments(res::kFrameSheetBudget, {FormatReal(timing.budget.peerErrorPercent, 15),
                                                         FormatReal(timing.budget.crystalPpm, 15)});
  if (peer.sampling != Sampling::k16x3) budget += WithArgument(res::kFrameSheetSampling, InfoOf(peer.sampling).name);
  d.Text(kLeft, 40, budget, PaintRole::kText, kLabelText);
  // A sample's mark in each colour and its words, spaced by the words' width (all full-width
  // characters, each as wide as the text is high).
  double x = kLeft;
  const auto legend = [&](PaintRole role, std::string_view words) {
    d.Line(x + 4, 50, x + 4, 60, role, 2.5);
    d.Text(x + 12, 60, std::string(words), PaintRole::kText, kLabelText);
    x += 12 + kLabelText * static_cast<double>(words.size()) / 3 + 18;
  };
  legend(PaintRole::kGood, res::kFrameLegendGood);
  legend(PaintRole::kMarginal, res::kFrameLegendMarginal);
  legend(PaintRole::kBad, res::kFrameLegendBad);
  d.Line(x, 50, x, 60, PaintRole::kText, 2.5);
  d.Text(x + 6, 60, res::kFrameLegendDeciding, PaintRole::kText, kLabelText);
  for (DrawShape shape : picture.shapes) {
    for (DrawPoint& point : shape.points) point.y += kHeading;
    d.shapes.push_back(std::move(shape));
  }
  return d;
}

std::string FrameTimesText(const FrameTiming& timing) {
  const std::optional<ProtocolTimes> times = TimesOf(timing.quality, timing.budget.frame);
  if (!times) return {};
  return WithArguments(res::kFrameTimes, {FormatFixed(times->characterMicroseconds, 2), FormatInteger(times->characterBits),
                                          FormatFixed(times->modbusT15Microseconds, 2),
                                          FormatFixed(times->modbusT35Microseconds, 2)});
}

}  // namespace tolmira
