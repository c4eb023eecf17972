// The module's C interface to the page's script for the windows of the list (res/window_list.h)
// that have a view in the core (the bit-rate table, the crystal planner): each opened, told each
// text typed into its inputs, and handed out as JSON after each, the one way every such window
// follows its inputs (core/window_view.h); 使用 puts a row's crystal into the calculator's box.
// One window is open at a time, as the windows' modal dialogs are.
#include <memory>
#include <string>

#include "core/baud_table_view.h"
#include "core/crystal_plan_view.h"
#include "core/drawing.h"
#include "core/frame_timing_view.h"
#include "core/json_text.h"
#include "core/number_writing.h"
#include "platform/web/gb18030.h"
#include "res/dialog_templates.h"
#include "res/window_list.h"
#include "web/module/module_state.h"
#include "web/module/view_json.h"

namespace tolmira::web {
namespace {

std::unique_ptr<WindowView> open;

std::string ViewJson(const WindowView& v) {
  const res::DialogTemplate* dialog = res::FindDialogTemplate(v.templateId());
  const std::string inputs = JsonList(v.inputs(), [](const ViewInput& input) {
    return "{\"control\":" + std::to_string(input.control) + ",\"label\":" + JsonString(input.label) +
           ",\"text\":" + JsonString(input.text) + ",\"rejected\":" + (input.rejected ? "true" : "false") +
           ",\"shared\":" + (input.shared ? "true" : "false") + ",\"key\":" + JsonString(input.key) + "}";
  });
  const std::string labels = JsonList(v.labels(), [](const WindowView::LabelText& label) {
    return "{\"control\":" + std::to_string(label.control) + ",\"text\":" + JsonString(label.text) + "}";
  });
  std::string lists = "[";
  for (std::size_t l = 0; l < v.lists().size(); ++l) {
    const ViewList& list = v.lists()[l];
    std::string rows = "[";
    for (std::size_t r = 0; r < list.rowCount(); ++r) {
      const std::optional<double> crystal = v.UsedCrystal(l, r);
      rows += (r ? "," : "") + std::string("{\"cells\":") + CellsJson(list.row(r)) + ",\"crystal\":" +
              JsonString(crystal ? FormatReal(*crystal, 15) : std::string()) + "}";
    }
    lists += (l ? "," : "") + std::string("{\"control\":") + std::to_string(list.control) +
             ",\"columns\":" + ColumnsJson(list.columns) + ",\"rows\":" + rows + "],\"rowsShown\":" +
             std::to_string(list.rowsShown) + "}";
  }
  std::string openers = JsonList(v.rowOpeners(), [](const WindowView::RowOpener& o) {
    return "{\"control\":" + std::to_string(o.control) + ",\"template\":" + std::to_string(o.templateId) + "}";
  });
  std::string picture = "null";
  if (const Drawing* drawing = v.drawing()) {
    picture = "{\"control\":" + std::to_string(v.drawingControl()) + ",\"svg\":" + JsonString(DrawingSvg(*drawing)) +
              ",\"title\":" + JsonString(drawing->title) + ",\"parts\":" +
              JsonList(drawing->parts, [](const std::string& part) { return JsonString(part); }) + "}";
  }
  return "{\"template\":" + std::to_string(v.templateId()) + ",\"inputLimit\":" + std::to_string(kViewInputLimit) +
         ",\"openers\":" + openers + ",\"picture\":" + picture +
         ",\"pictureControl\":" + std::to_string(v.drawingControl()) + ",\"caption\":" +
         JsonString(dialog != nullptr ? dialog->caption : "") + ",\"inputs\":" + inputs + ",\"labels\":" + labels +
         ",\"note\":" + JsonString(v.note()) + ",\"noteControl\":" + std::to_string(v.noteControl()) +
         ",\"copyControl\":" + std::to_string(v.copyControl()) + ",\"stale\":" + (v.stale() ? "true" : "false") +
         ",\"canUse\":" + (v.CanUse() ? "true" : "false") + ",\"focus\":" + std::to_string(v.focusControl()) +
         ",\"lists\":" + lists +
         "],\"cellsVersion\":" + std::to_string(v.cellsVersion()) + ",\"columnsVersion\":" +
         std::to_string(v.columnsVersion()) + ",\"colours\":" + ColoursJson() + ",\"copy\":" +
         JsonString(v.CopyText()) + "}";
}

}  // namespace
}  // namespace tolmira::web

using namespace tolmira;
using namespace tolmira::web;

// The list of windows: [{"key":"table","template":103,"menu":"波特率误差表(&T)...","page":"table.html",
// "caption":"波特率误差表"},...], About's menu text from the string table as GBK is not here ("").
TOLMIRA_EXPORT(tolmira_windows) const char* tolmira_windows() {
  return OutBytes(JsonList(res::kWindows, [](const res::WindowEntry& w) {
    const res::DialogTemplate* dialog = res::FindDialogTemplate(w.templateId);
    return "{\"key\":" + JsonString(w.key) + ",\"template\":" + std::to_string(w.templateId) + ",\"menu\":" +
           JsonString(w.menuText) + ",\"page\":" + JsonString(w.bookPage) + ",\"caption\":" +
           JsonString(dialog != nullptr ? dialog->caption : "") + "}";
  }));
}

