// The bit-rate table's cases that the Qt, Windows and browser suites each run: a crystal typed
// into the calculator, the table opened, each budget's texts typed into its inputs in turn. What
// a front end must show after each step is the core's view after the same texts.
#pragma once

#include <string>
#include <vector>

#include "core/baud_table_view.h"
#include "tests/support/json_reader.h"
#include "tests/support/table_cases.h"

namespace tolmira::support {

struct TableCrystal {
  std::string name;
  std::string typed;  // into the 晶振频率 box
  double hz = 0;
};

struct TableBudget {
  std::string name;
  std::string texts[3];  // frame, ppm, the other end's error, in the inputs' order
};

struct TableCases {
  std::vector<TableCrystal> crystals;
  std::vector<TableBudget> budgets;
};

inline TableCases ReadTableCases() {
  const JsonValue json = JsonReader::Read(kTableCasesJson).value();
  TableCases cases;
  for (const JsonValue& c : json["crystals"].array) {
    cases.crystals.push_back({c["name"].string, c["typed"].string, c["hz"].number});
  }
  for (const JsonValue& b : json["budgets"].array) {
    cases.budgets.push_back({b["name"].string, {b["frame"].string, b["ppm"].string, b["peer"].string}});
  }
  return cases;
}

inline constexpr BudgetInput kBudgetInputs[] = {BudgetInput::kFrame, BudgetInput::kCrystalPpm,
                                                BudgetInput::kPeerError};

// The view as a front end should show it once `budget`'s texts are typed into the open table, each
// input's text selected whole and typed over a character at a time: every text on the way is
// read, and the last one accepted rates the table (typing "25" accepts "2" first).
inline void TypeBudget(BaudTableView& view, const TableBudget& budget) {
  for (std::size_t i = 0; i < std::size(kBudgetInputs); ++i) {
    const std::string& text = budget.texts[i];
    for (std::size_t typed = 1; typed <= text.size(); ++typed) view.SetBudgetText(kBudgetInputs[i], text.substr(0, typed));
  }
}

}  // namespace tolmira::support
