#include "win32/baud_table_dlg.h"

#include "platform/windows/wide_text.h"
#include "res/resource.h"

namespace tolmira::win32 {

CBaudTableDlg::CBaudTableDlg(DialogHost& host, double crystalHz, BudgetTexts& budget)
    : CModalDialog(host, res::IDD_BAUD_TABLE), view_(crystalHz, &budget), follower_(host, view_) {}

BOOL CBaudTableDlg::OnInitDialog() {
  follower_.Init(window());
  CModalDialog::OnInitDialog();  // centred over the calculator
  // The focus to the list, so that the arrows reach the rows first; the budget's inputs are a
  // Shift+Tab or their label's letter away.
  SetFocus(follower_.list(0));
  return FALSE;
}

}  // namespace tolmira::win32
