#include "core/baud_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <span>

#include "core/number_writing.h"

namespace tolmira {
namespace {

struct QualityCase {
  double crystal;
  std::int32_t divider;
  double baud;
  Reach reach;
  std::int32_t count;
  const char* hex;
  const char* actual;  // two decimals
  const char* error;   // signed, two decimals
  Rating rating;
};

// Worked by hand: count = round(crystal / (divider x 16 x baud)), actual = crystal / (divider x
// count x 16).
const QualityCase kQualityCases[] = {
    {20000000, 1, 9600, Reach::kReachable, 130, "0x81", "9615.38", "+0.16", Rating::kGood},
    // 9765.625 exactly: half up on the decimal digits, as the boxes show it.
    {20000000, 8, 9600, Reach::kReachable, 16, "0x0F", "9765.63", "+1.73", Rating::kMarginal},
    {20000000, 32, 9600, Reach::kReachable, 4, "0x03", "9765.63", "+1.73", Rating::kMarginal},
    {20000000, 1, 115200, Reach::kReachable, 11, "0x0A", "113636.36", "-1.36", Rating::kMarginal},
    {20000000, 8, 115200, Reach::kReachable, 1, "0x00", "156250.00", "+35.63", Rating::kBad},
    {20000000, 32, 115200, Reach::kTooFast, 0, "", "", "", Rating::kBad},
    {20000000, 1, 1000000, Reach::kReachable, 1, "0x00", "1250000.00", "+25.00", Rating::kBad},
    {20000000, 8, 1000000, Reach::kTooFast, 0, "", "", "", Rating::kBad},
    {20000000, 32, 1000000, Reach::kTooFast, 0, "", "", "", Rating::kBad},
    {20000000, 1, 300, Reach::kTooSlow, 4167, "", "", "", Rating::kBad},
    {11059200, 1, 115200, Reach::kReachable, 6, "0x05", "115200.00", "+0.00", Rating::kGood},
    {16000000, 1, 1000000, Reach::kReachable, 1, "0x00", "1000000.00", "+0.00", Rating::kGood},
    {20000000, 1, 4882.8125, Reach::kReachable, 256, "0xFF", "4882.81", "+0.00", Rating::kGood},
    // Not a bit rate, not a frequency: nothing to solve.
    {20000000, 1, 0, Reach::kNotABitRate, 0, "", "", "", Rating::kBad},
    {20000000, 1, -9600, Reach::kNotABitRate, 0, "", "", "", Rating::kBad},
    {-20000000, 1, 9600, Reach::kNotAFrequency, 0, "", "", "", Rating::kBad},
    {0, 1, 9600, Reach::kNotAFrequency, 0, "", "", "", Rating::kBad},
    {std::numeric_limits<double>::infinity(), 1, 9600, Reach::kNotAFrequency, 0, "", "", "",
     Rating::kBad},
    {20000000, 1, std::numeric_limits<double>::quiet_NaN(), Reach::kNotABitRate, 0, "", "", "",
     Rating::kBad},
};

TEST(RateQuality, HandCheckedRows) {
  for (const QualityCase& c : kQualityCases) {
    SCOPED_TRACE(::testing::Message() << c.crystal << " Hz, divider " << c.divider << ", " << c.baud);
    const BaudQuality q = RateQuality(c.crystal, c.divider, c.baud);
    EXPECT_EQ(q.reach, c.reach);
    EXPECT_EQ(q.count, c.count);
    EXPECT_EQ(RateError(q), c.rating);
    if (c.reach == Reach::kReachable) {
      EXPECT_EQ(q.registerValue, c.count - 1);
      EXPECT_EQ(FormatHex(q.registerValue), c.hex);
      EXPECT_EQ(FormatFixed(q.actualBaud, 2), c.actual);
      EXPECT_EQ(FormatSignedPercent(q.errorPercent), c.error);
    } else {
      EXPECT_EQ(q.actualBaud, 0.0);
    }
  }
}

TEST(BaudTable, EveryRateWithEachDividerAndTheBestMarked) {
  const auto rows = BaudTable(20000000, kCommonBaudRates);
  ASSERT_EQ(rows.size(), std::size(kCommonBaudRates) * 3);
  for (std::size_t rate = 0; rate < std::size(kCommonBaudRates); ++rate) {
    int best = 0;
    for (std::size_t d = 0; d < 3; ++d) {
      const BaudTableRow& row = rows[rate * 3 + d];
      EXPECT_EQ(row.quality.wantedBaud, kCommonBaudRates[rate]);
      EXPECT_EQ(row.quality.clockDivider, kClockDividers[d]);
      best += row.best ? 1 : 0;
    }
    EXPECT_LE(best, 1) << kCommonBaudRates[rate];
  }
  // 9600: divider 1 (+0.16 %) beats 8 and 32 (+1.73 %).
  EXPECT_TRUE(rows[5 * 3].best);
  EXPECT_EQ(BestRow(std::span(rows).subspan(5 * 3, 3)), &rows[5 * 3]);
  // 1000000: only divider 1 reaches it, at +25 %: the best there is, though rated bad.
  EXPECT_EQ(rows[16 * 3].quality.reach, Reach::kReachable);
  EXPECT_TRUE(rows[16 * 3].best);
  EXPECT_EQ(rows[16 * 3].rating, Rating::kBad);
  EXPECT_EQ(BestRow(std::span(rows).subspan(16 * 3, 3)), &rows[16 * 3]);
  // 115200: divider 1 is -1.36 %, usable though marginal, and the best there is.
  EXPECT_TRUE(rows[10 * 3].best);
}

TEST(BaudTable, OnlyTheDividersAskedFor) {
  const double rates[] = {9600, 115200};
  const std::int32_t dividers[] = {8, 32};
  const auto rows = BaudTable(20000000, rates, dividers);
  ASSERT_EQ(rows.size(), 4U);
  EXPECT_EQ(rows[0].quality.clockDivider, 8);
  EXPECT_EQ(rows[1].quality.clockDivider, 32);
  // Both are +1.73 % at 9600: the first of equals keeps the mark.
  EXPECT_TRUE(rows[0].best);
  EXPECT_FALSE(rows[1].best);
  // 115200: 8 gives +35.63 % and 32 does not reach it; 8 is still the closest there is.
  EXPECT_TRUE(rows[2].best);
  EXPECT_FALSE(rows[3].best);
}

// At 8 MHz, worked by hand (count = round(500000 / (divider x baud))); 28800 and 51200 as a
// manufacturer's published table of this generator gives them (f1, n = 16 and n = 9): past 2 %,
// the setting to use all the same, and the best column names it.
TEST(BaudTable, TheBestIsTheClosestSettingEvenWhenRatedBad) {
  struct Published {
    double baud;
    std::int32_t divider;
    std::int32_t registerValue;  // n = count - 1
    const char* error;
    Rating rating;
  };
  const Published kPublished[] = {
      {1200, 8, 51, "+0.16", Rating::kGood},   {2400, 1, 207, "+0.16", Rating::kGood},
      {9600, 1, 51, "+0.16", Rating::kGood},   {19200, 1, 25, "+0.16", Rating::kGood},
      {28800, 1, 16, "+2.12", Rating::kBad},   {38400, 1, 12, "+0.16", Rating::kGood},
      {51200, 1, 9, "-2.34", Rating::kBad},
  };
  for (const Published& p : kPublished) {
    SCOPED_TRACE(p.baud);
    const double one[] = {p.baud};
    const auto rows = BaudTable(8000000, one);
    const BaudTableRow* best = BestRow(rows);
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(best->quality.clockDivider, p.divider);
    EXPECT_EQ(best->quality.registerValue, p.registerValue);
    EXPECT_EQ(FormatSignedPercent(best->quality.errorPercent), p.error);
    EXPECT_EQ(best->rating, p.rating);
  }
}

// Under a budget the largest margin wins, a failing link too where nothing works.
TEST(BaudTable, UnderABudgetTheLargestMarginIsBestEvenWhereNoLinkWorks) {
  const double one[] = {28800};
  LinkBudget budget;
  budget.peerErrorPercent = 3;
  const auto rows = BaudTable(8000000, one, kClockDividers, budget);
  const BaudTableRow* best = BestRow(rows);
  ASSERT_NE(best, nullptr);
  EXPECT_EQ(best->quality.clockDivider, 1);
  EXPECT_FALSE(best->link.works);
  EXPECT_EQ(best->rating, Rating::kBad);
}

// Margins that are exactly equal tie, whichever roundings reached them: the first divider keeps
// the mark. At 2.4 GHz and 250000 bit/s, divider 125 counts 5 (24/25 of the rate) and divider 96
// counts 6 (25/24 of it); with our tolerance equal to the other end's (100 ppm, 0.01 %) each
// one's ratios are the other's inverted, so their worst margins are one exact value.
TEST(BaudTable, ExactlyEqualMarginsKeepTheFirstDivider) {
  const double one[] = {250000};
  const std::int32_t dividers[] = {125, 96};
  const LinkBudget budget{Frame{}, 100, 0.01};
  const auto rows = BaudTable(2.4e9, one, dividers, budget);
  ASSERT_EQ(rows.size(), 2U);
  EXPECT_EQ(rows[0].quality.count, 5);
  EXPECT_EQ(rows[1].quality.count, 6);
  EXPECT_NEAR(rows[0].link.marginPercent, rows[1].link.marginPercent, 1e-12);
  EXPECT_TRUE(rows[0].best);
  EXPECT_FALSE(rows[1].best);
}

TEST(BaudTable, ARateNoDividerReachesHasNoBest) {
  const double rates[] = {9600};
  for (const BaudTableRow& row : BaudTable(32768, rates)) {
    EXPECT_EQ(row.quality.reach, Reach::kTooFast);
    EXPECT_FALSE(row.best);
  }
}

}  // namespace
}  // namespace tolmira