// Opens window `templateId` over the calculator with its inputs' starting texts (the budget the
// program's windows share); its JSON, or "" where it has no view or (the table) the crystal
// box's text was rejected, its message waiting as after a command.
TOLMIRA_EXPORT(tolmira_window_open) const char* tolmira_window_open(int templateId) {
  open.reset();
  BudgetTexts& budget = TheCalculator().budgetTexts();
  switch (templateId) {
    case res::IDD_BAUD_TABLE: {
      Host().Forget();
      const std::optional<double> crystal = TheCalculator().ReadTableCrystal();
      if (!crystal) return OutBytes({});
      open = std::make_unique<BaudTableView>(*crystal, &budget);
      break;
    }
    case res::IDD_CRYSTAL_PLANNER: open = std::make_unique<CrystalPlanView>(&budget); break;
    case res::IDD_FRAME_TIMING: {
      Host().Forget();
      const std::optional<BaudQuality> setting = TheCalculator().ReadFrameSetting();
      if (!setting) return OutBytes({});
      open = std::make_unique<FrameTimingView>(*setting, &budget);
      break;
    }
    default: return OutBytes({});
  }
  return OutBytes(ViewJson(*open));
}

// The text of input `which` of the open window from the UTF-8 room; its JSON after it, "" where
// none is open.
TOLMIRA_EXPORT(tolmira_window_input) const char* tolmira_window_input(int which, std::size_t count) {
  if (!open || which < 0 || static_cast<std::size_t>(which) >= open->inputs().size()) return OutBytes({});
  open->SetInputText(static_cast<std::size_t>(which), InputBytes().substr(0, count));
  return OutBytes(ViewJson(*open));
}

// 使用 on row `row` of list `list`: its crystal into the calculator's box, which the script then
// reads as after a command; 0 where the row holds none or the lists are stale.
TOLMIRA_EXPORT(tolmira_window_use) int tolmira_window_use(int list, int row) {
  if (!open || list < 0 || row < 0) return 0;
  const std::optional<double> crystal = open->UsedCrystal(static_cast<std::size_t>(list), static_cast<std::size_t>(row));
  if (!crystal) return 0;
  Host().Forget();
  TheCalculator().UseCrystal(*crystal);
  return 1;
}

// The window menu's entries that open no window: [{"command":64,"menu":"复制自检代码(&K)"},...].
TOLMIRA_EXPORT(tolmira_menu_commands) const char* tolmira_menu_commands() {
  return OutBytes(JsonList(res::kMenuCommands, [](const res::MenuCommand& c) {
    return "{\"command\":" + std::to_string(c.command) + ",\"menu\":" + JsonString(c.menuText) + "}";
  }));
}

// 复制自检代码: the boxes (which the script hands over first) read as every command reads them,
// then the self-checking code as UTF-16; "" where a text was rejected or the boxes hold no
// setting for it, its message waiting as after a command.
TOLMIRA_EXPORT(tolmira_self_check_code) const char16_t* tolmira_self_check_code() {
  Host().Forget();
  const std::optional<std::string> code = TheCalculator().SelfCheckCode();
  return Out(code ? platform::Gb18030ToUtf16(*code) : std::u16string());
}

// A button of the open window that opens another for row `row`'s setting (the table's 帧时序):
// that window opened in its place; its JSON, or "" where the row has no setting.
TOLMIRA_EXPORT(tolmira_window_open_for_row) const char* tolmira_window_open_for_row(int templateId, int list, int row) {
  if (!open || list < 0 || row < 0 || templateId != res::IDD_FRAME_TIMING) return OutBytes({});
  const std::optional<BaudQuality> setting = open->RowSetting(static_cast<std::size_t>(list), static_cast<std::size_t>(row));
  if (!setting) return OutBytes({});
  open = std::make_unique<FrameTimingView>(*setting, &TheCalculator().budgetTexts());
  return OutBytes(ViewJson(*open));
}

// The window closed.
TOLMIRA_EXPORT(tolmira_window_close) void tolmira_window_close() { open.reset(); }

// The link budget the windows share: its three texts as JSON, ["8N1","0","0"] to begin with.
TOLMIRA_EXPORT(tolmira_budget) const char* tolmira_budget() {
  return OutBytes(JsonList(TheCalculator().budgetTexts(), [](const std::string& text) { return JsonString(text); }));
}

// One of its texts (0 the frame, 1 the ppm, 2 the other end's error) from the UTF-8 room, as an
// address gives it; the next window opened starts from it.
TOLMIRA_EXPORT(tolmira_budget_set) void tolmira_budget_set(int which, std::size_t count) {
  if (which < 0 || static_cast<std::size_t>(which) >= kBudgetInputCount) return;
  TheCalculator().budgetTexts()[static_cast<std::size_t>(which)] = InputBytes().substr(0, count);
}
