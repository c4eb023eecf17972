// Any window of the list that has a view in the core (core/window_session.h) on Windows: its
// dialog template run modally over its owner and followed as every such window is
// (win32/follow_view.h). The focus where the view puts it; each button doing what the view says;
// 使用, Enter or a double click ending the window with the chosen row where the window has 使用,
// and Enter pressing 关闭, the default button, where it has not; a row's opener (the table's
// 帧时序) opening its window over this one, which takes up the link as that one left it.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>

#include "core/window_session.h"
#include "win32/follow_view.h"
#include "win32/modal_dialog.h"

namespace tolmira::win32 {

class CViewDialog : public CModalDialog {
 public:
  CViewDialog(DialogHost& host, WindowSession& session, std::unique_ptr<WindowView> view);

  // Runs `view`'s window modally over `owner`, then closes it through the session.
  static void Run(DialogHost& host, WindowSession& session, std::unique_ptr<WindowView> view, HWND owner);

  const WindowView& view() const { return *view_; }

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCommand(int id, int notification) override;
  std::optional<INT_PTR> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    return follower_.OnMessage(message, wParam, lParam);
  }

 private:
  WindowSession& session_;
  std::unique_ptr<WindowView> view_;
  ViewFollower follower_;
};

}  // namespace tolmira::win32
