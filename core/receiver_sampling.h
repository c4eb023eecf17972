// How the far end's receiver samples each bit, and the ratios of incoming to own bit rate it then
// still reads, as exact fractions. With S clocks a bit, the start bit found on the first low clock,
// SF the first sample of a bit and SM its middle one, and D the bits after the start bit up to the
// last data or parity bit:
//   Rslow = (D + 1) S / (S - 1 + D S + SF)        Rfast = (D + 2) S / ((D + 1) S + SM)
//   8 clocks, samples 4 to 6, D = 8: Rslow = 72/75 = 96.00 %, Rfast = 80/77 = 103.90 %
// One sample a bit is taken at the middle sample of the three-sample window (9 of 16, 5 of 8),
// where the parts that sample once put it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tolmira {

enum class Sampling { k16x3, k8x3, k16x1, k8x1 };

struct SamplingInfo {
  Sampling sampling;
  std::string_view name;  // as tolmira-cli takes it: "16x3"
  int clocks;             // S
  int first;              // SF
  int middle;             // SM
};

inline constexpr SamplingInfo kSamplings[] = {
    {Sampling::k16x3, "16x3", 16, 8, 9},  // ours
    {Sampling::k8x3, "8x3", 8, 4, 5},
    {Sampling::k16x1, "16x1", 16, 9, 9},
    {Sampling::k8x1, "8x1", 8, 5, 5},
};
std::span<const SamplingInfo> Samplings();  // ours, 16x3, first
const SamplingInfo& InfoOf(Sampling sampling);
std::optional<Sampling> SamplingNamed(std::string_view name);

struct RatioLimit {
  std::uint64_t numerator;
  std::uint64_t denominator;
  double Value() const { return static_cast<double>(numerator) / static_cast<double>(denominator); }
};

RatioLimit SlowestLimit(int bits, Sampling sampling);
RatioLimit FastestLimit(int bits, Sampling sampling);

}  // namespace tolmira
