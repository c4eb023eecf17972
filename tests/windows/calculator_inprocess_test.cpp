// The calculator run in this test's own process, where its window menu and its icons can be read
// back directly: a second thread watches the window that InitInstance runs.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "res/resource.h"
#include "win32/calculator_app.h"

namespace tolmira {
namespace {

struct Seen {
  bool found = false;
  UINT aboutId = 0, tableId = 0, plannerId = 0;
  std::wstring aboutText, tableText, plannerText;
  bool separatorBefore = false;
  LRESULT bigIcon = 0;
  LRESULT smallIcon = 0;
  LRESULT dragIcon = 0;
};

HWND CalculatorOf(DWORD thread) {
  for (int i = 0; i < 200; ++i) {
    HWND found = nullptr;
    EnumThreadWindows(
        thread,
        [](HWND window, LPARAM data) -> BOOL {
          wchar_t caption[32] = {};
          GetWindowTextW(window, caption, 32);
          if (std::wstring(caption) != L"Tolmira" || !IsWindowVisible(window)) return TRUE;
          *reinterpret_cast<HWND*>(data) = window;
          return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    if (found != nullptr) return found;
    Sleep(50);
  }
  return nullptr;
}

TEST(CalculatorInProcess, SystemMenuEndsWithTheAboutTableAndPlannerEntriesAndTheIconsAreSet) {
  win32::CCalculatorApp app;
  const DWORD mainThread = GetCurrentThreadId();
  Seen seen;
  std::thread watcher([&] {
    HWND calculator = CalculatorOf(mainThread);
    if (calculator == nullptr) return;
    seen.found = true;
    HMENU menu = GetSystemMenu(calculator, FALSE);
    const int count = GetMenuItemCount(menu);
    const auto textAt = [menu](int position) {
      wchar_t text[64] = {};
      GetMenuStringW(menu, static_cast<UINT>(position), text, 64, MF_BYPOSITION);
      return std::wstring(text);
    };
    seen.aboutId = GetMenuItemID(menu, count - 3);
    seen.aboutText = textAt(count - 3);
    seen.tableId = GetMenuItemID(menu, count - 2);
    seen.tableText = textAt(count - 2);
    seen.plannerId = GetMenuItemID(menu, count - 1);
    seen.plannerText = textAt(count - 1);
    seen.separatorBefore =
        (GetMenuState(menu, static_cast<UINT>(count - 4), MF_BYPOSITION) & MF_SEPARATOR) != 0;
    seen.bigIcon = SendMessageW(calculator, WM_GETICON, ICON_BIG, 0);
    seen.smallIcon = SendMessageW(calculator, WM_GETICON, ICON_SMALL, 0);
    seen.dragIcon = SendMessageW(calculator, WM_QUERYDRAGICON, 0, 0);
    PostMessageW(calculator, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_FALSE(app.InitInstance(GetModuleHandleW(nullptr)));
  watcher.join();
  ASSERT_TRUE(seen.found);
  EXPECT_EQ(seen.aboutId, res::IDM_ABOUTBOX);
  EXPECT_EQ(seen.aboutText, L"\u5173\u4E8E Tolmira(&A)...");  // 关于 Tolmira(&A)...
  EXPECT_EQ(seen.tableId, res::IDM_BAUD_TABLE);
  EXPECT_EQ(seen.tableText, L"\u6CE2\u7279\u7387\u8BEF\u5DEE\u8868(&T)...");  // 波特率误差表(&T)...
  EXPECT_EQ(seen.plannerId, res::IDM_CRYSTAL_PLANNER);
  EXPECT_EQ(seen.plannerText, L"\u6676\u632F\u9009\u62E9(&C)...");  // 晶振选择(&C)...
  EXPECT_TRUE(seen.separatorBefore);
  EXPECT_NE(seen.bigIcon, 0);
  EXPECT_EQ(seen.smallIcon, seen.bigIcon);  // the one standard-size image for both
  EXPECT_EQ(seen.dragIcon, seen.bigIcon);
  EXPECT_EQ(app.AppName(), L"calculator_inprocess_test");
}

}  // namespace
}  // namespace tolmira
