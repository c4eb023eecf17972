/*
 * Supplies the wording and number forms that the reports share, so that a figure reads the same
 * wherever it appears. QuantityText is the base for the sentences about budgets and far ends,
 * while CsvLine and AlignedLines turn finished cells into lines. Nothing here keeps state between
 * calls.
 */
#include "cli/report_words.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "core/cell_words.h"
#include "core/number_writing.h"

namespace tolmira::cli {

// The report's words are whole character arrays, so each view of one ends in its NUL.
const char* RatingWord(Rating rating) { return kReportWords.RatingWord(rating).data(); }
const char* YesNo(bool yes) { return (yes ? kReportWords.yes : kReportWords.no).data(); }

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
    // The field a"b comes out as "a""b"; a field without special characters was copied bare above,
    // and an empty one leaves nothing between its commas.
    for (const char ch : field) text += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    text += '"';
  }
  return text + "\r\n";
}

std::string QuantityText(double value) {
  const double magnitude = std::fabs(value);
  // Zero stays with the fixed form below. The limits keep that form short enough for the
  // 64-character buffer, which is why the conversion's error code is not consulted, and keep the
  // cast to float within range.
  if (!std::isfinite(value) || magnitude >= 1e15 || (value != 0.0 && magnitude < 1e-4)) {
    return FormatReal(value, 15);
  }
  std::array<char, 64> buffer{};
  // A float 0.1 widened to double is 0.10000000149011612; it survives the round trip through float
  // and prints as "0.1". The double 0.1 does not survive it, so it is printed from the double,
  // also as "0.1".
  const auto single = static_cast<float>(value);
  // A widened single (every bit rate is one) reads plainest in its own shortest form.
  const auto result =
      static_cast<double>(single) == value
          ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), single, std::chars_format::fixed)
          : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
  return {buffer.data(), result.ptr};
}

std::vector<std::string> AlignedLines(const std::vector<std::vector<std::string>>& rows,
                                      std::span<const CellAlignment> alignments) {
  std::vector<std::size_t> width;
  for (const auto& cells : rows) {
    // Rows may differ in length; the widths grow to the longest row. They count bytes, which equal
    // characters for ASCII cells.
    if (width.size() < cells.size()) width.resize(cells.size(), 0);
    for (std::size_t c = 0; c < cells.size(); ++c) width[c] = std::max(width[c], cells[c].size());
  }
  std::vector<std::string> lines;
  for (const auto& cells : rows) {
    std::string line;
    for (std::size_t c = 0; c < cells.size(); ++c) {
      const std::size_t pad = width[c] - cells[c].size();
      if (c < alignments.size() && alignments[c] == CellAlignment::kRight) {
        // A "9600" in a later column 6 wide gets 2 blanks of padding and 2 of gap. A right-aligned
        // first column has no gap, whereas a left-aligned one is always indented by two.
        line += std::string(pad + (c == 0 ? 0 : 2), ' ') + cells[c];
      } else {
        line += "  " + cells[c] + std::string(pad, ' ');
      }
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::string BudgetText(const LinkBudget& budget) {
  const FarEnd& peer = budget.peer;
  std::string text = FrameName(budget.frame) + " against ";
  // A named chip is described by its ppm tolerance; otherwise the far end's error is given in
  // percent.
  text += peer.chip ? "a " + std::string(InfoOf(*peer.chip).name) + " at ±" + QuantityText(peer.chipPpm) + " ppm"
                    : "±" + QuantityText(budget.peerErrorPercent) + " % at the other end";
  // The sampling is mentioned only when it differs from 16x3.
  if (peer.sampling != Sampling::k16x3) text += " sampling " + std::string(InfoOf(peer.sampling).name);
  return text + ", crystal ±" + QuantityText(budget.crystalPpm) + " ppm";
}

std::string FarEndRateWords(const std::optional<ChipRate>& made, const LinkBudget& budget, double wantedBaud) {
  if (!budget.peer.chip) return {};
  const std::string chip(InfoOf(*budget.peer.chip).name);
  // The chip exists but has no rate to offer, which is told apart from having no chip at all,
  // where the result is empty.
  if (!made) return chip + " makes no rate for " + QuantityText(wantedBaud) + " bit/s";
  return chip + " makes " + FormatFixed(made->rate.Value(), 2) + " bit/s" + (made->nominal ? " (nominal)" : "");
}

}  // namespace tolmira::cli
