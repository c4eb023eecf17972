// The bit-rate error table on Windows: dialog template 103 over the core's view of it
// (core/baud_table_view.h), followed as every such window is (win32/follow_view.h). A list view
// in report view holds the matrix, one row a bit rate, each rated cell on its rating's colour; a
// tooltip over an error cell gives that divider's real bit rate and margin. Above the list, the
// link budget's inputs, shared with the program's other windows: the ratings follow them as they
// are typed. 复制 and Ctrl+C put the long form on the clipboard.
#pragma once

#include <windows.h>

#include <optional>

#include "core/baud_table_view.h"
#include "win32/follow_view.h"
#include "win32/modal_dialog.h"

namespace tolmira::win32 {

class CBaudTableDlg : public CModalDialog {
 public:
  // The table for `crystalHz`, its budget's inputs starting from and written back to `budget`.
  CBaudTableDlg(DialogHost& host, double crystalHz, BudgetTexts& budget);

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override { OnCancel(); }  // Enter on the list presses 关闭, the default button
  bool OnCommand(int id, int notification) override;
  std::optional<INT_PTR> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    return follower_.OnMessage(message, wParam, lParam);
  }

 private:
  BaudTableView view_;
  BudgetTexts& budget_;
  ViewFollower follower_;
};

}  // namespace tolmira::win32
