// A dialog over one of the core's window views on Windows, following it the one way every such
// window does (core/window_view.h): each text typed into an input, or entry chosen from a
// drop-down, handed to the view; the note
// below the inputs, each rejected box on the colour of a bad rating; the lists drawn from the
// view a row at a time, greyed while they stand for the inputs last read, each cell's tip under
// the pointer; the window grown to its lists (core/list_layout.h) when it opens and whenever
// their columns change, and what the user adds by sizing it given to them; 复制 and Ctrl+C
// giving the view's copy of what is shown; 使用 taking the chosen row's crystal.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/list_layout.h"
#include "core/window_view.h"
#include "win32/cell_tips.h"
#include "win32/dialog_host.h"

namespace tolmira::win32 {

class ViewFollower {
 public:
  // `activated` runs on a double click on a row: the dialog's 使用.
  ViewFollower(DialogHost& host, WindowView& view, std::function<void()> activated = {});
  ~ViewFollower();
  ViewFollower(const ViewFollower&) = delete;
  ViewFollower& operator=(const ViewFollower&) = delete;

  // WM_INITDIALOG of `dialog`: the inputs' texts, the lists filled, the window grown to them.
  void Init(HWND dialog);
  // WM_COMMAND: true where it was the follower's (an input's change, 复制).
  bool OnCommand(int id, int notification);
  // Any other message: what the dialog procedure returns for it where it is the follower's.
  std::optional<INT_PTR> OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

  void Copy() const;
  // Draws the view anew after a change that did not come from this window's boxes (the link
  // taken up after a window above it closed).
  void Refresh() { Follow(); }
  HWND list(std::size_t which) const { return lists_[which]; }

 private:
  struct DrawnList {
    std::vector<std::wstring> texts;  // row after row, a column each
    std::size_t columns = 0;
  };

  void Follow();
  void EnableControls();  // the buttons as the view says, and the inputs that count
  void Enable(int control, bool enabled);
  void ShowChoice(const ViewInput& input);  // a drop-down at the view's entry
  void Draw(std::size_t which);
  void Fit(LayoutSize extra);
  LayoutSize WantedSize(std::size_t which) const;
  std::optional<std::size_t> ListOf(HWND window) const;

  WindowView& view_;
  std::function<void()> activated_;
  HWND dialog_ = nullptr;
  std::vector<HWND> lists_;
  std::vector<DrawnList> drawn_;
  std::vector<HWND> controls_;           // every control in template order
  std::vector<LayoutControl> template_;  // as the dialog manager first placed them
  LayoutSize templateClient_;
  LayoutSize fitted_;
  int margin_ = 0;
  int rowHeight_ = 0;
  unsigned drawnCells_ = ~0U;
  unsigned fittedColumns_ = ~0U;
  unsigned drawnInputs_ = 0;
  bool fitting_ = false;
  bool drawing_ = false;  // the lists or boxes being filled: what the system tells then is no choice
  bool ready_ = false;
  HBRUSH rejected_ = nullptr;  // behind a rejected box
  CellTips tips_;
};

}  // namespace tolmira::win32
