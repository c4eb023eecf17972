#include "win32/crystal_planner_dlg.h"

#include "res/resource.h"

namespace tolmira::win32 {

CCrystalPlannerDlg::CCrystalPlannerDlg(DialogHost& host, BudgetTexts& budget)
    : CModalDialog(host, res::IDD_CRYSTAL_PLANNER), view_(&budget), follower_(host, view_, [this] { OnOK(); }) {}

BOOL CCrystalPlannerDlg::OnInitDialog() {
  follower_.Init(window());
  CModalDialog::OnInitDialog();  // centred over the calculator
  // The rates first, all of them selected, ready to be typed over.
  HWND rates = GetDlgItem(window(), res::IDC_PLAN_RATES);
  SetFocus(rates);
  SendMessageW(rates, EM_SETSEL, 0, -1);
  return FALSE;
}

void CCrystalPlannerDlg::OnOK() {
  const std::optional<double> crystal = follower_.Chosen();
  if (!crystal) return;
  chosen_ = crystal;
  EndDialog(window(), IDOK);
}

}  // namespace tolmira::win32
