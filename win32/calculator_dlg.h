// The calculator window on Windows: dialog template 102 run by the system's dialog manager. It shows
// the calculator's five boxes and hands each button press, Enter and the About command to it.
#pragma once

#include <windows.h>

#include <string>

#include "core/calculator.h"
#include "core/field_host.h"

namespace tolmira::win32 {

class CCalculatorDlg : public FieldHost {
 public:
  CCalculatorDlg();

  // Runs the dialog modally; returns IDOK, IDCANCEL, or -1 where the window cannot be made.
  INT_PTR DoModal();

  // FieldHost over the five boxes, their wide text in the bytes of platform::GbkCodePage().
  void SetFieldText(int box, std::string_view text) override;
  void ShowMessage(const Message& message) override;
  void SelectField(int box) override;

 protected:
  std::string FieldText(int box, std::size_t limit) override;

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
  Calculator calculator_{*this};  // the record is zero until the dialog initialises
  HICON m_hIcon = nullptr;
};

}  // namespace tolmira::win32
