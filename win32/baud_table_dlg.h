// The bit-rate error table on Windows: dialog template 103 over the core's view of it
// (core/baud_table_view.h). A list view in report view holds the matrix, one row a bit rate,
// and the window draws its rows, each rated cell on its rating's colour; a tooltip over an error
// cell gives that divider's real bit rate and margin. The window sizes itself to the whole
// matrix when it opens. Above the list, the link budget's inputs: the ratings follow them as
// they are typed. 复制 and Ctrl+C put the long form on the clipboard.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <optional>
#include <string>
#include <vector>

#include "core/baud_table_view.h"
#include "win32/modal_dialog.h"

namespace tolmira::win32 {

class CBaudTableDlg : public CModalDialog {
 public:
  explicit CBaudTableDlg(double crystalHz);

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override { OnCancel(); }  // Enter on the list presses 关闭, the default button
  bool OnCommand(int id, int notification) override;
  std::optional<INT_PTR> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Fill();
  void Refill();  // the rows' texts anew after the budget changed, columns widened as needed
  void OnBudgetEdited(BudgetInput input, int id);
  LRESULT OnListNotify(NMHDR* header);
  void OnDrawItem(const DRAWITEMSTRUCT& item) const;
  void Copy() const;

  // The tip of the cell under the pointer: a tooltip of the dialog's own over the list, made
  // when the pointer first moves over it, its text asked for each time it enters another cell.
  void MakeCellTip();
  static LRESULT CALLBACK ListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                   DWORD_PTR dialog);
  void OnListMouseMove(LPARAM position);
  std::wstring CellTipAt(POINT inList) const;

  BaudTableView view_;
  std::vector<std::vector<std::wstring>> cells_;  // the matrix's texts, row by row
  int margin_ = 0;                                // beside a cell's text
  HWND list_ = nullptr;
  HWND tip_ = nullptr;
  std::wstring tipText_;  // what the tip shows now
  bool filled_ = false;
};

}  // namespace tolmira::win32
