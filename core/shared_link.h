// The link the program's windows share while it runs: the frame and both tolerances as typed,
// one object that every window showing them reads and writes. Its version moves with every
// change, so that a window left open under another takes up what was typed there when it returns.
#pragma once

#include "core/link_budget_input.h"

namespace tolmira {

class SharedLink {
 public:
  const BudgetTexts& texts() const { return texts_; }
  unsigned version() const { return version_; }
  // The texts as a window now holds them; the version moves only where one differs.
  void Set(const BudgetTexts& texts) {
    if (texts == texts_) return;
    texts_ = texts;
    ++version_;
  }

 private:
  BudgetTexts texts_ = StartingBudgetTexts();
  unsigned version_ = 0;
};

}  // namespace tolmira
