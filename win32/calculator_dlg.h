// The calculator window on Windows: dialog template 102 run by the system's dialog manager. It owns
// the settings and the generated code, shows them in its five boxes through the field exchange,
// and turns each button press into one read-operate-show cycle.
#pragma once

#include <windows.h>

#include <string>

#include "core/field_host.h"
#include "core/uart_settings.h"

namespace tolmira::win32 {

class CCalculatorDlg : public FieldHost {
 public:
  CCalculatorDlg();

  // Runs the dialog modally; returns IDOK, IDCANCEL, or -1 where the window cannot be made.
  INT_PTR DoModal();

  // FieldHost over the five boxes, their wide text in the bytes of TextCodePage().
  std::string GetFieldText(int box, std::size_t limit) override;
  void SetFieldText(int box, std::string_view text) override;
  void ShowMessage(const Message& message) override;
  void SelectField(int box) override;

 private:
  static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam);

  BOOL OnInitDialog();
  bool OnSysCommand(WPARAM id);
  bool OnPaint();
  HICON OnQueryDragIcon() const { return m_hIcon; }
  bool OnCommand(int id);
  void OnOK();

  HWND window_ = nullptr;
  UartSettings settings_;  // zero until the dialog initialises
  std::string codeText_;
  HICON m_hIcon = nullptr;
};

}  // namespace tolmira::win32
