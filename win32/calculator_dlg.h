// The calculator window on Windows: dialog template 102 run by the system's dialog manager. It shows
// the calculator's five boxes and hands each button press, Enter and the About command to it.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "core/calculator.h"
#include "core/field_host.h"
#include "win32/modal_dialog.h"

namespace tolmira::win32 {

class CCalculatorDlg : public CModalDialog, public FieldHost {
 public:
  CCalculatorDlg();

  // FieldHost over the five boxes, their wide text in the bytes of platform::GbkCodePage().
  void SetFieldText(int box, std::string_view text) override;
  void ShowMessage(const Message& message) override;
  void SelectField(int box) override;

 protected:
  std::string FieldText(int box, std::size_t limit) override;

  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCommand(int id, int notification) override;
  std::optional<INT_PTR> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  bool OnSysCommand(WPARAM id);
  bool OnPaint();
  HICON OnQueryDragIcon() const { return m_hIcon; }

  Calculator calculator_{*this};  // the record is zero until the dialog initialises
  HICON m_hIcon = nullptr;
};

}  // namespace tolmira::win32
