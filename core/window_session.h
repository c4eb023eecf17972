// What the program keeps while it runs, and the one place its windows are opened: the
// calculator, the link the windows share, and each window's own inputs as it was left. Every
// front end opens a window of the list (res/window_list.h) here, draws the view it gets and
// tells it what the user does, and closes it here; a window's changes reach the views under it
// through the link, never as texts typed into their boxes.
#pragma once

#include <array>
#include <iterator>
#include <memory>

#include "core/calculator.h"
#include "core/shared_link.h"
#include "core/window_view.h"
#include "res/window_list.h"

namespace tolmira {

class WindowSession {
 public:
  explicit WindowSession(FieldHost& host) : calculator_(host) {}

  Calculator& calculator() { return calculator_; }
  const Calculator& calculator() const { return calculator_; }
  SharedLink& link() { return link_; }

  // 复制自检代码: the calculator's self-checking code, checking the link the windows share
  // where it reads as a budget that says something (a tolerance, a bridge, a receiver other than
  // ours), else the error within 2 %.
  std::optional<std::string> SelfCheckCode();

  // The view of window `templateId` opened over the calculator: the table for the crystal its
  // box holds, the frame for its setting, the planner as it was left. Nothing for a window
  // without a view (About), or where the calculator's boxes hold nothing to open it for; their
  // message has then been shown, as after a command.
  std::unique_ptr<WindowView> Open(int templateId);
  // The window that button `control` of `from` opens for its chosen row (the table's 帧时序);
  // nothing where the button opens none now.
  std::unique_ptr<WindowView> OpenFor(const WindowView& from, int control);
  // `view` ended, by 使用 where `used`: what it hands back goes to the calculator's box.
  void Close(const WindowView& view, bool used);

 private:
  std::unique_ptr<WindowView> OpenView(int templateId, const BaudQuality* setting, double crystalHz);
  ViewKeeping KeepingFor(int templateId);

  Calculator calculator_;
  SharedLink link_;
  std::array<KeptInputs, std::size(res::kWindows)> kept_;  // in the order of the list of windows
};

}  // namespace tolmira
