// The table window's behaviour that every front end draws: columns, cells, tips, the best
// setting, and the budget's inputs with their starting texts, the last budget accepted and the
// line for a text out of range. Expected texts worked by hand.
#include "core/baud_table_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tolmira {
namespace {

std::vector<std::string> Texts(std::span<const TableCell> cells) {
  std::vector<std::string> texts;
  for (const TableCell& cell : cells) texts.push_back(cell.text);
  return texts;
}

TEST(BaudTableView, ColumnsCellsAndTipsOfARow) {
  const BaudTableView view(20000000);
  EXPECT_EQ(view.heading(), "晶振频率：20000000 Hz");
  ASSERT_EQ(view.columns().size(), 11U);
  EXPECT_EQ(view.columns()[0].caption, "波特率");
  EXPECT_EQ(view.columns()[3].caption, "分频 1\n误差");
  EXPECT_EQ(view.columns()[10].caption, "最佳");
  for (std::size_t c = 0; c < 10; ++c) EXPECT_EQ(view.columns()[c].alignment, CellAlignment::kRight) << c;
  EXPECT_EQ(view.columns()[10].alignment, CellAlignment::kLeft);

  ASSERT_EQ(view.rowCount(), std::size(kCommonBaudRates));
  const std::span<const TableCell> row = view.row(5);  // 9600
  EXPECT_EQ(Texts(row), (std::vector<std::string>{"9600", "130", "0x81", "+0.16 % ★", "16", "0x0F", "+1.73 % !",
                                                  "4", "0x03", "+1.73 % !", "分频 1 ✓"}));
  EXPECT_FALSE(row[0].rating.has_value());
  EXPECT_EQ(row[1].rating, Rating::kGood);
  EXPECT_EQ(row[6].rating, Rating::kMarginal);
  EXPECT_EQ(row[10].rating, Rating::kGood);
  // Only the error cells have a tip: the real bit rate and the link's margin of that divider.
  for (std::size_t c : {0U, 1U, 2U, 4U, 5U, 7U, 8U, 10U}) EXPECT_EQ(row[c].tip, "") << c;
  EXPECT_EQ(row[3].tip, "实际波特率 9615.38\n8N1 余量 4.41 %");
  EXPECT_EQ(row[6].tip, "实际波特率 9765.63\n8N1 余量 2.85 %");
  // 1000000: divider 1 is the only one that reaches it, bad but the best there is.
  const std::span<const TableCell> fast = view.row(16);
  EXPECT_EQ(fast[3].text, "+25.00 % ×");
  EXPECT_EQ(fast[9].text, "太快 ×");
  EXPECT_EQ(fast[9].tip, "");
  EXPECT_EQ(fast[10].text, "分频 1 ×");
  EXPECT_EQ(fast[10].rating, Rating::kBad);
}

TEST(BaudTableView, ARateNoDividerReachesHasNoBest) {
  const BaudTableView view(1000);
  const std::span<const TableCell> row = view.row(0);  // 300 at 1 kHz: a count below 1
  EXPECT_EQ(row[3].text, "太快 ×");
  EXPECT_EQ(row[10].text, "无可用分频");
  EXPECT_EQ(row[10].rating, Rating::kBad);
}

TEST(BaudTableView, TheInputsStartAtTheDefaultsAndKeepTheLastBudgetAccepted) {
  BaudTableView view(20000000);
  EXPECT_EQ(view.budgetText(BudgetInput::kFrame), "8N1");
  EXPECT_EQ(view.budgetText(BudgetInput::kCrystalPpm), "0");
  EXPECT_EQ(view.budgetText(BudgetInput::kPeerError), "0");
  EXPECT_EQ(view.note(), "");

  // 9E1 against ±3 %: 9600 at divider 8 fails, 1.01725 / 0.97 = 104.87 % against 103.78 %.
  view.SetBudgetText(BudgetInput::kFrame, "9E1");
  view.SetBudgetText(BudgetInput::kPeerError, "3");
  EXPECT_EQ(view.note(), "");
  EXPECT_EQ(view.row(5)[6].text, "+1.73 % ×");
  EXPECT_EQ(view.row(5)[6].tip, "实际波特率 9765.63\n9E1 不可行，超出 1.09 %");

  // A text out of range: named below the inputs with what the table still stands for, the
  // table rated as before, the text kept.
  view.SetBudgetText(BudgetInput::kCrystalPpm, "200000");
  EXPECT_EQ(view.note(), "晶振容差为 0 到 100000 ppm。\n列表仍按上次可读的输入：晶振容差 ±ppm 0");
  EXPECT_TRUE(view.stale());
  EXPECT_EQ(view.budgetText(BudgetInput::kCrystalPpm), "200000");
  EXPECT_EQ(view.budget().peerErrorPercent, 3);
  EXPECT_EQ(view.row(5)[6].text, "+1.73 % ×");
  // A second one refused: both named and both marked.
  view.SetBudgetText(BudgetInput::kFrame, "8X1");
  EXPECT_EQ(view.note(),
            "帧格式为数据位 7、8 或 9，校验 N、E 或 O，停止位 1 或 2，例如 8N1。晶振容差为 0 到 100000 ppm。\n"
            "列表仍按上次可读的输入：帧格式 9E1，晶振容差 ±ppm 0");
  EXPECT_TRUE(view.inputs()[0].rejected);
  EXPECT_TRUE(view.inputs()[1].rejected);
  EXPECT_FALSE(view.inputs()[2].rejected);
  // Both mended: the default frame again, blank as the default ppm.
  view.SetBudgetText(BudgetInput::kFrame, "8N1");
  view.SetBudgetText(BudgetInput::kCrystalPpm, "");
  view.SetBudgetText(BudgetInput::kPeerError, "1");
  EXPECT_EQ(view.note(), "");
  EXPECT_FALSE(view.stale());
  // 8N1 against ±1 %: 1.0173 / 0.99 = 102.76 % against 104.58 %, a margin over 1 %; the error of
  // 1.73 % still makes it no better than usable.
  EXPECT_EQ(view.row(5)[6].text, "+1.73 % !");
}

// The budget typed in one window is where the next starts, and what it types goes back.
TEST(BaudTableView, TheBudgetIsSharedWithTheNextWindow) {
  SharedLink shared;
  {
    BaudTableView table(20000000, {&shared});
    table.SetBudgetText(BudgetInput::kFrame, "9E1");
    table.SetBudgetText(BudgetInput::kPeerError, "1.5");
  }
  EXPECT_EQ(shared.texts(), (BudgetTexts{"9E1", "0", "1.5", "any", "16x3"}));
  const BaudTableView again(11059200, {&shared});
  EXPECT_EQ(again.budgetText(BudgetInput::kFrame), "9E1");
  EXPECT_EQ(again.budget().peerErrorPercent, 1.5);
  // A text that does not read is shared as typed, and the next window opens with it refused.
  {
    BaudTableView table(20000000, {&shared});
    table.SetBudgetText(BudgetInput::kCrystalPpm, "x");
  }
  const BaudTableView refused(20000000, {&shared});
  EXPECT_TRUE(refused.stale());
  EXPECT_TRUE(refused.inputs()[1].rejected);
}

// The columns change only where their captions do: the window grows once for such a change.
TEST(BaudTableView, TheColumnsChangeOnlyWithTheirCaptions) {
  BaudTableView view(20000000);
  const unsigned columns = view.columnsVersion();
  const unsigned cells = view.cellsVersion();
  view.SetBudgetText(BudgetInput::kPeerError, "1");
  EXPECT_EQ(view.columnsVersion(), columns);
  EXPECT_NE(view.cellsVersion(), cells);
}

TEST(BaudTableView, CopyTakesTheSelectedRowsOrEveryOne) {
  const BaudTableView view(11059200);
  const int selected[] = {10};
  const std::string text = view.CopyRows(selected);
  // The crystal and the inputs the table stands for, then the long form's header and its lines.
  EXPECT_TRUE(text.starts_with("晶振频率：11059200 Hz\n帧格式\t8N1\n晶振容差 ±ppm\t0\n对端误差 ±%\t0\n对端\t任意\n"
                               "对端采样\t16 倍 三取二\n\n波特率\t"))
      << text;
  EXPECT_NE(text.find("\n115200\t1\t6\t5\t0x05\t115200.00\t+0.00 %\t好\t是\t8N1\t+4.58 %\t可行\n"), std::string::npos);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 7 + 4);
  const std::string all = view.CopyRows({});
  EXPECT_EQ(static_cast<std::size_t>(std::count(all.begin(), all.end(), '\n')), 7 + 1 + 3 * view.rowCount());
}

// Each rated error and best cell carries its sign apart, so that the windows can line it up.
TEST(BaudTableView, TheSignsStandApart) {
  const BaudTableView view(20000000);
  const std::span<const TableCell> row = view.row(5);
  EXPECT_EQ(row[3].sign, "★");
  EXPECT_EQ(row[3].Plain(), "+0.16 %");
  EXPECT_EQ(row[6].sign, "!");
  EXPECT_EQ(row[10].sign, "✓");
  EXPECT_EQ(row[10].Plain(), "分频 1");
  EXPECT_EQ(row[1].sign, "");
  EXPECT_EQ(row[1].Plain(), "130");
}

}  // namespace
}  // namespace tolmira
