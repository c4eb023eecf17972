#include "cli/json.h"

#include <array>
#include <charconv>
#include <cmath>

#include "res/version.h"

namespace tolmira::cli {

std::string JsonString(std::string_view utf8) {
  std::string text = "\"";
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      text += '\\';
      text += c;
    } else if (c == '\n') {
      text += "\\n";
    } else if (c == '\r') {
      text += "\\r";
    } else if (c == '\t') {
      text += "\\t";
    } else if (byte < 0x20) {
      constexpr char kHex[] = "0123456789abcdef";
      text += "\\u00";
      text += kHex[byte >> 4];
      text += kHex[byte & 0xF];
    } else {
      text += c;
    }
  }
  return text + "\"";
}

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

std::string JsonVerdict(const LinkVerdict& verdict, bool reached) {
  return "\"marginPercent\": " + (reached ? JsonNumber(verdict.marginPercent) : std::string("null")) +
         ", \"linkWorks\": " + (verdict.works ? "true" : "false");
}

}  // namespace tolmira::cli
