/*
 * Takes the window's size, the work area of the nearest monitor and, where it can be seen, the
 * owner's frame, all in screen coordinates, and moves the window to the point CentredTopLeft works
 * out from them.
 */
#include "win32/centre_window.h"

#include "core/centring.h"

namespace tolmira::win32 {
namespace {

ScreenRect FromRect(const RECT& rect) { return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top}; }

}  // namespace

void CentreWindow(HWND window, HWND owner) {
  RECT frame{};
  GetWindowRect(window, &frame);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(owner != nullptr ? owner : window, MONITOR_DEFAULTTONEAREST),
                  &monitor);
  std::optional<ScreenRect> around;
  // A hidden or minimised owner is not centred over, though it still chose the monitor above.
  if (owner != nullptr && IsWindowVisible(owner) && !IsIconic(owner)) {
    RECT ownerFrame{};
    GetWindowRect(owner, &ownerFrame);
    around = FromRect(ownerFrame);
  }
  const ScreenPoint at =
      CentredTopLeft(frame.right - frame.left, frame.bottom - frame.top, around, FromRect(monitor.rcWork));
  SetWindowPos(window, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace tolmira::win32
