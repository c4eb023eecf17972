// The texts every view of the bit-rate table shows: cells, headers and the long form of Copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/baud_table_text.h"

namespace tolmira {
namespace {

// Builds tables with BaudTable from real crystal and rate values and compares the exact strings
// made from their rows, so a changed sign, space or dash fails. Rows lie rate by rate with one row
// per divider, which the index and span arithmetic in the later tests relies on. Single rows give
// cell and tip texts, the rows of one rate give the best column, and a whole table with a list of
// rate indexes gives the copied text.
TEST(BaudTableText, CellsOfReachedUnreachedAndBestSettings) {
  const std::vector<BaudTableRow> rows = BaudTable(20000000, kCommonBaudRates);
  struct Case {
    double baud;
    std::size_t divider;  // index into kClockDividers
    const char *count, *registerValue, *error, *tip;
  };
  // The star replaces the rating sign only where the best is usable: 115200 at -1.36 % is marginal
  // yet starred, while 1000000 at +25 % is also the best but keeps its cross. For 300 with divider
  // 8 the count would be 20000000 / (8 x 16 x 300) = 521, past 256, hence too slow.
  const Case cases[] = {
      {9600, 0, "130", "0x81", "+0.16 % ★", "实际波特率 9615.38"},
      {9600, 1, "16", "0x0F", "+1.73 % !", "实际波特率 9765.63"},
      {115200, 0, "11", "0x0A", "-1.36 % ★", "实际波特率 113636.36"},
      {1000000, 0, "1", "0x00", "+25.00 % ×", "实际波特率 1250000.00"},
      {1000000, 1, "—", "—", "太快 ×", ""},
      {300, 1, "—", "—", "太慢 ×", ""},
  };
  for (const Case& c : cases) {
    const BaudTableRow* row = nullptr;
    for (const BaudTableRow& candidate : rows) {
      if (candidate.quality.wantedBaud == c.baud &&
          candidate.quality.clockDivider == kClockDividers[c.divider]) {
        row = &candidate;
      }
    }
    // Stops the test before the null pointer is read, should a case name a rate that
    // kCommonBaudRates lacks.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(TableCountText(*row), c.count) << c.baud << " / " << kClockDividers[c.divider];
    EXPECT_EQ(TableRegisterText(*row), c.registerValue) << c.baud;
    EXPECT_EQ(TableErrorText(*row), c.error) << c.baud << " / " << kClockDividers[c.divider];
    EXPECT_EQ(TableActualTip(*row), c.tip) << c.baud;
  }
}

TEST(BaudTableText, TheCrystalLineHeadersAndBestColumn) {
  EXPECT_EQ(TableCrystalLine(11059200), "晶振频率：11059200 Hz");
  const std::vector<std::string> headers = TableHeaders();
  // Must come before the indexing below, which would run out of range on a shorter list.
  ASSERT_EQ(headers.size(), kTableColumnCount);
  EXPECT_EQ(headers.front(), "波特率");
  EXPECT_EQ(headers[1], "分频 1\n计数");
  EXPECT_EQ(headers[8], "分频 32\nU0BRG");
  EXPECT_EQ(headers.back(), "最佳");

  // The best with its rating's sign; where even the best is bad, its error cell keeps the cross.
  const std::vector<BaudTableRow> rows = BaudTable(20000000, std::vector<double>{9600, 115200, 1000000});
  const std::span<const BaudTableRow> all(rows);
  EXPECT_EQ(TableBestText(all.first(kTableDividerCount)), "分频 1 ✓");
  EXPECT_EQ(TableBestText(all.subspan(kTableDividerCount, kTableDividerCount)), "分频 1 !");
  EXPECT_EQ(TableBestText(all.subspan(2 * kTableDividerCount)), "分频 1 ×");
  EXPECT_EQ(TableErrorText(all[2 * kTableDividerCount]), "+25.00 % ×");
  // Even divider 1 gives 32768 / (16 x 9600) = 0.21, which rounds to a count of 0, so no row is
  // marked.
  const std::vector<BaudTableRow> unreached = BaudTable(32768, std::vector<double>{9600});
  EXPECT_EQ(TableBestText(unreached), "无可用分频");
}

TEST(BaudTableText, CopyGivesTheHeaderAndTheSelectedRatesOrEveryOne) {
  const std::vector<BaudTableRow> rows = BaudTable(11059200, kCommonBaudRates);
  const std::string header = "波特率\t分频\t计数\tU0BRG\t十六进制\t实际波特率\t误差\t评价\t最佳\t帧\t余量\t链路\n";
  // An index of a rate, not of a row: 10 is 115200 and yields three lines, one per divider.
  const int selected[] = {10};
  // An exact rate leaves 4.58 % to the fastest limit; 0.75 of it is read as 1 / 0.75, 28.76 % beyond.
  EXPECT_EQ(TableCopyText(rows, selected, Frame{}),
            header + "115200\t1\t6\t5\t0x05\t115200.00\t+0.00 %\t好\t是\t8N1\t+4.58 %\t可行\n"
                     "115200\t8\t1\t0\t0x00\t86400.00\t-25.00 %\t差\t否\t8N1\t-28.76 %\t不可行\n"
                     "115200\t32\t—\t—\t—\t太快\t—\t差\t否\t8N1\t—\t不可行\n");
  // An empty selection copies every rate.
  const std::string everything = TableCopyText(rows, {}, Frame{});
  EXPECT_EQ(everything.rfind(header, 0), 0U);
  // One line end for the header and one per row, so no cell may contain a line break.
  EXPECT_EQ(static_cast<std::size_t>(std::count(everything.begin(), everything.end(), '\n')),
            1 + rows.size());
  EXPECT_EQ(everything.back(), '\n');
}

// The error cell's tip under a budget: 20 MHz, divider 1, 115200 is 0.98643 of the rate.
TEST(BaudTableText, TheLinkUnderABudget) {
  struct Case {
    const char* frame;
    double peer;
    const char* link;
  };
  const Case cases[] = {
      {"8N1", 1, "8N1 余量 2.19 %"},          // 1.01 / 0.98643 = 102.39 % against 104.58 %
      {"9E1", 3, "9E1 不可行，超出 0.63 %"},  // 1.03 / 0.98643 = 104.42 % against 103.78 %
  };
  for (const Case& c : cases) {
    const LinkBudget budget{*ParseFrame(c.frame), 0, c.peer};
    const std::vector<BaudTableRow> rows = BaudTable(20000000, std::vector<double>{115200}, kClockDividers, budget);
    EXPECT_EQ(TableLinkText(rows[0], budget.frame), c.link);
    EXPECT_EQ(TableErrorTip(rows[0], budget.frame), std::string("实际波特率 113636.36\n") + c.link);
    // 20000000 / (32 x 16 x 115200) = 0.34 rounds to 0, so there is no link to describe.
    EXPECT_EQ(TableLinkText(rows[2], budget.frame), "") << "divider 32 does not reach 115200";
  }
}

}  // namespace
}  // namespace tolmira
