#include "win32/frame_timing_dlg.h"

#include "res/resource.h"

namespace tolmira::win32 {

CFrameTimingDlg::CFrameTimingDlg(DialogHost& host, const BaudQuality& setting, BudgetTexts& budget)
    : CModalDialog(host, res::IDD_FRAME_TIMING), view_(setting, &budget), follower_(host, view_) {}

BOOL CFrameTimingDlg::OnInitDialog() {
  follower_.Init(window());
  CModalDialog::OnInitDialog();  // centred over its owner
  SetFocus(GetDlgItem(window(), res::IDC_FRAME_PICTURE));  // a screen reader reads the bands first
  return FALSE;
}

}  // namespace tolmira::win32
