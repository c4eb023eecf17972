// The crystal planner on Windows: dialog template 104 over the core's view of it
// (core/crystal_plan_view.h). The bit rates, the link budget and the range above; the standard
// crystals ranked in a list view drawn a row at a time as the table's, each rated cell on its
// rating's colour; the exact frequencies below. 使用, Enter or a double click on a row ends the
// window with that crystal chosen.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <optional>
#include <string>
#include <vector>

#include "core/crystal_plan_view.h"
#include "win32/modal_dialog.h"

namespace tolmira::win32 {

class CCrystalPlannerDlg : public CModalDialog {
 public:
  CCrystalPlannerDlg();

  // The crystal 使用 chose, once the window has ended with IDOK.
  std::optional<double> chosen() const { return chosen_; }

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCommand(int id, int notification) override;
  std::optional<INT_PTR> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // The list's columns and rows anew from the view, and the exact frequencies below it.
  void Draw();

  CrystalPlanView view_;
  std::vector<std::vector<std::wstring>> cells_;  // the list's texts, row by row
  HWND list_ = nullptr;
  int margin_ = 0;
  bool filled_ = false;
  std::optional<double> chosen_;
};

}  // namespace tolmira::win32
