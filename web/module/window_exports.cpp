// The module's C interface to the page's script for the windows of the list (res/window_list.h)
// that have a view in the core: each opened through the session (core/window_session.h), told
// each text typed into its inputs and each row chosen, and handed out as JSON after each, the
// one way every such window follows its inputs (core/window_view.h); 使用 puts a row's crystal
// into the calculator's box. The windows open one over another as the modal dialogs do: a row's
// window (the table's 帧时序) over the one it was opened from, which it comes back to.
#include <memory>
#include <string>
#include <array>

#include "core/drawing.h"
#include "core/json_text.h"
#include "core/number_writing.h"
#include "web/module/utf16_text.h"
#include "res/dialog_templates.h"
#include "res/window_list.h"
#include "web/module/module_state.h"
#include "web/module/view_json.h"

namespace tolmira::web {
namespace {

// The open windows, the one in front first, each over the one it was opened from. A chain of
// owners rather than a vector: the module stays within its size.
struct OpenWindow {
  std::unique_ptr<WindowView> view;
  std::unique_ptr<OpenWindow> beneath;
};
std::unique_ptr<OpenWindow> open;

WindowView* Front() { return open ? open->view.get() : nullptr; }

void Push(std::unique_ptr<WindowView> view) {
  auto front = std::make_unique<OpenWindow>();
  front->view = std::move(view);
  front->beneath = std::move(open);
  open = std::move(front);
}

}  // namespace

// Here, built for size, rather than beside the calculator's exports, which are built for speed
// and where its construction, inlined, took about 1 KB more. Made on first use, after the host.
WindowSession& TheSession() {
  static WindowSession session(Host());
  return session;
}

Calculator& TheCalculator() { return TheSession().calculator(); }

}  // namespace tolmira::web

using namespace tolmira;
using namespace tolmira::web;

// The list of windows: [{"key":"table","template":103,"menu":"波特率误差表(&T)...","page":"table.html",
// "caption":"波特率误差表"},...]; the About box, which the page has no menu for, with "".
TOLMIRA_EXPORT(tolmira_windows) const char* tolmira_windows() {
  return OutBytes(JsonList(res::kWindows, [](const res::WindowEntry& w) {
    const res::DialogTemplate* dialog = res::FindDialogTemplate(w.templateId);
    return JsonObject()
        .Text("key", w.key)
        .Number("template", w.templateId)
        .Text("menu", w.menuText)
        .Text("page", w.bookPage)
        .Text("caption", dialog != nullptr ? dialog->caption : "")
        .Json();
  }));
}

// Opens window `templateId` over the calculator, in place of any open, as the session opens it
// (its inputs from the link the windows share and from what it was left with); its JSON, or ""
// where it has no view or the calculator's boxes hold nothing to open it for, their message
// waiting as after a command.
TOLMIRA_EXPORT(tolmira_window_open) const char* tolmira_window_open(int templateId) {
  open.reset();
  Host().Forget();
  std::unique_ptr<WindowView> view = TheSession().Open(templateId);
  if (!view) return OutBytes({});
  Push(std::move(view));
  return OutBytes(ViewJson(*Front()));
}

// The text of input `which` of the window in front from the UTF-8 room; its JSON after it, ""
// where none is open.
TOLMIRA_EXPORT(tolmira_window_input) const char* tolmira_window_input(int which, std::size_t count) {
  if (!Front() || which < 0 || static_cast<std::size_t>(which) >= Front()->inputs().size()) return OutBytes({});
  Front()->SetInputText(static_cast<std::size_t>(which), InputBytes().substr(0, count));
  return OutBytes(ViewJson(*Front()));
}

// Row `row` of list `list` chosen in the window in front; its JSON after it (its buttons follow
// the row), "" where none is open.
TOLMIRA_EXPORT(tolmira_window_choose) const char* tolmira_window_choose(int list, int row) {
  if (!Front() || list < 0 || row < 0) return OutBytes({});
  Front()->Choose(static_cast<std::size_t>(list), static_cast<std::size_t>(row));
  return OutBytes(ViewJson(*Front()));
}

// 使用 on row `row` of list `list`: its crystal into the calculator's box, which the script then
// reads as after a command; 0 where the row holds none or the lists are stale.
TOLMIRA_EXPORT(tolmira_window_use) int tolmira_window_use(int list, int row) {
  if (!Front() || list < 0 || row < 0) return 0;
  Front()->Choose(static_cast<std::size_t>(list), static_cast<std::size_t>(row));
  if (!Front()->Handed()) return 0;
  Host().Forget();
  TheSession().Close(*Front(), true);
  open.reset();
  return 1;
}

// The window menu's entries that open no window and that the page shows:
// [{"command":64,"menu":"复制自检代码(&K)"},...].
TOLMIRA_EXPORT(tolmira_menu_commands) const char* tolmira_menu_commands() {
  // Copied out when compiled, so that the module carries only the entries it shows.
  static constexpr auto kShown = [] {
    std::array<res::MenuCommand, res::kPageMenuCommands> shown{};
    for (std::size_t i = 0; i < shown.size(); ++i) shown[i] = res::kMenuCommands[i];
    return shown;
  }();
  return OutBytes(JsonList(kShown, [](const res::MenuCommand& c) {
    return JsonObject().Number("command", c.command).Text("menu", c.menuText).Json();
  }));
}

// 复制自检代码: the boxes (which the script hands over first) read as every command reads them,
// then the self-checking code as UTF-16; "" where a text was rejected or the boxes hold no
// setting for it, its message waiting as after a command.
TOLMIRA_EXPORT(tolmira_self_check_code) const char16_t* tolmira_self_check_code() {
  Host().Forget();
  const std::optional<std::string> code = TheCalculator().SelfCheckCode();
  return Out(code ? Utf8ToUtf16(*code) : std::u16string());
}

// Button `control` of the window in front, which opens another for its chosen row (the table's
// 帧时序): that window opened over it; its JSON, or "" where the button opens none now.
TOLMIRA_EXPORT(tolmira_window_open_for) const char* tolmira_window_open_for(int control) {
  if (!Front()) return OutBytes({});
  std::unique_ptr<WindowView> view = TheSession().OpenFor(*Front(), control);
  if (!view) return OutBytes({});
  Push(std::move(view));
  return OutBytes(ViewJson(*Front()));
}

// The window in front closed; the JSON of the one under it, which has taken up the link as that
// one left it, or "" where none is.
TOLMIRA_EXPORT(tolmira_window_close) const char* tolmira_window_close() {
  if (!Front()) return OutBytes({});
  TheSession().Close(*Front(), false);
  open = std::move(open->beneath);
  if (!Front()) return OutBytes({});
  Front()->TakeUpLink();
  return OutBytes(ViewJson(*Front()));
}

// The link budget the windows share: its five texts as JSON, ["8N1","0","0","any","16x3"] to
// begin with.
TOLMIRA_EXPORT(tolmira_budget) const char* tolmira_budget() {
  return OutBytes(JsonStrings(TheSession().link().texts()));
}

// One of its texts (0 the frame, 1 the ppm, 2 the other end's error, 3 the far end, 4 its
// sampling) from the UTF-8 room, as an address gives it; the next window opened starts from it.
TOLMIRA_EXPORT(tolmira_budget_set) void tolmira_budget_set(int which, std::size_t count) {
  if (which < 0 || static_cast<std::size_t>(which) >= kBudgetInputCount) return;
  BudgetTexts texts = TheSession().link().texts();
  texts[static_cast<std::size_t>(which)] = InputBytes().substr(0, count);
  TheSession().link().Set(texts);
}
