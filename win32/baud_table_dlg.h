// The bit-rate error table on Windows: dialog template 103 over the core's rows and texts. A
// list view in report view holds the matrix, one row a bit rate, and the window draws its rows,
// each cell coloured by its rating; the window sizes itself to the whole matrix when it opens.
// Above the list, the link budget's inputs: the ratings follow them as they are typed. 复制 and
// Ctrl+C put the long form on the clipboard.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "core/baud_table.h"

namespace tolmira::win32 {

class CBaudTableDlg {
 public:
  explicit CBaudTableDlg(double crystalHz);

  // Runs the table modally over `owner`; IDCANCEL once closed, -1 where it cannot be made.
  INT_PTR DoModal(HWND owner);

 private:
  static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam);

  BOOL OnInitDialog();
  void Fill();
  void Refill();  // the rows' texts anew after the budget changed, columns widened as needed
  // Each width at least as wide as its column's widest cell, with the margin either side.
  void WidenToCells(std::vector<int>& widths) const;
  // The cells' texts into the list; `newRows` inserts each row with its first cell.
  void SetCells(bool newRows) const;
  void OnBudgetEdited();
  LRESULT OnListNotify(NMHDR* header);
  void OnDrawItem(const DRAWITEMSTRUCT& item) const;
  void Copy() const;

  double crystalHz_;
  LinkBudget budget_;
  std::vector<BaudTableRow> rows_;
  std::vector<std::vector<std::wstring>> cells_;  // the matrix's texts, row by row
  int margin_ = 0;                                // beside a cell's text
  HWND window_ = nullptr;
  HWND list_ = nullptr;
  bool filled_ = false;
};

}  // namespace tolmira::win32
