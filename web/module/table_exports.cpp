// The module's C interface to the page's script, for the bit-rate table: the core's view of it
// (core/baud_table_view.h) for the crystal box, opened, then told each text typed into the link
// budget's three inputs, and handed out as JSON after each.
#include <optional>
#include <string>

#include "core/baud_table_view.h"
#include "core/json_text.h"
#include "res/table_texts.h"
#include "web/module/module_state.h"
#include "web/module/view_json.h"

namespace tolmira::web {
namespace {

std::optional<BaudTableView> view;

// The view: its heading, the inputs' texts and note, the columns, the cells, the ratings'
// colours, and what Copy gives.
std::string ViewJson(const BaudTableView& v) {
  std::string rows = "[";
  for (std::size_t r = 0; r < v.rowCount(); ++r) rows += (r ? "," : "") + CellsJson(v.row(r));
  const std::string budget = "[" + JsonString(v.budgetText(BudgetInput::kFrame)) + "," +
                             JsonString(v.budgetText(BudgetInput::kCrystalPpm)) + "," +
                             JsonString(v.budgetText(BudgetInput::kPeerError)) + "]";
  return "{\"caption\":" + JsonString(res::kTableCaption) + ",\"heading\":" + JsonString(v.heading()) +
         ",\"budget\":" + budget + ",\"note\":" + JsonString(v.note()) + ",\"columns\":" +
         ColumnsJson(v.columns()) + ",\"rows\":" + rows + "],\"colours\":" + ColoursJson() + ",\"copy\":" +
         JsonString(v.CopyText({})) + "}";
}

}  // namespace
}  // namespace tolmira::web

using namespace tolmira;
using namespace tolmira::web;

// Opens the table for the crystal box's frequency, read as every command reads it, with the
// inputs' starting texts; its JSON, or "" where the crystal's text was rejected (its message
// waits, as after a command).
TOLMIRA_EXPORT(tolmira_table_open) const char* tolmira_table_open() {
  Host().Forget();
  const std::optional<double> crystal = TheCalculator().ReadTableCrystal();
  if (!crystal) {
    view.reset();
    return OutBytes({});
  }
  view.emplace(*crystal);
  return OutBytes(ViewJson(*view));
}

// The text of one of the open table's inputs (0 the frame, 1 the ppm, 2 the other end's error)
// from the UTF-8 room; the table's JSON after it, "" where none is open.
TOLMIRA_EXPORT(tolmira_table_input) const char* tolmira_table_input(int which, std::size_t count) {
  if (!view || which < 0 || which > 2) return OutBytes({});
  view->SetBudgetText(static_cast<BudgetInput>(which), InputBytes().substr(0, count));
  return OutBytes(ViewJson(*view));
}
