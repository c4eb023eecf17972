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
// other end's off by up to ± its own percent from the wanted rate. Each end receives with its own
// clock, so the sender-to-receiver ratio is checked both ways, for every sign of both
// tolerances; the link works when every ratio lies in [Rslow, Rfast], and the margin is how far
// the worst one stays inside, in percent (negative when it lies outside).
//   8N1, our error 0: works against an other end off by ±4.37 % and no more.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// The ratios of incoming to own bit rate that a receiver still reads, for D bits.
double SlowestRatio(int bits);
double FastestRatio(int bits);

// The tolerances a budget accepts; beyond them no receiver reads a frame anyway.
inline constexpr double kMaxCrystalPpm = 100000;     // 10 %
inline constexpr double kMaxPeerErrorPercent = 20;

struct LinkBudget {
  Frame frame;
  double crystalPpm = 0;        // ± our crystal's tolerance, in parts per million; 0 to kMaxCrystalPpm
  double peerErrorPercent = 0;  // ± the other end's error, in percent; 0 to kMaxPeerErrorPercent
};

// Whether a budget gives a tolerance or an other end's error: without either, settings are
// rated by their error alone, whatever the frame.
bool BudgetGiven(const LinkBudget& budget);

struct LinkVerdict {
  bool works = false;
  double marginPercent = 0;  // how far the worst ratio stays inside the receiver's range
};

// The link's four worst cases: the ratio of the sender's bit rate to the receiver's, for each way
// the frame goes, at whichever ends of both tolerances make it fastest and slowest. Every verdict
// on a link (JudgeLink, the frame's picture) is made from these.
struct WorstCases {
  double weFast, weSlow;      // we send
  double theyFast, theySlow;  // they send
};
WorstCases WorstCasesOf(double errorPercent, const LinkBudget& budget);

// The verdict for our bit rate off by `errorPercent` from the wanted one.
LinkVerdict JudgeLink(double errorPercent, const LinkBudget& budget);

}  // namespace tolmira
