#include "cli/json.h"

#include <array>
#include <charconv>
#include <cmath>

#include "res/version.h"

namespace tolmira::cli {

std::string JsonNumber(double value) {
  if (!std::isfinite(value)) return "null";
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return {buffer.data(), result.ptr};
}

std::string JsonHead() {
  return "{\"version\": " + JsonString(res::kVersion) + ", \"formatVersion\": 2";
}

std::string JsonBudget(const LinkBudget& budget) {
  return "\"frame\": " + JsonString(FrameName(budget.frame)) + ", \"crystalPpm\": " +
         JsonNumber(budget.crystalPpm) + ", \"peerErrorPercent\": " + JsonNumber(budget.peerErrorPercent);
}

std::string JsonVerdict(bool works, double marginPercent, bool reached) {
  return "\"marginPercent\": " + (reached ? JsonNumber(marginPercent) : std::string("null")) +
         ", \"linkWorks\": " + (works ? "true" : "false");
}

std::string JsonVerdict(const LinkVerdict& verdict, bool reached) {
  return JsonVerdict(verdict.works, verdict.marginPercent, reached);
}

}  // namespace tolmira::cli
