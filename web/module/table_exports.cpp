// The module's C interface to the page's script, for the bit-rate table: the link budget's three
// inputs as UTF-8, and the table for the crystal box as JSON, every text of it the core's.
#include <span>
#include <string>
#include <vector>

#include "core/baud_table_text.h"
#include "core/json_text.h"
#include "core/link_budget_input.h"
#include "res/table_texts.h"
#include "web/module/module_state.h"

namespace tolmira::web {
namespace {

std::string budgetTexts[3] = {"8N1", "0", "0"};  // the table's frame, ppm and other-end error

std::string Quoted(const std::string& text) { return JsonString(text); }

// Every bit rate's row of the table: its cells, each cell's rating (-1 for the bit rate and the
// best divider), the tips, under `budget`.
std::string TableRowsJson(const std::vector<BaudTableRow>& rows, const Frame& frame) {
  std::string out = "[";
  for (std::size_t at = 0; at < rows.size(); at += kTableDividerCount) {
    const std::span<const BaudTableRow> settings(rows.data() + at, kTableDividerCount);
    std::string ratings = "[-1";
    std::string tips = "[\"\"";
    for (const BaudTableRow& setting : settings) {
      const std::string rating = std::to_string(static_cast<int>(setting.rating));
      ratings += "," + rating + "," + rating + "," + rating;
      tips += ",\"\",\"\"," + JsonString(TableErrorTip(setting, frame));
    }
    out += (at ? "," : "") + std::string("{\"cells\":") + JsonList(TableRowTexts(settings), Quoted) +
           ",\"ratings\":" + ratings + ",-1],\"tips\":" + tips + ",\"\"],\"tip\":" +
           JsonString(TableRowTip(settings, frame)) + "}";
  }
  return out + "]";
}

std::string ColourJson(Rating rating) {
  const CellColour colour = RatingColour(rating);
  return "[" + std::to_string(colour.red) + "," + std::to_string(colour.green) + "," +
         std::to_string(colour.blue) + "]";
}

}  // namespace
}  // namespace tolmira::web

using namespace tolmira;
using namespace tolmira::web;

// One of the table's three inputs (0 the frame, 1 the ppm, 2 the other end's error) from the
// UTF-8 room.
TOLMIRA_EXPORT(tolmira_set_budget_input) void tolmira_set_budget_input(int which, std::size_t count) {
  if (which < 0 || which > 2) return;
  budgetTexts[which] = InputBytes().substr(0, count);
}

// The bit-rate table for the crystal box's frequency, read as every command reads it, under the
// budget of the three inputs; JSON. "" where the crystal's text was rejected (its message waits,
// as after a command). Where an input is refused, the note says what it accepts and the table
// keeps the budget last read.
TOLMIRA_EXPORT(tolmira_table) const char* tolmira_table() {
  static LinkBudget lastBudget;
  Host().Forget();
  const auto crystal = TheCalculator().ReadTableCrystal();
  if (!crystal) return OutBytes({});
  const BudgetReading reading = ReadBudget(budgetTexts[0], budgetTexts[1], budgetTexts[2]);
  if (reading.budget) lastBudget = *reading.budget;
  const std::vector<BaudTableRow> rows = BaudTable(*crystal, kCommonBaudRates, kClockDividers, lastBudget);
  const std::span<const int> all;
  return OutBytes(
      "{\"caption\":" + JsonString(res::kTableCaption) + ",\"crystalLine\":" +
      JsonString(TableCrystalLine(*crystal)) + ",\"headers\":" + JsonList(TableHeaders(), Quoted) +
      ",\"rates\":" + TableRowsJson(rows, lastBudget.frame) + ",\"colours\":[" +
      ColourJson(Rating::kGood) + "," + ColourJson(Rating::kMarginal) + "," + ColourJson(Rating::kBad) +
      "],\"note\":" + JsonString(reading.budget ? std::string() : reading.message) +
      ",\"frame\":" + JsonString(FrameName(lastBudget.frame)) + ",\"copy\":" +
      JsonString(TableCopyText(rows, all, lastBudget.frame)) + "}");
}
