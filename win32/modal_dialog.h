// One modal dialog over a template of res/, run by the system's dialog manager: this base owns the
// dialog procedure, initialisation (centred over the owner), OK, Cancel and help (F1 at the
// template's context). A dialog overrides only what it does differently.
#pragma once

#include <windows.h>

#include <optional>

#include "win32/dialog_host.h"

namespace tolmira::win32 {

class CModalDialog {
 public:
  CModalDialog(DialogHost& host, int templateId) : host_(host), templateId_(templateId) {}
  virtual ~CModalDialog() = default;
  CModalDialog(const CModalDialog&) = delete;
  CModalDialog& operator=(const CModalDialog&) = delete;

  // Runs the template modally over `owner` (null for a main window); what EndDialog was given,
  // or -1 where the window cannot be made.
  INT_PTR DoModal(HWND owner);

 protected:
  HWND window() const { return window_; }
  int templateId() const { return templateId_; }
  DialogHost& host() const { return host_; }

  // WM_INITDIALOG. The window centred over its owner, or on the work area without one; TRUE
  // puts the focus on the first tab stop.
  virtual BOOL OnInitDialog();
  // The OK and Cancel commands: Enter without another default button, Esc, the close box.
  virtual void OnOK() { EndDialog(window_, IDOK); }
  virtual void OnCancel() { EndDialog(window_, IDCANCEL); }
  // Another WM_COMMAND; true where it was handled.
  virtual bool OnCommand(int /*id*/, int /*notification*/) { return false; }
  // Any other message: what the dialog procedure returns for it, nothing to leave it to the
  // dialog manager. A notification's own result goes through SetMessageResult.
  virtual std::optional<INT_PTR> OnMessage(UINT /*message*/, WPARAM, LPARAM) { return std::nullopt; }
  void SetMessageResult(LRESULT result) const { SetWindowLongPtrW(window_, DWLP_MSGRESULT, result); }

 private:
  static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam);

  DialogHost& host_;
  int templateId_;
  HWND window_ = nullptr;
};

}  // namespace tolmira::win32
