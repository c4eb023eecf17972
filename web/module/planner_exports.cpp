// The module's C interface to the page's script, for the crystal planner: the core's view of it
// (core/crystal_plan_view.h), opened, told each text typed into its six inputs, and handed out as
// JSON after each; 使用 puts a row's crystal into the calculator's 晶振频率 box.
#include <optional>
#include <string>

#include "core/crystal_plan_view.h"
#include "core/json_text.h"
#include "core/number_writing.h"
#include "res/planner_texts.h"
#include "web/module/module_state.h"
#include "web/module/view_json.h"

namespace tolmira::web {
namespace {

std::optional<CrystalPlanView> planner;

// The view: its inputs' texts and note, the columns, each row's cells and crystal, the ratings'
// colours, and the exact frequencies.
std::string ViewJson(const CrystalPlanView& v) {
  std::string inputs = "[";
  for (std::size_t i = 0; i < kPlanInputCount; ++i) {
    inputs += (i ? "," : "") + JsonString(v.inputText(static_cast<PlanInput>(i)));
  }
  std::string rows = "[";
  for (std::size_t r = 0; r < v.rowCount(); ++r) {
    rows += (r ? "," : "") + std::string("{\"crystal\":") + JsonString(FormatReal(v.crystalHz(r), 15)) +
            ",\"cells\":" + CellsJson(v.row(r)) + "}";
  }
  return "{\"caption\":" + JsonString(res::kPlannerCaption) + ",\"inputs\":" + inputs + "],\"note\":" +
         JsonString(v.note()) + ",\"columns\":" + ColumnsJson(v.columns()) + ",\"rows\":" + rows +
         "],\"exact\":" + JsonString(v.exactText()) + ",\"colours\":" + ColoursJson() + "}";
}

}  // namespace
}  // namespace tolmira::web

using namespace tolmira;
using namespace tolmira::web;

// Opens the planner with its inputs' starting texts; its JSON.
TOLMIRA_EXPORT(tolmira_planner_open) const char* tolmira_planner_open() {
  planner.emplace();
  return OutBytes(ViewJson(*planner));
}

// The text of input `which` (in the order of PlanInput) from the UTF-8 room; the JSON after it,
// "" where the planner is not open.
TOLMIRA_EXPORT(tolmira_planner_input) const char* tolmira_planner_input(int which, std::size_t count) {
  if (!planner || which < 0 || which >= static_cast<int>(kPlanInputCount)) return OutBytes({});
  planner->SetInputText(static_cast<PlanInput>(which), InputBytes().substr(0, count));
  return OutBytes(ViewJson(*planner));
}

// 使用 on row `row`: its crystal into the calculator's box, which the script then reads as after
// a command; 0 where there is no such row.
TOLMIRA_EXPORT(tolmira_planner_use) int tolmira_planner_use(int row) {
  if (!planner || row < 0 || static_cast<std::size_t>(row) >= planner->rowCount()) return 0;
  Host().Forget();
  TheCalculator().UseCrystal(planner->crystalHz(static_cast<std::size_t>(row)));
  return 1;
}
