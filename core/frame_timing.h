// The frame on the wire and where the receiver samples it, for one setting under a link budget:
// the picture behind the link budget's margin (core/link_budget.h).
//
// The receiver counts 16 ticks (S) a bit of its own from the tick that first finds the line low,
// at most one tick after the start edge, and votes over samples SF = 8 to 10 of each bit; sample j
// of bit k (0 the start bit) is taken at tick k S + j - 1 + d after the edge, d the detection's
// lateness. Against a sender slower than itself (incoming / own = r < 1) its samples run early,
// and the first vote sample of the stop bit, found at once (d = 0), must not come before the stop
// bit begins: r ((D + 1) S + SF - 1) / S >= D + 1, which is r >= Rslow. Against a faster one they
// run late, and the middle one of the stop bit, found a tick late (d = 1), must come before it
// ends: r ((D + 1) S + SM) / S <= D + 2, which is r <= Rfast. Where we send, the far end's
// receiver samples, with its own S, SF and SM (core/receiver_sampling.h).
//
// The worst cases of the budget are four bands: each end sending to the other, with the sender's
// rate at its fastest and at its slowest against the receiver's, each with its margin, which is
// the link budget's for that case, and their least the link's.
//   8N1, our error 0, the other end ±1 %: the four bands at ratios 1/0.99 and 1/1.01 each way;
//   the fastest, 101.01 %, leaves 104.58 - 101.01 = +3.57 %
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/baud_table.h"
#include "core/drawing.h"
#include "core/link_budget.h"

namespace tolmira {

// A sample with at least the good margin to spare, with less, or outside its bit.
enum class SampleFit { kGood, kMarginal, kOutside };

struct FrameSample {
  int bit = 0;      // 0 the start bit, then the data bits, the parity bit, the stop bit
  int index = 8;    // of its bit's clocks: 8, 9 or 10 of 16 for ours
  double at = 0;    // when it is taken, in the sender's bits from the start edge
  // How far the rate's ratio could move before it would leave its bit by the edge it drifts
  // towards, in percent (the link budget's margin for the sample the limit rests on); negative
  // where it lies outside already.
  double sparePercent = 0;
  bool deciding = false;  // of the samples the receiver's limit rests on (8 when slow, 9 when fast)
  SampleFit fit = SampleFit::kGood;  // its spare, judged exactly
};

enum class FrameDirection { kWeSend, kTheySend };

struct FrameBand {
  FrameDirection direction = FrameDirection::kWeSend;
  bool senderFast = false;    // the incoming rate at its fastest against the receiver's, else slowest
  double ratio = 1;           // incoming / own
  bool late = false;          // its samples drift late (the incoming rate the faster), else early
  double marginPercent = 0;   // Rfast - ratio where they drift late, else ratio - Rslow, times 100
  bool works = false;
  int clocks = 16;            // the receiver's clocks a bit
  std::vector<FrameSample> samples;         // in time order, three for each bit up to the stop bit
  std::optional<std::size_t> firstOutside;  // the first deciding sample outside its bit, where one is
};

struct FrameTiming {
  BaudQuality quality;
  LinkBudget budget;
  std::vector<std::string> bitNames;  // "起始位", "D0" ... "D8", "校验位", "停止位" (one a bit)
  std::vector<FrameBand> bands;       // we send fast, slow; they send fast, slow
  double marginPercent = 0;           // the least of the bands': JudgeLink's
  bool works = false;
  std::optional<ChipRate> farEndRate;  // where the far end is a bridge: its rate for ours
};

// The frame's bands for a setting that reaches its bit rate; nothing for one that does not, or
// whose far end makes no rate for it.
std::optional<FrameTiming> TimeFrame(const BaudQuality& setting, const LinkBudget& budget);

// A band's text for a screen reader and the command line: its case, its margin, the first bit
// that fails.
//   "本方发送，本方偏快：余量 +3.57 %"
//   "对方发送，对方偏慢：不可行，超出 0.41 %，停止位的第 8 个采样早 0.63 %"
std::string BandText(const FrameTiming& timing, const FrameBand& band);

// The line under the picture, from the real bit rate (core/protocol_times.h):
//   "字符时间 88.00 µs（10 位）；Modbus RTU 字符间隔 t1.5 750.00 µs，帧间隔 t3.5 1750.00 µs"
std::string FrameTimesText(const FrameTiming& timing);

// The picture (帧时序): for each band its case and margin, the sender's waveform with every bit
// named, the receiver's samples coloured by how much they have to spare, the first one outside
// marked, and the times line under them; in logical units, a bit 64 wide.
Drawing DrawFrameTiming(const FrameTiming& timing);
// The same picture for a file of its own, to be read where nothing else says what it shows: a
// heading (the frame and setting, then the budget) and a legend of the marks above it.
Drawing DrawFrameSheet(const FrameTiming& timing);

}  // namespace tolmira
