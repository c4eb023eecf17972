// Tolmira.exe at the display's scale: aware of each monitor's DPI, so the system never stretches
// its bitmap, and laid out in its font at that DPI. The DPI to expect comes from
// TOLMIRA_EXPECT_DPI (96 when unset); check_dpi.sh sets the prefix to 150 % and 200 % for it.
#include <gtest/gtest.h>

#include <cwchar>
#include <string>

#include "tests/windows/window_driver.h"

namespace tolmira {
namespace {

using support::WindowDriver;

UINT ExpectedDpi() {
  return static_cast<UINT>(std::wcstoul(support::EnvironmentOr(L"TOLMIRA_EXPECT_DPI", L"96").c_str(),
                                        nullptr, 10));
}

// The calculator's template: 332 x 199 dialog units in 9-point 宋体.
constexpr int kWidthUnits = 332;
constexpr int kHeightUnits = 199;
constexpr int kFontPoints = 9;

// The dialog units of 宋体 at `dpi`, measured as the system's dialog manager measures them: the
// average width of the Latin alphabet, and the font's height.
SIZE BaseUnits(UINT dpi) {
  HDC screen = GetDC(nullptr);
  HFONT font = CreateFontW(-MulDiv(kFontPoints, static_cast<int>(dpi), 72), 0, 0, 0, FW_NORMAL, FALSE,
                           FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                           DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"\x5b8b\x4f53");
  HGDIOBJ before = SelectObject(screen, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(screen, &metrics);
  static const wchar_t kAlphabet[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  SIZE alphabet{};
  GetTextExtentPoint32W(screen, kAlphabet, 52, &alphabet);
  SelectObject(screen, before);
  DeleteObject(font);
  ReleaseDC(nullptr, screen);
  return SIZE{(alphabet.cx / 26 + 1) / 2, metrics.tmHeight};
}

TEST(Dpi, TheWindowIsAwareOfItsMonitorsDpiAndLaidOutAtIt) {
  // Read the window in physical pixels, whatever this process's own awareness.
  SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE);
  const UINT dpi = ExpectedDpi();
  WindowDriver app(support::ProgramUnderTest());
  const HWND window = app.calculator();
  EXPECT_EQ(GetAwarenessFromDpiAwarenessContext(GetWindowDpiAwarenessContext(window)),
            DPI_AWARENESS_PER_MONITOR_AWARE);
  EXPECT_EQ(GetDpiForWindow(window), dpi);

  const SIZE units = BaseUnits(dpi);
  RECT client{};
  ASSERT_TRUE(GetClientRect(window, &client));
  EXPECT_EQ(client.right - client.left, MulDiv(kWidthUnits, units.cx, 4)) << "at " << dpi << " DPI";
  EXPECT_EQ(client.bottom - client.top, MulDiv(kHeightUnits, units.cy, 8)) << "at " << dpi << " DPI";
  app.Key(VK_ESCAPE);
  EXPECT_EQ(app.WaitForExit(), 0);
}

}  // namespace
}  // namespace tolmira
