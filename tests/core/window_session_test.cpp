// The session the front ends open their windows through: the chosen row kept through the link's
// edits and a nested window's return, the row's openers disabled while an input is rejected,
// the planner's own inputs kept between openings, 使用 handed back to the calculator, and the
// calculator's 复制自检代码 checking the link the windows share.
#include "core/window_session.h"

#include <gtest/gtest.h>

#include <string>

#include "core/baud_table_view.h"
#include "core/crystal_plan_view.h"
#include "core/memory_host.h"
#include "core/self_check_code.h"
#include "res/resource.h"

namespace tolmira {
namespace {

class WindowSessionTest : public ::testing::Test {
 protected:
  WindowSessionTest() {
    host.boxes[res::IDC_CRYSTAL] = "20000000";
    host.boxes[res::IDC_CLKDIV] = "1";
    host.boxes[res::IDC_BRG] = "11";
    host.boxes[res::IDC_BAUD] = "115200";
  }

  // The row of the table whose bit rate is `rate`.
  static std::size_t RowOf(const WindowView& table, const std::string& rate) {
    const ViewList& list = table.lists()[0];
    for (std::size_t r = 0; r < list.rowCount(); ++r) {
      if (list.row(r).front().text == rate) return r;
    }
    ADD_FAILURE() << "no row " << rate;
    return 0;
  }

  static const ViewButton& Button(const std::vector<ViewButton>& buttons, int control) {
    for (const ViewButton& b : buttons) {
      if (b.control == control) return b;
    }
    static const ViewButton none{0, ButtonAction::kCopy, 0, false};
    ADD_FAILURE() << "no button " << control;
    return none;
  }

  static std::string Label(const WindowView& view) { return view.labels().empty() ? "" : view.labels()[0].text; }

