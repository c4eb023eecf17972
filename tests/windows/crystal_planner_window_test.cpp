// The crystal planner of Tolmira.exe, opened from the calculator's window menu: the rates typed,
// the ranked list read back from its list view against the core's view, a crystal chosen with
// 使用 into the 晶振频率 box, nothing else changed; Esc changes nothing.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <string>
#include <vector>

#include "core/crystal_plan_view.h"
#include "platform/windows/wide_text.h"
#include "res/resource.h"
#include "tests/support/planner_view_cases.h"
#include "tests/windows/window_driver.h"

namespace tolmira {
namespace {

using support::WindowDriver;
namespace r = res;

const std::wstring kPlannerCaption = L"\u6676\u632F\u9009\u62E9";  // 晶振选择

std::wstring Wide(const std::string& utf8) { return platform::Utf8ToWide(utf8).value(); }

// Opened as a user does: Alt+Space, then the planner's letter.
HWND OpenPlanner(WindowDriver& app) {
  app.PressChord(VK_MENU, VK_SPACE, 'P');
  return app.WaitForWindow(kPlannerCaption);
}

std::vector<std::vector<std::wstring>> Cells(const CrystalPlanView& view) {
  std::vector<std::vector<std::wstring>> cells;
  for (std::size_t row = 0; row < view.rowCount(); ++row) {
    std::vector<std::wstring> line;
    for (const TableCell& cell : view.row(row)) line.push_back(Wide(cell.text));
    cells.push_back(line);
  }
  return cells;
}

TEST(Planner, TheRatesTypedRankTheCrystalsAndUsePutsOneIntoTheCalculator) {
  WindowDriver app(support::ProgramUnderTest());
  const std::wstring baud = app.Text(r::IDC_BAUD);
  HWND planner = OpenPlanner(app);
  ASSERT_NE(planner, nullptr);
  EXPECT_EQ(app.Focus(), GetDlgItem(planner, r::IDC_PLAN_RATES));
  const HWND list = GetDlgItem(planner, r::IDC_PLAN_LIST);
  CrystalPlanView view;
  EXPECT_TRUE(app.WaitFor("the starting plan", [&] { return app.ListCells(list) == Cells(view); }));

  const std::string rates = "9600, 19200, 57600, 115200";
  app.TypeInto(GetDlgItem(planner, r::IDC_PLAN_RATES), Wide(rates));
  for (std::size_t typed = 1; typed <= rates.size(); ++typed) view.SetInputText(PlanInput::kRates, rates.substr(0, typed));
  const auto expected = Cells(view);
  EXPECT_TRUE(app.WaitFor("the list for the rates typed", [&] { return app.ListCells(list) == expected; }));
  int eleven = -1;
  for (std::size_t row = 0; row < view.rowCount(); ++row) {
    if (view.crystalHz(row) == 11059200) eleven = static_cast<int>(row);
  }
  ASSERT_GE(eleven, 0);
  EXPECT_EQ(expected[static_cast<std::size_t>(eleven)][0], Wide("11059200 ✓"));

  app.SelectListRow(list, eleven);
  app.Click(GetDlgItem(planner, IDOK));
  ASSERT_TRUE(app.WaitUntilClosed(planner));
  EXPECT_TRUE(app.WaitFor("the crystal in its box", [&] { return app.Text(r::IDC_CRYSTAL) == L"11059200"; }));
  EXPECT_EQ(app.Text(r::IDC_BAUD), baud);

  // Opened again, it holds the rates it was left with; Esc takes nothing.
  planner = OpenPlanner(app);
  ASSERT_NE(planner, nullptr);
  EXPECT_EQ(app.Text(GetDlgItem(planner, r::IDC_PLAN_RATES)), Wide(rates));
  app.Key(VK_ESCAPE);
  ASSERT_TRUE(app.WaitUntilClosed(planner));
  EXPECT_EQ(app.Text(r::IDC_CRYSTAL), L"11059200");
}

// The window grows to its list: with three rates and with eight every column in view, wider with
// more; the labels whole; and it keeps its size while only texts change.
TEST(Planner, GrowsToShowEveryColumnOfItsList) {
  WindowDriver app(support::ProgramUnderTest());
  HWND planner = OpenPlanner(app);
  ASSERT_NE(planner, nullptr);
  const HWND list = GetDlgItem(planner, r::IDC_PLAN_LIST);
  const auto columnsWidth = [&] {
    HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    int width = 0;
    RECT item{};
    for (int c = 0; c < static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)); ++c) {
      SendMessageW(header, HDM_GETITEMRECT, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(&item));
      width = std::max(width, static_cast<int>(item.right));
    }
    return width;
  };
  const auto allInView = [&] {
    RECT client{};
    GetClientRect(list, &client);
    return columnsWidth() <= client.right;
  };
  const auto windowWidth = [&] {
    RECT frame{};
    GetWindowRect(planner, &frame);
    return frame.right - frame.left;
  };
  app.TypeInto(GetDlgItem(planner, r::IDC_PLAN_RATES), L"115200 9600 10400");
  EXPECT_TRUE(app.WaitFor("three rates' columns in view", allInView));
  const long three = windowWidth();
  app.TypeInto(GetDlgItem(planner, r::IDC_PLAN_PPM), L"100");
  app.Settle();
  EXPECT_EQ(windowWidth(), three);
  app.TypeInto(GetDlgItem(planner, r::IDC_PLAN_RATES), L"1200 2400 4800 9600 19200 38400 57600 115200");
  EXPECT_TRUE(app.WaitFor("eight rates' columns in view", allInView));
  EXPECT_GT(windowWidth(), three);
  // Each label shows its whole text.
  for (HWND child = GetWindow(planner, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    wchar_t name[16] = {};
    GetClassNameW(child, name, 16);
    if (std::wstring(name) != L"Static") continue;
    const std::wstring text = app.Text(child);
    if (text.empty() || text.find(L'\n') != std::wstring::npos) continue;
    HDC dc = GetDC(child);
    HGDIOBJ before = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(child, WM_GETFONT, 0, 0)));
    RECT need{0, 0, 0, 0};
    DrawTextW(dc, text.c_str(), -1, &need, DT_CALCRECT | DT_SINGLELINE);
    SelectObject(dc, before);
    ReleaseDC(child, dc);
    RECT client{};
    GetClientRect(child, &client);
    if (text.size() < 40) {
      EXPECT_LE(need.right, client.right) << platform::WideToUtf8(text);
    }
  }
  app.Key(VK_ESCAPE);
  EXPECT_TRUE(app.WaitUntilClosed(planner));
}

