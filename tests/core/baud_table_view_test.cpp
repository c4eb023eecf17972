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

  // A text out of range: named below the inputs, the table rated as before, the text kept.
  view.SetBudgetText(BudgetInput::kCrystalPpm, "200000");
  EXPECT_EQ(view.note(), "晶振容差为 0 到 100000 ppm。");
  EXPECT_EQ(view.budgetText(BudgetInput::kCrystalPpm), "200000");
  EXPECT_EQ(view.budget().peerErrorPercent, 3);
  EXPECT_EQ(view.row(5)[6].text, "+1.73 % ×");
  view.SetBudgetText(BudgetInput::kFrame, "8X1");
  EXPECT_EQ(view.note(), "帧格式为数据位 7、8 或 9，校验 N、E 或 O，停止位 1 或 2，例如 8N1。");
  // Both mended: the default frame again, blank as the default ppm.
  view.SetBudgetText(BudgetInput::kFrame, "8N1");
  view.SetBudgetText(BudgetInput::kCrystalPpm, "");
  view.SetBudgetText(BudgetInput::kPeerError, "1");
  EXPECT_EQ(view.note(), "");
  // 8N1 against ±1 %: 1.0173 / 0.99 = 102.76 % against 104.58 %, a margin over 1 %; the error of
  // 1.73 % still makes it no better than usable.
  EXPECT_EQ(view.row(5)[6].text, "+1.73 % !");
}

TEST(BaudTableView, CopyTakesTheSelectedRowsOrEveryOne) {
  const BaudTableView view(11059200);
  const int selected[] = {10};
  const std::string text = view.CopyText(selected);
  EXPECT_EQ(text.substr(text.find('\n') + 1, text.find('\n', text.find('\n') + 1) - text.find('\n') - 1),
            "115200\t1\t6\t5\t0x05\t115200.00\t+0.00 %\t好\t是\t8N1\t+4.58 %\t可行");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4);
  const std::string all = view.CopyText({});
  EXPECT_EQ(static_cast<std::size_t>(std::count(all.begin(), all.end(), '\n')), 1 + 3 * view.rowCount());
}

}  // namespace
}  // namespace tolmira
