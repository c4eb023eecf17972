// The crystal planner on Windows: dialog template 104 over the core's view of it
// (core/crystal_plan_view.h), followed as every such window is (win32/follow_view.h). The bit
// rates, the link budget (shared with the program's other windows) and the range above; the
// standard crystals ranked in a list view drawn a row at a time as the table's, each rated cell
// on its rating's colour; the exact frequencies in a list below. 使用, Enter or a double click
// on a row of either ends the window with that frequency chosen.
#pragma once

#include <windows.h>

#include <optional>

#include "core/crystal_plan_view.h"
#include "win32/follow_view.h"
#include "win32/modal_dialog.h"

namespace tolmira::win32 {

class CCrystalPlannerDlg : public CModalDialog {
 public:
  CCrystalPlannerDlg(DialogHost& host, BudgetTexts& budget);

  // The crystal 使用 chose, once the window has ended with IDOK.
  std::optional<double> chosen() const { return chosen_; }

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCommand(int id, int notification) override { return follower_.OnCommand(id, notification); }
  std::optional<INT_PTR> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    return follower_.OnMessage(message, wParam, lParam);
  }

 private:
  CrystalPlanView view_;
  ViewFollower follower_;
  std::optional<double> chosen_;
};

}  // namespace tolmira::win32
