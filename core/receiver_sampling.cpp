/*
 * Looks a sampling scheme up in a constant table and builds from its row two bit-rate limits, kept
 * as unreduced whole fractions.
 */
#include "core/receiver_sampling.h"

#include <algorithm>
#include <iterator>

namespace tolmira {
namespace {


}  // namespace

std::span<const SamplingInfo> Samplings() { return kSamplings; }

// Every Sampling value needs its row in kSamplings, as the search result is dereferenced directly.
const SamplingInfo& InfoOf(Sampling sampling) {
  return *std::find_if(std::begin(kSamplings), std::end(kSamplings),
                       [&](const SamplingInfo& i) { return i.sampling == sampling; });
}

std::optional<Sampling> SamplingNamed(std::string_view name) {
  for (const SamplingInfo& info : kSamplings) {
    if (info.name == name) return info.sampling;
  }
  return std::nullopt;
}

RatioLimit SlowestLimit(int bits, Sampling sampling) {
  const SamplingInfo& s = InfoOf(sampling);
  const auto d = static_cast<std::uint64_t>(bits);
  const auto clocks = static_cast<std::uint64_t>(s.clocks);
  // For 16x3 and 8 bits: 9 x 16 = 144 over 15 + 128 + 8 = 151, about 95.36 %.
  return {(d + 1) * clocks, clocks - 1 + d * clocks + static_cast<std::uint64_t>(s.first)};
}

RatioLimit FastestLimit(int bits, Sampling sampling) {
  const SamplingInfo& s = InfoOf(sampling);
  const auto d = static_cast<std::uint64_t>(bits);
  const auto clocks = static_cast<std::uint64_t>(s.clocks);
  // For 16x3 and 8 bits: 160 over 144 + 9 = 153, about 104.58 %.
  return {(d + 2) * clocks, (d + 1) * clocks + static_cast<std::uint64_t>(s.middle)};
}

}  // namespace tolmira
