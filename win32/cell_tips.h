// The tip of the cell under the pointer in a dialog's lists: a tooltip of the dialog's own over
// them, made when the pointer first moves over one (under Wine, making it costs the opening
// several milliseconds), its text, the cell's tip in the view, asked for each time the pointer
// enters another cell.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <cstddef>
#include <string>
#include <vector>

#include "core/window_view.h"
#include "win32/dialog_host.h"

namespace tolmira::win32 {

class CellTips {
 public:
  CellTips(DialogHost& host, const WindowView& view) : host_(host), view_(view) {}
  CellTips(const CellTips&) = delete;
  CellTips& operator=(const CellTips&) = delete;

  // Watches `lists` of `dialog`, list i showing the view's list i.
  void Watch(HWND dialog, const std::vector<HWND>& lists);
  // WM_NOTIFY: true where it was the tip asking for its text, now given.
  bool OnNotify(LPARAM lParam);

 private:
  void MakeCellTip();
  static LRESULT CALLBACK ListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR tips);
  void OnListMouseMove(HWND list, LPARAM position);
  std::wstring CellTipAt(std::size_t which, POINT inList) const;

  DialogHost& host_;
  const WindowView& view_;
  HWND dialog_ = nullptr;
  std::vector<HWND> lists_;
  HWND tip_ = nullptr;
  std::wstring tipText_;
};

}  // namespace tolmira::win32
