/*
 * Builds fragments of JSON that the commands' formatters join into one object. JsonHead leaves its
 * brace open for the caller to close, and the others give bare keys with no comma at either end. A
 * value that does not exist is written as null, so its key stays in place.
 */
#include "cli/json.h"

#include <array>
#include <charconv>
#include <cmath>

#include "res/version.h"

namespace tolmira::cli {

std::string JsonNumber(double value) {
  if (!std::isfinite(value)) return "null";
  // The shortest form of a double takes at most 24 characters, as in -2.2250738585072014e-308, so
  // the conversion fits and its error code is not read.
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return {buffer.data(), result.ptr};
}

std::string JsonHead() {
  return "{\"version\": " + JsonString(res::kVersion) + ", \"formatVersion\": 3";
}

std::string JsonBudget(const LinkBudget& budget) {
  const FarEnd& peer = budget.peer;
  // The chip's tolerance is written even where the chip is null.
  return "\"frame\": " + JsonString(FrameName(budget.frame)) + ", \"crystalPpm\": " + JsonNumber(budget.crystalPpm) +
         ", \"peerErrorPercent\": " + JsonNumber(budget.peerErrorPercent) + ", \"farEnd\": {\"chip\": " +
         (peer.chip ? JsonString(InfoOf(*peer.chip).name) : std::string("null")) + ", \"chipPpm\": " +
         JsonNumber(peer.chipPpm) + ", \"sampling\": " + JsonString(InfoOf(peer.sampling).name) + "}";
}

std::string JsonVerdict(bool works, double marginPercent, bool reached, const std::optional<ChipRate>& farEndRate) {
  // Only the margin depends on reached; linkWorks repeats works as the caller gave it.
  std::string out = "\"marginPercent\": " + (reached ? JsonNumber(marginPercent) : std::string("null")) +
                    ", \"linkWorks\": " + (works ? "true" : "false");
  out += ", \"farEndRateHz\": " + (farEndRate ? JsonNumber(farEndRate->rate.Value()) : std::string("null"));
  return out + ", \"farEndNominal\": " + (farEndRate && farEndRate->nominal ? "true" : "false");
}

// A verdict without ratios has no margin to give, so it is written as not reached.
std::string JsonVerdict(const LinkVerdict& verdict, bool reached) {
  return JsonVerdict(verdict.works, verdict.marginPercent, reached && verdict.ratios.has_value(), verdict.farEndRate);
}

}  // namespace tolmira::cli
