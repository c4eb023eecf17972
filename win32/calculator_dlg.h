// The calculator window on Windows: dialog template 102 run by the system's dialog manager. It shows
// the calculator's five boxes and hands each button press and Enter to it; its system menu opens
// each window of the list (res/window_list.h).
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "core/window_session.h"
#include "core/field_host.h"
#include "res/window_list.h"
#include "win32/modal_dialog.h"

namespace tolmira::win32 {

class CCalculatorDlg : public CModalDialog, public FieldHost {
 public:
  explicit CCalculatorDlg(DialogHost& host);

  // FieldHost over the five boxes.
  void SetFieldText(int box, std::string_view text) override;
  void ShowMessage(const Message& message) override;
  bool AskYesNo(const Message& question) override;
  void SelectField(int box) override;

 protected:
  std::string FieldText(int box, std::size_t limit) override;

  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCommand(int id, int notification) override;
  std::optional<INT_PTR> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  bool OnSysCommand(WPARAM id);
  void OpenWindow(const res::WindowEntry& entry);
  bool OnPaint();
  HICON OnQueryDragIcon() const { return m_hIcon; }

  WindowSession session_{*this};  // the record is zero until the dialog initialises
  HICON m_hIcon = nullptr;
};

}  // namespace tolmira::win32