  MemoryHost host;
  WindowSession session{host};
};

// Choose 115200, type into 对端误差, open 帧时序: the frame of 115200, not of the first row.
TEST_F(WindowSessionTest, TheChosenRowSurvivesTheLinksEditsAndANestedWindow) {
  std::unique_ptr<WindowView> table = session.Open(res::IDD_BAUD_TABLE);
  ASSERT_NE(table, nullptr);
  const std::size_t row = RowOf(*table, "115200");
  table->Choose(0, row);
  table->SetInputText(2, "3");
  EXPECT_EQ(table->chosenRow(0), row);
  // Through a rejected text and back, too.
  table->SetInputText(0, "8X1");
  table->SetInputText(0, "9E1");
  EXPECT_EQ(table->chosenRow(0), row);

  std::unique_ptr<WindowView> frame = session.OpenFor(*table, res::IDC_TABLE_TIMING);
  ASSERT_NE(frame, nullptr);
  EXPECT_NE(Label(*frame).find("计数 11，113636.36 bit/s"), std::string::npos) << Label(*frame);
  EXPECT_EQ(frame->inputText(0), "9E1");
  EXPECT_EQ(frame->inputText(2), "3");
  frame->SetInputText(1, "100");
  session.Close(*frame, false);
  frame.reset();

  // Back in the table: the link as the frame left it, in the inputs as a notice, and the same row.
  const unsigned inputs = table->inputsVersion();
  EXPECT_TRUE(table->TakeUpLink());
  EXPECT_NE(table->inputsVersion(), inputs);
  EXPECT_EQ(table->inputText(1), "100");
  EXPECT_EQ(table->chosenRow(0), row);
  EXPECT_FALSE(table->TakeUpLink());  // nothing new since
  frame = session.OpenFor(*table, res::IDC_TABLE_TIMING);
  ASSERT_NE(frame, nullptr);
  EXPECT_NE(Label(*frame).find("113636.36"), std::string::npos);
}

TEST_F(WindowSessionTest, ARowsOpenerIsDisabledWhileAnInputIsRejected) {
  std::unique_ptr<WindowView> table = session.Open(res::IDD_BAUD_TABLE);
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(Button(table->buttons(), res::IDC_TABLE_TIMING).enabled);
  EXPECT_EQ(Button(table->buttons(), res::IDC_TABLE_TIMING).opens, res::IDD_FRAME_TIMING);
  table->SetInputText(0, "8X1");
  EXPECT_FALSE(Button(table->buttons(), res::IDC_TABLE_TIMING).enabled);
  EXPECT_TRUE(Button(table->buttons(), res::IDC_TABLE_COPY).enabled);
  EXPECT_EQ(session.OpenFor(*table, res::IDC_TABLE_TIMING), nullptr);
  // A table opened over the rejected link starts so too.
  std::unique_ptr<WindowView> again = session.Open(res::IDD_BAUD_TABLE);
  EXPECT_FALSE(Button(again->buttons(), res::IDC_TABLE_TIMING).enabled);
}

TEST_F(WindowSessionTest, ThePlannerKeepsItsOwnInputsBetweenOpenings) {
  std::unique_ptr<WindowView> planner = session.Open(res::IDD_CRYSTAL_PLANNER);
  ASSERT_NE(planner, nullptr);
  planner->SetInputText(static_cast<std::size_t>(PlanInput::kRates), "9600 115200 10400");
  planner->SetInputText(static_cast<std::size_t>(PlanInput::kTo), "20M");
  planner->SetInputText(static_cast<std::size_t>(PlanInput::kFrame), "8E1");
  session.Close(*planner, false);
  planner = session.Open(res::IDD_CRYSTAL_PLANNER);
  EXPECT_EQ(planner->inputText(static_cast<std::size_t>(PlanInput::kRates)), "9600 115200 10400");
  EXPECT_EQ(planner->inputText(static_cast<std::size_t>(PlanInput::kTo)), "20M");
  // The link is the windows' own: what the table typed since wins over what the planner kept.
  std::unique_ptr<WindowView> table = session.Open(res::IDD_BAUD_TABLE);
  EXPECT_EQ(table->inputText(0), "8E1");
  table->SetInputText(0, "7N2");
  planner = session.Open(res::IDD_CRYSTAL_PLANNER);
  EXPECT_EQ(planner->inputText(static_cast<std::size_t>(PlanInput::kFrame)), "7N2");
}

// 使用 hands the chosen row's crystal to the calculator's box; 关闭 hands nothing.
TEST_F(WindowSessionTest, UseHandsTheChosenCrystalBack) {
  std::unique_ptr<WindowView> planner = session.Open(res::IDD_CRYSTAL_PLANNER);
  ASSERT_NE(planner, nullptr);
  planner->Choose(CrystalPlanView::kRankedList, 1);
  const std::optional<double> crystal = planner->Handed();
  ASSERT_TRUE(crystal.has_value());
  session.Close(*planner, false);
  EXPECT_EQ(host.boxes[res::IDC_CRYSTAL], "20000000");
  session.Close(*planner, true);
  EXPECT_EQ(host.boxes[res::IDC_CRYSTAL], std::to_string(static_cast<long long>(*crystal)));
}

// A crystal box that does not read opens no table and no frame; its message is shown.
TEST_F(WindowSessionTest, NothingOpensOverARejectedCrystal) {
  host.boxes[res::IDC_CRYSTAL] = "x";
  EXPECT_EQ(session.Open(res::IDD_BAUD_TABLE), nullptr);
  EXPECT_FALSE(host.message.empty());
  host.message.clear();
  EXPECT_EQ(session.Open(res::IDD_FRAME_TIMING), nullptr);
  EXPECT_FALSE(host.message.empty());
  EXPECT_EQ(session.Open(res::IDD_ABOUTBOX), nullptr);
}

// 复制自检代码 checks the error within 2 % until a window's budget says something; then the link
// as typed there, and a link that would stop the build is said before the code is handed over.
// A budget that does not read leaves the error's check.
TEST_F(WindowSessionTest, TheSelfCheckingCodeChecksTheSharedLink) {
  EXPECT_EQ(session.SelfCheckCode(), SelfCheckingCode({20000000, 115200, 1, 200}));
  std::unique_ptr<WindowView> table = session.Open(res::IDD_BAUD_TABLE);
  ASSERT_NE(table, nullptr);
  table->SetInputText(static_cast<std::size_t>(BudgetInput::kCrystalPpm), "100");
  table->SetInputText(static_cast<std::size_t>(BudgetInput::kPeerError), "1.5");
  session.Close(*table, false);
  host.message.clear();
  const SelfCheckLink link{*ReadBudget("8N1", "100", "1.5").budget, 0};
  EXPECT_EQ(session.SelfCheckCode(), SelfCheckingCode({20000000, 115200, 1, 0}, link));
  EXPECT_TRUE(host.message.empty()) << host.message;

  table = session.Open(res::IDD_BAUD_TABLE);
  table->SetInputText(static_cast<std::size_t>(BudgetInput::kPeerError), "4");
  const std::optional<std::string> failing = session.SelfCheckCode();
  ASSERT_TRUE(failing.has_value());
  EXPECT_NE(failing->find("链路：8N1，本方晶振 ±100 ppm，对端 ±4 %"), std::string::npos);
  EXPECT_NE(host.message.find("低于链路允许的"), std::string::npos) << host.message;

  table->SetInputText(static_cast<std::size_t>(BudgetInput::kPeerError), "x");
  EXPECT_EQ(session.SelfCheckCode(), SelfCheckingCode({20000000, 115200, 1, 200}));
  session.Close(*table, false);
}

}  // namespace
}  // namespace tolmira