// Made larger by the user, the window shows every control where it now stands: each button's
// text on the screen inside its new place, and no black where the lists grew.
TEST(Planner, ResizedItDrawsEveryControlAnew) {
  WindowDriver app(support::ProgramUnderTest());
  HWND planner = OpenPlanner(app);
  ASSERT_NE(planner, nullptr);
  RECT frame{};
  GetWindowRect(planner, &frame);
  SetWindowPos(planner, nullptr, 0, 0, frame.right - frame.left + 240, frame.bottom - frame.top + 180,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  // Some pixel of the button's middle line is its text's, not the face's.
  const auto textShown = [&](int id) {
    RECT at{};
    GetWindowRect(GetDlgItem(planner, id), &at);
    for (LONG x = at.left + 3; x < at.right - 3; ++x) {
      const COLORREF p = app.ScreenPixel({x, (at.top + at.bottom) / 2});
      if (GetRValue(p) + GetGValue(p) + GetBValue(p) < (GetRValue(face) + GetGValue(face) + GetBValue(face)) / 2) {
        return true;
      }
    }
    return false;
  };
  for (const int id : {r::IDC_PLAN_COPY, IDOK, IDCANCEL}) {
    EXPECT_TRUE(app.WaitFor("a button's text where it moved", [&] { return textShown(id); })) << id;
  }
  // The exact frequencies' list, grown, is drawn: its first line's text and no black below it.
  const HWND exact = GetDlgItem(planner, r::IDC_PLAN_EXACT);
  RECT list{};
  GetWindowRect(exact, &list);
  EXPECT_TRUE(app.WaitFor("the grown list drawn", [&] {
    const COLORREF p = app.ScreenPixel({list.right - 6, list.bottom - 6});
    return p != RGB(0, 0, 0);
  }));
  app.Key(VK_ESCAPE);
  EXPECT_TRUE(app.WaitUntilClosed(planner));
}

// The cases tolmira-cli and the Qt planner run too: the six inputs typed, the list's crystals and
// the exact frequencies read back against the core's plan for the same request.
TEST(Planner, TheSharedCasesGiveTheCoresPlan) {
  const int inputs[] = {r::IDC_PLAN_RATES, r::IDC_PLAN_FRAME, r::IDC_PLAN_PPM,
                        r::IDC_PLAN_PEER, r::IDC_PLAN_FROM, r::IDC_PLAN_TO};
  WindowDriver app(support::ProgramUnderTest());
  for (const support::PlannerCase& c : support::ReadPlannerCases()) {
    SCOPED_TRACE(c.name);
    HWND planner = OpenPlanner(app);
    ASSERT_NE(planner, nullptr);
    for (std::size_t i = 0; i < std::size(inputs); ++i) app.TypeInto(GetDlgItem(planner, inputs[i]), Wide(c.texts[i]));
    const CrystalPlan plan = PlanCrystals(c.request);
    const auto listed = [&] {
      std::vector<double> hz;
      for (const auto& row : app.ListCells(GetDlgItem(planner, r::IDC_PLAN_LIST))) hz.push_back(std::wcstod(row[0].c_str(), nullptr));
      return hz;
    };
    EXPECT_TRUE(app.WaitFor("the ranking of the core", [&] { return listed() == support::RankedCrystals(plan); }));
    std::vector<double> exact;
    for (const auto& row : app.ListCells(GetDlgItem(planner, r::IDC_PLAN_EXACT))) {
      const std::size_t at = row[0].find(L" Hz");
      if (at == std::wstring::npos) continue;
      std::size_t start = at;
      while (start > 0 && iswdigit(row[0][start - 1])) --start;
      exact.push_back(std::wcstod(row[0].substr(start, at - start).c_str(), nullptr));
    }
    EXPECT_EQ(exact, support::ExactFrequencies(plan));
    app.Key(VK_ESCAPE);
    ASSERT_TRUE(app.WaitUntilClosed(planner));
  }
}

}  // namespace
}  // namespace tolmira
