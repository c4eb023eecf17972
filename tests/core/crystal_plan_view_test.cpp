// The crystal planner window's behaviour: its starting texts and plan, the cells of a crystal,
// and the line that names an input it cannot read while the list stays. Expected texts worked
// by hand.
#include "core/crystal_plan_view.h"

#include <gtest/gtest.h>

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
  struct Case {
    PlanInput input;
    const char* text;
    const char* note;
  };
  const Case cases[] = {
      {PlanInput::kRates, "9600.5", "波特率为 1 到 8 个整数，每个 1 到 2147483648，用逗号或空格隔开，可带单位 k，例如 9600, 115200。"},
      {PlanInput::kRates, "", "波特率为 1 到 8 个整数，每个 1 到 2147483648，用逗号或空格隔开，可带单位 k，例如 9600, 115200。"},
      {PlanInput::kRates, "1 2 3 4 5 6 7 8 9", "波特率为 1 到 8 个整数，每个 1 到 2147483648，用逗号或空格隔开，可带单位 k，例如 9600, 115200。"},
      {PlanInput::kFrame, "8X1", "帧格式为数据位 7、8 或 9，校验 N、E 或 O，停止位 1 或 2，例如 8N1。"},
      {PlanInput::kFrom, "abc", "频率为 1 到 2147483648 Hz，可带单位 k 或 M，例如 1M、18.432M。"},
      {PlanInput::kTo, "3000M", "频率为 1 到 2147483648 Hz，可带单位 k 或 M，例如 1M、18.432M。"},
      {PlanInput::kFrom, "60M", "起始频率不能高于终止频率。"},
  };
  for (const Case& c : cases) {
    CrystalPlanView view;
    const std::size_t rows = view.rowCount();
    const double first = view.crystalHz(0);
    view.SetInputText(c.input, c.text);
    EXPECT_EQ(view.note(), c.note) << c.text;
    EXPECT_EQ(view.rowCount(), rows) << c.text;
    EXPECT_EQ(view.crystalHz(0), first) << c.text;
    EXPECT_EQ(view.inputText(c.input), c.text);
  }
}

}  // namespace
}  // namespace tolmira
