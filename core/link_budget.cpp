#include "core/link_budget.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace tolmira {
namespace {

constexpr double kSamples = 16;        // S
constexpr double kFirstVoteSample = 8;  // SF
constexpr double kMiddleVoteSample = 9;  // SM

}  // namespace

std::optional<Frame> ParseFrame(std::string_view text) {
  if (text.size() != 3) return std::nullopt;
  Frame frame;
  frame.dataBits = text[0] - '0';
  if (std::ranges::find(kDataBitChoices, frame.dataBits) == std::end(kDataBitChoices)) return std::nullopt;
  switch (text[1]) {
    case 'N': case 'n': frame.parity = Parity::kNone; break;
    case 'E': case 'e': frame.parity = Parity::kEven; break;
    case 'O': case 'o': frame.parity = Parity::kOdd; break;
    default: return std::nullopt;
  }
  frame.stopBits = text[2] - '0';
  if (std::ranges::find(kStopBitChoices, frame.stopBits) == std::end(kStopBitChoices)) return std::nullopt;
  return frame;
}

std::vector<Frame> EveryFrame() {
  std::vector<Frame> frames;
  for (const int data : kDataBitChoices) {
    for (const Parity parity : {Parity::kNone, Parity::kEven, Parity::kOdd}) {
      for (const int stop : kStopBitChoices) frames.push_back({data, parity, stop});
    }
  }
  return frames;
}

std::string FrameName(const Frame& frame) {
  const char parity = frame.parity == Parity::kNone ? 'N' : frame.parity == Parity::kEven ? 'E' : 'O';
  return std::string{static_cast<char>('0' + frame.dataBits), parity, static_cast<char>('0' + frame.stopBits)};
}

int BitsToLastSample(const Frame& frame) { return frame.dataBits + (frame.parity == Parity::kNone ? 0 : 1); }

double SlowestRatio(int bits) {
  const double d = bits;
  return (d + 1) * kSamples / (kSamples - 1 + d * kSamples + kFirstVoteSample);
}

double FastestRatio(int bits) {
  const double d = bits;
  return (d + 2) * kSamples / ((d + 1) * kSamples + kMiddleVoteSample);
}

bool BudgetGiven(const LinkBudget& budget) { return budget.crystalPpm != 0 || budget.peerErrorPercent != 0; }

WorstCases WorstCasesOf(double errorPercent, const LinkBudget& budget) {
  // Both rates relative to the wanted one.
  const double ours = 1 + errorPercent / 100;
  const double crystal = budget.crystalPpm / 1e6;
  const double peer = budget.peerErrorPercent / 100;
  WorstCases worst{-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
                   -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
  for (const double c : {-crystal, crystal}) {
    for (const double p : {-peer, peer}) {
      const double sent = ours * (1 + c);
      const double theirs = 1 + p;
      worst.weFast = std::max(worst.weFast, sent / theirs);
      worst.weSlow = std::min(worst.weSlow, sent / theirs);
      worst.theyFast = std::max(worst.theyFast, theirs / sent);
      worst.theySlow = std::min(worst.theySlow, theirs / sent);
    }
  }
  return worst;
}

LinkVerdict JudgeLink(double errorPercent, const LinkBudget& budget) {
  const int bits = BitsToLastSample(budget.frame);
  const WorstCases worst = WorstCasesOf(errorPercent, budget);
  // The slowest ratio against the receiver's least, the fastest against its most: a rounded
  // subtraction keeps the order, so these are the least of every case's margins.
  const double margin = std::min(std::min(worst.weSlow, worst.theySlow) - SlowestRatio(bits),
                                 FastestRatio(bits) - std::max(worst.weFast, worst.theyFast));
  return {margin >= 0, margin * 100};
}

}  // namespace tolmira
