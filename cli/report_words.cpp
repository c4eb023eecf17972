#include "cli/report_words.h"

#include <array>
#include <charconv>
#include <cmath>

#include "core/number_writing.h"

namespace tolmira::cli {

const char* RatingWord(Rating rating) {
  switch (rating) {
    case Rating::kGood: return "good";
    case Rating::kMarginal: return "marginal";
    case Rating::kBad: return "bad";
  }
  return "bad";
}

// RFC 4180: a field with a comma, a quote or a line break is quoted, its quotes doubled.
std::string CsvLine(const std::vector<std::string>& cells) {
  std::string text;
  for (std::size_t c = 0; c < cells.size(); ++c) {
    if (c != 0) text += ',';
    const std::string& field = cells[c];
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
      text += field;
      continue;
    }
    text += '"';
    for (const char ch : field) text += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    text += '"';
  }
  return text + "\r\n";
}

std::string QuantityText(double value) {
  const double magnitude = std::fabs(value);
  if (!std::isfinite(value) || magnitude >= 1e15 || (value != 0.0 && magnitude < 1e-4)) {
    return FormatReal(value, 15);
  }
  std::array<char, 64> buffer{};
  const auto single = static_cast<float>(value);
  // A widened single (every bit rate is one) reads plainest in its own shortest form.
  const auto result =
      static_cast<double>(single) == value
          ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), single, std::chars_format::fixed)
          : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
  return {buffer.data(), result.ptr};
}

std::string BudgetText(const LinkBudget& budget) {
  return FrameName(budget.frame) + " against ±" + QuantityText(budget.peerErrorPercent) +
         " % at the other end, crystal ±" + QuantityText(budget.crystalPpm) + " ppm";
}

}  // namespace tolmira::cli
