#include "win32/baud_table_dlg.h"

#include <commctrl.h>

#include "platform/windows/wide_text.h"
#include "res/resource.h"
#include "win32/frame_timing_dlg.h"

namespace tolmira::win32 {

CBaudTableDlg::CBaudTableDlg(DialogHost& host, double crystalHz, BudgetTexts& budget)
    : CModalDialog(host, res::IDD_BAUD_TABLE), view_(crystalHz, &budget), budget_(budget), follower_(host, view_) {}

bool CBaudTableDlg::OnCommand(int id, int notification) {
  if (id != res::IDC_TABLE_TIMING || notification != BN_CLICKED) return follower_.OnCommand(id, notification);
  // 帧时序 of the chosen row's best setting; the budget typed there is the table's too.
  const auto row = static_cast<int>(SendMessageW(follower_.list(0), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
  CFrameTimingDlg(host(), view_.TimingSetting(static_cast<std::size_t>(row < 0 ? 0 : row)), budget_).DoModal(window());
  for (std::size_t i = 0; i < kBudgetInputCount; ++i) {
    const int control = view_.inputs()[i].control;
    if (view_.inputText(i) != budget_[i]) SetDlgItemTextW(window(), control, platform::Utf8ToWide(budget_[i]).value_or(L"").c_str());
  }
  return true;
}

BOOL CBaudTableDlg::OnInitDialog() {
  follower_.Init(window());
  CModalDialog::OnInitDialog();  // centred over the calculator
  // The focus to the list, so that the arrows reach the rows first; the budget's inputs are a
  // Shift+Tab or their label's letter away.
  SetFocus(follower_.list(0));
  return FALSE;
}

}  // namespace tolmira::win32
