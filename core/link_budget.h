// Whether a serial link works: what a receiver that samples each bit 16 times tolerates, and our
// bit rate's error (with the crystal's tolerance) against the other end's, in both directions.
//
// The receiver: 16 samples a bit (S), a majority vote over samples SF = 8 to SF + 2 in the middle
// of each bit, the start bit found on the first low sample. With D the bits after the start bit
// up to the last data or parity bit, the incoming bit rate may be at most Rfast and at least
// Rslow times the receiver's own, as the asynchronous receivers of common 8-bit microcontrollers
// are specified in their data sheets:
//   Rslow = (D + 1) S / (S - 1 + D S + SF)        Rfast = (D + 2) S / ((D + 1) S + SM), SM = 9
//   D = 8 (8N1): 95.36 % to 104.58 %;  D = 10 (9E1): 96.17 % to 103.78 %
//
// The budget: our real bit rate (from the register value) off by up to ± the crystal's ppm, the
// other end's off by up to ± its own percent from the wanted rate, or, where it is a USB-serial
// bridge, at the rate the bridge makes for it off by ± the bridge's ppm. Each end receives with
// its own clock, so the sender-to-receiver ratio is checked both ways, for every sign of both
// tolerances, against the receiving end's limits (the far end's receiver may sample otherwise,
// core/receiver_sampling.h); the link works when every ratio lies within them, and the margin is
// how far the worst one stays inside, in percent (negative when it lies outside). Every such
// decision is exact (core/link_ratios.h).
//   8N1, our error 0: works against an other end off by ±4.37 % and no more.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/link_ratios.h"
#include "core/peer_chips.h"
#include "core/receiver_sampling.h"
#include "core/typed_decimal.h"

namespace tolmira {

enum class Parity { kNone, kEven, kOdd };

struct Frame {
  int dataBits = 8;  // 7, 8 or 9
  Parity parity = Parity::kNone;
  int stopBits = 1;  // 1 or 2
};

// The data bits and stop bits a frame may have, the common 8 first.
inline constexpr int kDataBitChoices[] = {8, 7, 9};
inline constexpr int kStopBitChoices[] = {1, 2};

// "8N1", "7E1", "9O2": data bits, N/E/O (either case), stop bits; nothing for any other text.
std::optional<Frame> ParseFrame(std::string_view text);
// Every frame ParseFrame reads, 8N1 first: 8N1 8N2 8E1 ... 9O2.
std::vector<Frame> EveryFrame();
std::string FrameName(const Frame& frame);

// The bits after the start bit up to the last data or parity bit (D above).
int BitsToLastSample(const Frame& frame);

// The ratios of incoming to own bit rate that our receiver still reads, for D bits.
double SlowestRatio(int bits);
double FastestRatio(int bits);

// The tolerances a budget accepts; beyond them no receiver reads a frame anyway.
inline constexpr double kMaxCrystalPpm = 100000;     // 10 %
inline constexpr double kMaxPeerErrorPercent = 20;

// The other end: any device off by up to ± its error, or a USB-serial bridge at the rate its
// divisor rule makes, off by ± its own clock's ppm; and how its receiver samples.
struct FarEnd {
  std::optional<PeerChip> chip;
  double chipPpm = 0;  // 0 to kMaxCrystalPpm
  TypedDecimal typedChipPpm;
  Sampling sampling = Sampling::k16x3;
};

struct LinkBudget {
  LinkBudget() = default;
  LinkBudget(Frame withFrame, double ppm = 0, double errorPercent = 0)
      : frame(withFrame), crystalPpm(ppm), peerErrorPercent(errorPercent) {}

  Frame frame;
  double crystalPpm = 0;        // ± our crystal's tolerance, in parts per million; 0 to kMaxCrystalPpm
  double peerErrorPercent = 0;  // ± the other end's error, in percent; 0 to kMaxPeerErrorPercent (no chip)
  FarEnd peer;
  // The tolerances as typed, exactly (core/typed_decimal.h).
  TypedDecimal typedCrystalPpm;
  TypedDecimal typedPeerError;
};

// Whether a budget says anything about the link: a tolerance, an error, a bridge or a receiver
// other than ours. Without one, settings are rated by their error alone, whatever the frame.
bool BudgetGiven(const LinkBudget& budget);

// The far end's rate for a wanted one: the wanted rate itself, or the bridge's for the nearest
// whole rate; nothing where the bridge makes none.
std::optional<ChipRate> FarEndRate(const LinkBudget& budget, double wantedBaud);

// The receiver's limits for the way a case goes: the far end's receiver where we send, ours
// where they do.
RatioLimit SlowestLimitFor(LinkCase which, const LinkBudget& budget);
RatioLimit FastestLimitFor(LinkCase which, const LinkBudget& budget);

// A case's margin: late where the sender is the faster (for a fast case, also at exactly the
// receiver's rate), and then against Rfast, else against Rslow.
RatioMargin CaseMargin(const LinkRatios& ratios, LinkCase which, const LinkBudget& budget);

struct LinkVerdict {
  bool works = false;
  double marginPercent = 0;  // how far the worst ratio stays inside the receiver's range
  bool farEndReaches = true;  // false: the far end's bridge makes no rate for the wanted one
  std::optional<ChipRate> farEndRate;  // where the far end is a bridge
  // The ratios the verdict was made from, and the least of the four cases' margins, for exact
  // comparisons between settings; empty where the setting reaches no rate.
  std::optional<LinkRatios> ratios;
  RatioMargin worst;
  RatioMargin errorSize;  // our error's size (core/link_ratios.h)
};

// The verdict from a setting's ratios: the least of the four cases' margins, exactly.
LinkVerdict JudgeRatios(const LinkRatios& ratios, const LinkBudget& budget);

// The sign of a's margin less b's, exactly; a verdict without ratios is below any with them.
int CompareVerdictMargins(const LinkVerdict& a, const LinkVerdict& b);

}  // namespace tolmira
