/*
 * Runs a core view as a modal dialog and reports to the session whether it ended with IDOK. The
 * follower handles the view's controls and can end the dialog through OnOK. An opener button nests
 * another Run over this window, and the inner view is closed before this one takes up its link.
 */
#include "win32/view_dialog.h"

#include "res/resource.h"

namespace tolmira::win32 {

// The template id is read before the move empties `view`; follower_ binds to *view_, so view_ must
// stay declared ahead of it.
CViewDialog::CViewDialog(DialogHost& host, WindowSession& session, std::unique_ptr<WindowView> view)
    : CModalDialog(host, view->templateId()),
      session_(session),
      view_(std::move(view)),
      follower_(host, *view_, [this] { OnOK(); }) {}

void CViewDialog::Run(DialogHost& host, WindowSession& session, std::unique_ptr<WindowView> view, HWND owner) {
  if (!view) return;
  CViewDialog dialog(host, session, std::move(view));
  const INT_PTR result = dialog.DoModal(owner);
  // `dialog` still owns the view here, so the reference stays valid through Close.
  session.Close(dialog.view(), result == IDOK);
}

BOOL CViewDialog::OnInitDialog() {
  follower_.Init(window());
  CModalDialog::OnInitDialog();  // centred over its owner
  HWND focus = GetDlgItem(window(), view_->focusControl());
  if (focus == nullptr) return TRUE;
  SetFocus(focus);
  // A box gets the focus with its text selected, ready to be typed over.
  if ((SendMessageW(focus, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0) SendMessageW(focus, EM_SETSEL, 0, -1);
  return FALSE;
}

void CViewDialog::OnOK() {
  if (!view_->CanUse()) {
    OnCancel();  // Enter presses 关闭, the default button
    return;
  }
  // When Handed() returns false, the dialog stays open.
  if (view_->Handed()) EndDialog(window(), IDOK);
}

bool CViewDialog::OnCommand(int id, int notification) {
  for (const ViewButton& button : view_->buttons()) {
    if (button.action != ButtonAction::kOpen || button.control != id || notification != BN_CLICKED) continue;
    // Blocks until the inner window ends; a null view returns at once, and TakeUpLink is still
    // asked.
    Run(host(), session_, session_.OpenFor(*view_, id), window());
    if (view_->TakeUpLink()) follower_.Refresh();
    return true;
  }
  return follower_.OnCommand(id, notification);
}

}  // namespace tolmira::win32
