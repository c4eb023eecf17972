// The shared cases of how a window follows its inputs (window_cases.json), which the core's
// tests, the Qt suite, the Wine driver and the browser suite each run: the window and its typing,
// and the core's view after the same keys, which every front end must show.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/baud_table_view.h"
#include "core/crystal_plan_view.h"
#include "core/memory_host.h"
#include "core/window_session.h"
#include "core/number_reading.h"
#include "core/number_writing.h"
#include "res/window_list.h"
#include "tests/support/json_reader.h"
#include "tests/support/window_cases.h"

namespace tolmira::support {

struct TypedText {
  std::string input;  // the input's name in the page's address: "from", "ppm"
  std::string text;   // typed, or the name of the entry chosen: "cp2102"
};

struct ExpectedCell {
  std::size_t row, column;
  std::string text;
  Rating rating;
};

struct WindowCase {
  std::string name;
  const res::WindowEntry* window = nullptr;
  std::string crystal;  // typed into the calculator first, for the table
  std::vector<TypedText> typed;
  bool use = false;
  int useExact = -1;
  // Worked out by hand.
  bool stale = false;
  std::vector<std::string> rejected;
  std::vector<std::string> off;  // the inputs that do not count, greyed
  std::optional<std::string> note;
  std::optional<std::size_t> rows, columns;
  std::vector<ExpectedCell> cells;
  std::optional<std::string> crystalAfter;
};

inline std::vector<WindowCase> ReadWindowCases() {
  const JsonValue json = JsonReader::Read(kWindowCasesJson).value();
  std::vector<WindowCase> cases;
  for (const JsonValue& c : json["cases"].array) {
    WindowCase one;
    one.name = c["name"].string;
    one.window = res::WindowForKey(c["window"].string);
    one.crystal = c["crystal"].string;
    for (const JsonValue& typed : c["typed"].array) one.typed.push_back({typed.array[0].string, typed.array[1].string});
    one.use = c["use"].boolean;
    if (c.Has("useExact")) one.useExact = static_cast<int>(c["useExact"].number);
    const JsonValue& expect = c["expect"];
    one.stale = expect["stale"].boolean;
    for (const JsonValue& name : expect["rejected"].array) one.rejected.push_back(name.string);
    for (const JsonValue& name : expect["off"].array) one.off.push_back(name.string);
    if (expect.Has("note")) one.note = expect["note"].string;
    if (expect.Has("rows")) one.rows = static_cast<std::size_t>(expect["rows"].number);
    if (expect.Has("columns")) one.columns = static_cast<std::size_t>(expect["columns"].number);
    for (const JsonValue& cell : expect["cells"].array) {
      const std::string& rating = cell.array[3].string;
      one.cells.push_back({static_cast<std::size_t>(cell.array[0].number), static_cast<std::size_t>(cell.array[1].number),
                           cell.array[2].string,
                           rating == "good" ? Rating::kGood : rating == "marginal" ? Rating::kMarginal : Rating::kBad});
    }
    if (expect.Has("crystal")) one.crystalAfter = expect["crystal"].string;
    cases.push_back(std::move(one));
  }
  return cases;
}

// A fresh program's session over the calculator's boxes, and a window opened in it.
struct OpenedWindow {
  MemoryHost host;
  WindowSession session{host};
  std::unique_ptr<WindowView> view;
};

// The view the case's window opens with in a fresh program (the starting budget), as the
// session opens it from the list of windows for the crystal the case types into the calculator.
inline std::unique_ptr<OpenedWindow> OpenedView(const WindowCase& c) {
  auto opened = std::make_unique<OpenedWindow>();
  opened->session.calculator().Open();  // the calculator's defaults, as a window shows them
  if (!c.crystal.empty()) opened->host.boxes[res::IDC_CRYSTAL] = c.crystal;
  opened->view = opened->session.Open(c.window->templateId);
  return opened;
}

// The index of the input named `key` in `view`.
inline std::size_t InputNamed(const WindowView& view, const std::string& key) {
  for (std::size_t i = 0; i < view.inputs().size(); ++i) {
    if (view.inputs()[i].key == key) return i;
  }
  return view.inputs().size();
}

// The view after the case's typing, a key at a time as a person types over a selected text; an
// entry of a drop-down chosen.
inline void TypeCase(WindowView& view, const WindowCase& c) {
  for (const TypedText& typed : c.typed) {
    const std::size_t which = InputNamed(view, typed.input);
    if (!view.inputs()[which].choices.empty()) {  // an entry chosen, whole
      view.SetInputText(which, typed.text);
      continue;
    }
    if (typed.text.empty()) view.SetInputText(which, "");
    for (std::size_t n = 1; n <= typed.text.size(); ++n) {
      // A character of several bytes is typed whole.
      if (n < typed.text.size() && (static_cast<unsigned char>(typed.text[n]) & 0xC0) == 0x80) continue;
      view.SetInputText(which, typed.text.substr(0, n));
    }
  }
}

}  // namespace tolmira::support
