// The frame's timing (帧时序) on Windows: dialog template 105 over the core's view of it
// (core/frame_timing_view.h), followed as every such window is (win32/follow_view.h): the
// setting drawn, the link budget's inputs shared with the program's other windows, and the
// picture of the four worst cases in a control of its own (win32/picture_control.h).
#pragma once

#include <windows.h>

#include <optional>

#include "core/frame_timing_view.h"
#include "win32/follow_view.h"
#include "win32/modal_dialog.h"

namespace tolmira::win32 {

class CFrameTimingDlg : public CModalDialog {
 public:
  CFrameTimingDlg(DialogHost& host, const BaudQuality& setting, BudgetTexts& budget);

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override { OnCancel(); }  // Enter presses 关闭, the default button
  bool OnCommand(int id, int notification) override { return follower_.OnCommand(id, notification); }
  std::optional<INT_PTR> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    return follower_.OnMessage(message, wParam, lParam);
  }

 private:
  FrameTimingView view_;
  ViewFollower follower_;
};

}  // namespace tolmira::win32
