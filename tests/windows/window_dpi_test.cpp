// Tolmira.exe at the display's scale: aware of each monitor's DPI, so the system never stretches
// its bitmap, and laid out in its font at that DPI. The DPI to expect comes from
// TOLMIRA_EXPECT_DPI (96 when unset); check_dpi.sh sets the prefix to 150 % and 200 % for it.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <vector>

#include "res/resource.h"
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

HFONT SongFont(UINT dpi) {
  return CreateFontW(-MulDiv(kFontPoints, static_cast<int>(dpi), 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                     FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, L"\x5b8b\x4f53");
}

// The width of `text` in 9-point 宋体 at `dpi`.
int TextWidth(const std::wstring& text, UINT dpi) {
  HDC screen = GetDC(nullptr);
  HFONT font = SongFont(dpi);
  HGDIOBJ before = SelectObject(screen, font);
  SIZE size{};
  GetTextExtentPoint32W(screen, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(screen, before);
  DeleteObject(font);
  ReleaseDC(nullptr, screen);
  return size.cx;
}

// The dialog units of 宋体 at `dpi`, measured as the system's dialog manager measures them: the
// average width of the Latin alphabet, and the font's height.
SIZE BaseUnits(UINT dpi) {
  HDC screen = GetDC(nullptr);
  HFONT font = SongFont(dpi);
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

// The bit-rate table at the display's scale: every row and column in view, no scroll bar, no
// header cut short, the whole window on the monitor.
TEST(Dpi, TheTableShowsItsWholeMatrix) {
  SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE);
  const UINT dpi = ExpectedDpi();
  WindowDriver app(support::ProgramUnderTest());
  app.PressChord(VK_MENU, VK_SPACE, 'T');  // Alt+Space, then the table's letter
  const HWND table = app.WaitForWindow(L"\u6CE2\u7279\u7387\u8BEF\u5DEE\u8868");  // 波特率误差表
  ASSERT_NE(table, nullptr);
  const HWND list = GetDlgItem(table, res::IDC_TABLE_LIST);
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(list, GWL_STYLE));
  EXPECT_EQ(style & WS_HSCROLL, 0U) << "at " << dpi << " DPI";
  EXPECT_EQ(style & WS_VSCROLL, 0U) << "at " << dpi << " DPI";
  EXPECT_GE(SendMessageW(list, LVM_GETCOUNTPERPAGE, 0, 0), SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));

  RECT client{};
  GetClientRect(list, &client);
  const std::vector<std::wstring> headers = app.ListHeaders(list);
  int width = 0;
  for (std::size_t c = 0; c < headers.size(); ++c) {
    const auto column = static_cast<int>(SendMessageW(list, LVM_GETCOLUMNWIDTH, c, 0));
    EXPECT_GT(column, TextWidth(headers[c], dpi)) << "column " << c << " at " << dpi << " DPI";
    width += column;
  }
  EXPECT_LE(width, client.right) << "at " << dpi << " DPI";

  RECT frame{};
  GetWindowRect(table, &frame);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(table, MONITOR_DEFAULTTONEAREST), &monitor);
  EXPECT_GE(frame.left, monitor.rcWork.left);
  EXPECT_GE(frame.top, monitor.rcWork.top);
  EXPECT_LE(frame.right, monitor.rcWork.right) << "at " << dpi << " DPI";
  EXPECT_LE(frame.bottom, monitor.rcWork.bottom) << "at " << dpi << " DPI";
  app.Key(VK_ESCAPE);
  EXPECT_TRUE(app.WaitUntilClosed(table));
}

}  // namespace
}  // namespace tolmira
