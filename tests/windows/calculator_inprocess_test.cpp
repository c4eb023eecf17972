// The calculator run in this test's own process, where its window menu and its icons can be read
// back directly: a second thread watches the window that InitInstance runs.
#include <windows.h>

#include <gtest/gtest.h>

#include <cwctype>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/windows/wide_text.h"
#include "res/resource.h"
#include "res/window_list.h"
#include "win32/calculator_app.h"

namespace tolmira {
namespace {

struct Seen {
  bool found = false;
  std::vector<std::pair<UINT, std::wstring>> items;  // the system menu's, id and text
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

// The system menu as Windows (here Wine) makes it, its own items first, then a separator and one
// item for each of the list of windows, in order, with its text; no two items share a letter.
TEST(CalculatorInProcess, SystemMenuEndsWithTheListOfWindowsAndTheIconsAreSet) {
  win32::CCalculatorApp app;
  const DWORD mainThread = GetCurrentThreadId();
  Seen seen;
  std::thread watcher([&] {
    HWND calculator = CalculatorOf(mainThread);
    if (calculator == nullptr) return;
    seen.found = true;
    HMENU menu = GetSystemMenu(calculator, FALSE);
    const int count = GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
      wchar_t text[64] = {};
      GetMenuStringW(menu, static_cast<UINT>(position), text, 64, MF_BYPOSITION);
      seen.items.emplace_back(GetMenuItemID(menu, position), text);
    }
    const int windows = static_cast<int>(std::size(res::kWindows) + std::size(res::kMenuCommands));
    seen.separatorBefore =
        (GetMenuState(menu, static_cast<UINT>(count - windows - 1), MF_BYPOSITION) & MF_SEPARATOR) != 0;
    seen.bigIcon = SendMessageW(calculator, WM_GETICON, ICON_BIG, 0);
    seen.smallIcon = SendMessageW(calculator, WM_GETICON, ICON_SMALL, 0);
    seen.dragIcon = SendMessageW(calculator, WM_QUERYDRAGICON, 0, 0);
    PostMessageW(calculator, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_FALSE(app.InitInstance(GetModuleHandleW(nullptr)));
  watcher.join();
  ASSERT_TRUE(seen.found);
  const std::size_t windows = std::size(res::kWindows);
  ASSERT_GT(seen.items.size(), windows + std::size(res::kMenuCommands));
  const std::size_t first = seen.items.size() - windows - std::size(res::kMenuCommands);
  for (std::size_t i = 0; i < windows; ++i) {
    const res::WindowEntry& entry = res::kWindows[i];
    EXPECT_EQ(seen.items[first + i].first, entry.command) << entry.key;
    const std::wstring text = entry.menuString != 0
                                  ? L"\u5173\u4E8E Tolmira(&A)..."  // 关于 Tolmira(&A)..., the string table's
                                  : platform::Utf8ToWide(entry.menuText).value();
    EXPECT_EQ(seen.items[first + i].second, text) << entry.key;
  }
  for (std::size_t i = 0; i < std::size(res::kMenuCommands); ++i) {
    EXPECT_EQ(seen.items[first + windows + i].first, res::kMenuCommands[i].command);
    EXPECT_EQ(seen.items[first + windows + i].second, platform::Utf8ToWide(res::kMenuCommands[i].menuText).value());
  }
  EXPECT_TRUE(seen.separatorBefore);
  std::set<wchar_t> letters;
  for (const auto& [id, text] : seen.items) {
    // Wine adds an item of its own (&About Wine) that Windows' system menu does not have.
    if (text.find(L"Wine") != std::wstring::npos) continue;
    const std::size_t at = text.find(L'&');
    if (at == std::wstring::npos || at + 1 >= text.size()) continue;
    std::string all;
    for (const auto& item : seen.items) all += " [" + platform::WideToUtf8(item.second) + "]";
    EXPECT_TRUE(letters.insert(static_cast<wchar_t>(std::towupper(text[at + 1]))).second)
        << "a second item with the letter of " << platform::WideToUtf8(text) << " among" << all;
  }
  EXPECT_NE(seen.bigIcon, 0);
  EXPECT_EQ(seen.smallIcon, seen.bigIcon);  // the one standard-size image for both
  EXPECT_EQ(seen.dragIcon, seen.bigIcon);
  EXPECT_EQ(app.AppName(), L"calculator_inprocess_test");
}

}  // namespace
}  // namespace tolmira
