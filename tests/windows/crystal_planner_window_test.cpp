// The crystal planner of Tolmira.exe, opened from the calculator's window menu: the rates typed,
// the ranked list read back from its list view against the core's view, a crystal chosen with
// 使用 into the 晶振频率 box, nothing else changed; Esc changes nothing.
#include <gtest/gtest.h>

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

  planner = OpenPlanner(app);
  ASSERT_NE(planner, nullptr);
  app.Key(VK_ESCAPE);
  ASSERT_TRUE(app.WaitUntilClosed(planner));
  EXPECT_EQ(app.Text(r::IDC_CRYSTAL), L"11059200");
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
