// The crystal planner window's behaviour: its starting texts and plan, the cells of a crystal,
// and the line that names an input it cannot read while the list stays. Expected texts worked
// by hand.
#include "core/crystal_plan_view.h"

#include <gtest/gtest.h>

#include "res/resource.h"

#include <string>
#include <vector>

namespace tolmira {
namespace {

std::vector<std::string> Texts(std::span<const TableCell> cells) {
  std::vector<std::string> texts;
  for (const TableCell& cell : cells) texts.push_back(cell.text);
  return texts;
}

TEST(CrystalPlanView, StartsPlannedForTheCommonPair) {
  const CrystalPlanView view;
  EXPECT_EQ(view.inputText(PlanInput::kRates), "9600, 115200");
  EXPECT_EQ(view.inputText(PlanInput::kFrame), "8N1");
  EXPECT_EQ(view.inputText(PlanInput::kFrom), "1M");
  EXPECT_EQ(view.inputText(PlanInput::kTo), "50M");
  EXPECT_EQ(view.note(), "");
  ASSERT_EQ(view.columns().size(), 6U);
  EXPECT_EQ(view.columns()[3].caption, "9600\n分频 U0BRG 误差");
  EXPECT_EQ(view.columns()[5].alignment, CellAlignment::kLeft);
  // Every multiple of 1.8432 MHz is exact for both; 22.1184 MHz, the highest stocked one, first.
  ASSERT_GT(view.rowCount(), 0U);
  EXPECT_EQ(view.crystalHz(0), 22118400);
  EXPECT_EQ(Texts(view.row(0)), (std::vector<std::string>{"22118400 ✓", "+4.58 %", "+0.00 %", "1 0x8F +0.00 %",
                                                          "1 0x0B +0.00 %", ""}));
  EXPECT_EQ(view.row(0)[0].rating, Rating::kGood);
  EXPECT_EQ(view.row(0)[3].tip, "实际波特率 9600.00\n8N1 余量 4.58 %");
  // 1.8432, 3.6864, ... 18.432 MHz: the first ten exact ones, the stocked ones marked.
  EXPECT_EQ(view.exactText().substr(0, view.exactText().find('\n')), "1843200 Hz（常备）");
}

TEST(CrystalPlanView, RatesAsTheyAreTyped) {
  CrystalPlanView view;
  view.SetInputText(PlanInput::kRates, "9600 115.2k，10400");
  EXPECT_EQ(view.note(), "");
  EXPECT_EQ(view.request().bauds, (std::vector<double>{9600, 115200, 10400}));
  view.SetInputText(PlanInput::kTo, "20M");
  // 23.9616 MHz is the lowest frequency exact for all three, above the range.
  EXPECT_EQ(view.exactText(), "范围内没有；范围以上最低：23961600 Hz");
  // A failing rate named in the last column: 115200 cannot be reached closely enough at 4 MHz.
  view.SetInputText(PlanInput::kTo, "4M");
  const auto last = Texts(view.row(view.rowCount() - 1));
  EXPECT_EQ(last.back(), "115200");
}

TEST(CrystalPlanView, AnInputThatDoesNotReadIsNamedAndTheListStays) {
  const std::string rates = "波特率为 1 到 8 个整数，每个 1 到 2147483648，用逗号或空格隔开，可带单位 k 或 M，例如 9600, 115200。";
  const std::string hz = "频率为 1 到 2147483648 Hz，可带单位 k 或 M，例如 1M、18.432M。";
  struct Case {
    PlanInput input;
    const char* text;
    std::string note;
  };
  const Case cases[] = {
      {PlanInput::kRates, "9600.5", rates + "\n列表仍按上次可读的输入：波特率 9600, 115200"},
      {PlanInput::kRates, "", rates + "\n列表仍按上次可读的输入：波特率 9600, 115200"},
      {PlanInput::kRates, "abc", rates + "\n列表仍按上次可读的输入：波特率 9600, 115200"},
      {PlanInput::kRates, "1 2 3 4 5 6 7 8 9", rates + "\n列表仍按上次可读的输入：波特率 9600, 115200"},
      {PlanInput::kFrame, "8X1", "帧格式为数据位 7、8 或 9，校验 N、E 或 O，停止位 1 或 2，例如 8N1。\n列表仍按上次可读的输入：帧格式 8N1"},
      {PlanInput::kFrom, "abc", hz + "\n列表仍按上次可读的输入：频率从 1M"},
      {PlanInput::kTo, "3000M", hz + "\n列表仍按上次可读的输入：到 50M"},
      {PlanInput::kFrom, "60M", "起始频率不能高于终止频率。\n列表仍按上次可读的输入：频率从 1M，到 50M"},
  };
  for (const Case& c : cases) {
    CrystalPlanView view;
    const std::size_t rows = view.rowCount();
    const double first = view.crystalHz(0);
    view.SetInputText(c.input, c.text);
    EXPECT_EQ(view.note(), c.note) << c.text;
    EXPECT_TRUE(view.stale()) << c.text;
    EXPECT_TRUE(view.inputs()[static_cast<std::size_t>(c.input)].rejected) << c.text;
    EXPECT_EQ(view.rowCount(), rows) << c.text;
    EXPECT_EQ(view.crystalHz(0), first) << c.text;
    EXPECT_EQ(view.inputText(c.input), c.text);
    // Nothing to take while the list stands for other inputs.
    EXPECT_EQ(view.UsedCrystal(CrystalPlanView::kRankedList, 0), std::nullopt) << c.text;
    EXPECT_EQ(view.UsedCrystal(CrystalPlanView::kExactList, 0), std::nullopt) << c.text;
  }
}

// 频率从 50M, then 到 1M: the list stands for 50M to 50M, and 使用 takes nothing from it.
TEST(CrystalPlanView, ARangeTurnedAroundLeavesNothingToUse) {
  CrystalPlanView view;
  for (const char* typed : {"5", "50", "50M"}) view.SetInputText(PlanInput::kFrom, typed);
  ASSERT_FALSE(view.stale());
  EXPECT_EQ(view.rowCount(), 1U);
  EXPECT_EQ(view.UsedCrystal(CrystalPlanView::kRankedList, 0), std::optional<double>(50000000));
  for (const char* typed : {"1", "1M"}) view.SetInputText(PlanInput::kTo, typed);
  EXPECT_TRUE(view.stale());
  EXPECT_TRUE(view.inputs()[static_cast<std::size_t>(PlanInput::kFrom)].rejected);
  EXPECT_TRUE(view.inputs()[static_cast<std::size_t>(PlanInput::kTo)].rejected);
  EXPECT_EQ(view.note(), "起始频率不能高于终止频率。\n列表仍按上次可读的输入：频率从 50M，到 50M");
  EXPECT_EQ(view.crystalHz(0), 50000000);
  EXPECT_EQ(view.UsedCrystal(CrystalPlanView::kRankedList, 0), std::nullopt);
  // 复制 copies what is shown, with the inputs it stands for.
  EXPECT_TRUE(view.CopyText().starts_with("波特率\t9600, 115200\n帧格式\t8N1\n晶振容差 ±ppm\t0\n对端误差 ±%\t0\n"
                                          "对端\t任意\n对端采样\t16 倍 三取二\n频率从\t50M\n到\t50M\n\n"))
      << view.CopyText();
}

TEST(CrystalPlanView, ARateTypedTwiceIsReadOnce) {
  CrystalPlanView view;
  view.SetInputText(PlanInput::kRates, "9600 9600, 9.6k");
  EXPECT_EQ(view.request().bauds, std::vector<double>{9600});
  EXPECT_EQ(view.columns().size(), 5U);
}

// The exact frequencies are a list of their own, each taken by 使用 as a crystal is; where none
// lies in the range, the lowest above it.
TEST(CrystalPlanView, AnExactFrequencyIsTakenLikeACrystal) {
  CrystalPlanView view;
  const ViewList& exact = view.lists()[CrystalPlanView::kExactList];
  ASSERT_EQ(exact.rowCount(), 10U);
  EXPECT_EQ(exact.row(1)[0].text, "3686400 Hz（常备）");
  EXPECT_EQ(view.UsedCrystal(CrystalPlanView::kExactList, 1), std::optional<double>(3686400));
  view.SetInputText(PlanInput::kRates, "10400, 115200");
  view.SetInputText(PlanInput::kTo, "20M");
  ASSERT_EQ(exact.rowCount(), 1U);
  EXPECT_EQ(exact.row(0)[0].text, "范围内没有；范围以上最低：23961600 Hz");
  EXPECT_EQ(view.UsedCrystal(CrystalPlanView::kExactList, 0), std::optional<double>(23961600));
  // None at all: nothing to take.
  view.SetInputText(PlanInput::kRates, "2147483648");
  EXPECT_EQ(exact.row(0)[0].text, "没有。");
  EXPECT_EQ(view.UsedCrystal(CrystalPlanView::kExactList, 0), std::nullopt);
}

TEST(CrystalPlanView, TheBudgetIsTheTablesAndTheColumnsChangeWithTheRates) {
  SharedLink shared;
  shared.Set({"9E1", "100", "1.5"});
  CrystalPlanView view({&shared});
  EXPECT_EQ(view.inputText(PlanInput::kFrame), "9E1");
  EXPECT_EQ(view.request().budget.peerErrorPercent, 1.5);
  view.SetInputText(PlanInput::kCrystalPpm, "50");
  EXPECT_EQ(shared.texts()[1], "50");
  const unsigned columns = view.columnsVersion();
  view.SetInputText(PlanInput::kTo, "20M");
  EXPECT_EQ(view.columnsVersion(), columns);
  view.SetInputText(PlanInput::kRates, "9600, 115200, 10400");
  EXPECT_NE(view.columnsVersion(), columns);
}

// Opened over a shared budget that does not read (left so by another window), the planner has
// both its lists from the start, empty and stale, with nothing to use; once the text reads, they fill.
TEST(CrystalPlanView, OpenedOverABudgetThatDoesNotReadHasEveryList) {
  SharedLink shared;
  shared.Set({"8N1", "x", "0"});
  CrystalPlanView view({&shared});
  ASSERT_EQ(view.lists().size(), 2U);
  EXPECT_EQ(view.lists()[CrystalPlanView::kRankedList].control, res::IDC_PLAN_LIST);
  EXPECT_EQ(view.lists()[CrystalPlanView::kExactList].control, res::IDC_PLAN_EXACT);
  for (const ViewList& list : view.lists()) {
    EXPECT_EQ(list.rowCount(), 0U);
    EXPECT_GT(list.rowsShown, 1U);
  }
  EXPECT_TRUE(view.stale());
  EXPECT_FALSE(view.UsedCrystal(CrystalPlanView::kRankedList, 0));
  EXPECT_NE(view.CopyText().find("晶振容差"), std::string::npos);
  view.SetInputText(PlanInput::kCrystalPpm, "100");
  EXPECT_FALSE(view.stale());
  EXPECT_GT(view.lists()[CrystalPlanView::kRankedList].rowCount(), 0U);
  EXPECT_GT(view.lists()[CrystalPlanView::kExactList].rowCount(), 0U);
}

// A crystal is rated by the worst of its rates' ratings: 11.0592 MHz with 9600 and 115200 exact
// (good), with 10400 too (-0.04 %, good), and as 9E1 against ±100 ppm and ±1.5 % no better.
TEST(CrystalPlanView, ACrystalIsRatedByItsWorstRate) {
  CrystalPlanView view;
  view.SetInputText(PlanInput::kRates, "9600 19200 57600 115200 10400 250000");
  std::size_t eleven = 0;
  while (view.crystalHz(eleven) != 11059200) ++eleven;
  Rating worst = Rating::kGood;
  for (std::size_t c = 3; c + 1 < view.columns().size(); ++c) worst = Worse(worst, *view.row(eleven)[c].rating);
  EXPECT_EQ(view.row(eleven)[0].rating, worst);
  EXPECT_EQ(worst, Rating::kBad);  // 250000 at 11.0592 MHz: +10.59 %
}

}  // namespace
}  // namespace tolmira
