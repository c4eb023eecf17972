// The receiver's tolerance and the link budget: the published limits, the frames, worked cases.
#include <gtest/gtest.h>

#include <cmath>
#include <span>

#include "core/baud_table.h"
#include "core/link_budget.h"
#include "core/link_budget_input.h"

namespace tolmira {
namespace {

// The limits for D = 5 to 10 bits as the data sheets of common 8-bit microcontrollers print them
// (16 samples a bit), to two decimals of a percent.
TEST(ReceiverTolerance, ThePublishedLimits) {
  struct Case {
    int bits;
    double slowest, fastest;  // percent
  };
  const Case cases[] = {{5, 93.20, 106.67}, {6, 94.12, 105.79}, {7, 94.81, 105.11},
                        {8, 95.36, 104.58}, {9, 95.81, 104.14}, {10, 96.17, 103.78}};
  for (const Case& c : cases) {
    EXPECT_NEAR(SlowestRatio(c.bits) * 100, c.slowest, 0.005) << c.bits;
    EXPECT_NEAR(FastestRatio(c.bits) * 100, c.fastest, 0.005) << c.bits;
  }
}

TEST(Frame, NamesAndTheBitsThatCount) {
  struct Case {
    const char* text;
    bool valid;
    int bits;
  };
  const Case cases[] = {{"8N1", true, 8}, {"7e1", true, 8},  {"9O2", true, 10}, {"8N2", true, 8},
                        {"8X1", false, 0}, {"6N1", false, 0}, {"8N3", false, 0}, {"8N", false, 0},
                        {"", false, 0},    {"8N1 ", false, 0}};
  for (const Case& c : cases) {
    const std::optional<Frame> frame = ParseFrame(c.text);
    ASSERT_EQ(frame.has_value(), c.valid) << c.text;
    if (frame) {
      EXPECT_EQ(BitsToLastSample(*frame), c.bits) << c.text;
    }
  }
  EXPECT_EQ(FrameName(*ParseFrame("7e1")), "7E1");
}

BaudQuality Exact() { return RateQuality(1843200, 1, 115200); }  // count 1, 0 %

// Our error 0: 8N1 works against an other end off by 4.37 % and not by 4.38 % (the ratio
// 1 / (1 - p) reaches the fastest limit first); 9E1 against 3.64 % and not 3.65 %.
TEST(LinkBudget, TheOtherEndsErrorThatAFrameTakes) {
  struct Case {
    const char* frame;
    double peer;
    bool works;
  };
  const Case cases[] = {{"8N1", 4.37, true}, {"8N1", 4.38, false}, {"9E1", 3.64, true},
                        {"9E1", 3.65, false}, {"7N1", 4.60, true},  {"8N1", 0, true}};
  for (const Case& c : cases) {
    const LinkVerdict verdict = JudgeLink(Exact(), {*ParseFrame(c.frame), 0, c.peer});
    EXPECT_EQ(verdict.works, c.works) << c.frame << " against " << c.peer << " %";
    EXPECT_EQ(verdict.marginPercent >= 0, c.works) << c.frame << " against " << c.peer << " %";
  }
  // Nothing off at either end: the margin is the nearer limit's distance from 1.
  EXPECT_NEAR(JudgeLink(Exact(), {}).marginPercent, (FastestRatio(8) - 1) * 100, 1e-12);
}

// 20 MHz, divider 1, 115200: count 11, -1.36 %.
TEST(LinkBudget, TwentyMegahertzAt115200) {
  const BaudQuality quality = RateQuality(20000000, 1, 115200);
  ASSERT_EQ(quality.count, 11);
  const LinkVerdict eightN1 = JudgeLink(quality, {*ParseFrame("8N1"), 0, 1});
  EXPECT_TRUE(eightN1.works);
  EXPECT_GT(eightN1.marginPercent, 0.5);
  // As 9E1 against ±3 %: our receiver sees 0.98643 / 1.03 = 0.9577 of its rate, below 96.17 %;
  // worse, the other end's receiver sees 1.03 / 0.98643 = 1.0442, beyond 103.78 %.
  const LinkVerdict nineE1 = JudgeLink(quality, {*ParseFrame("9E1"), 0, 3});
  EXPECT_FALSE(nineE1.works);
  const double ours = quality.actualBaud / 115200;
  EXPECT_LT(ours / 1.03, SlowestRatio(10));
  EXPECT_NEAR(nineE1.marginPercent, (FastestRatio(10) - 1.03 / ours) * 100, 1e-9);
  // The crystal's tolerance adds to our error: 100 ppm more of it leaves less margin.
  EXPECT_LT(JudgeLink(quality, {*ParseFrame("8N1"), 100, 1}).marginPercent, eightN1.marginPercent);
}

TEST(LinkBudget, ASettingThatDoesNotReachNeverWorks) {
  const BaudQuality tooFast = RateQuality(20000000, 8, 1000000);
  ASSERT_EQ(tooFast.reach, Reach::kTooFast);
  EXPECT_FALSE(JudgeLink(tooFast, {}).works);
}

// Without a tolerance or an other end's error the ratings are the error's, whatever the frame;
// with one they are the worse of the error's and the link's.
TEST(LinkBudget, RatingsFollowTheBudgetOnlyWhenOneIsGiven) {
  for (const LinkBudget& none : {LinkBudget{}, LinkBudget{*ParseFrame("9O2"), 0, 0}}) {
    EXPECT_FALSE(BudgetGiven(none));
    for (const double crystal : kCommonCrystals) {
      for (const BaudTableRow& row : BaudTable(crystal, kCommonBaudRates, kClockDividers, none)) {
        EXPECT_EQ(row.rating, RateError(row.quality)) << crystal << " " << row.quality.wantedBaud;
      }
    }
  }
  // 20 MHz, 9600 is +0.16 % with divider 1, +1.73 % with 8 and 32: as 9E1 against ±3.4 % only
  // the first still works (1.0016 / 0.966 = 103.69 % against 103.78 %), with little to spare.
  const LinkBudget tight{*ParseFrame("9E1"), 0, 3.4};
  ASSERT_TRUE(BudgetGiven(tight));
  const std::vector<BaudTableRow> rows = BaudTable(20000000, std::vector<double>{9600}, kClockDividers, tight);
  const Rating expected[] = {Rating::kMarginal, Rating::kBad, Rating::kBad};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].rating, expected[i]) << kClockDividers[i];
    EXPECT_EQ(rows[i].best, i == 0) << kClockDividers[i];
  }
  EXPECT_EQ(RateError(rows[1].quality), Rating::kMarginal) << "usable by its error alone";
  // Loose enough for a good margin, a 1.73 % error stays what its error makes it: 8N1 against
  // ±0.5 % leaves 2.3 %, and the setting is still only usable.
  const LinkBudget loose{*ParseFrame("8N1"), 0, 0.5};
  EXPECT_EQ(BaudTable(20000000, std::vector<double>{9600}, kClockDividers, loose)[1].rating, Rating::kMarginal);
  // Too tight for any divider: every one bad, the largest margin still the best (divider 1).
  const LinkBudget impossible{*ParseFrame("9E1"), 0, 4};
  const std::vector<BaudTableRow> failing = BaudTable(20000000, std::vector<double>{9600}, kClockDividers, impossible);
  for (std::size_t i = 0; i < failing.size(); ++i) {
    EXPECT_EQ(failing[i].best, i == 0) << kClockDividers[i];
    EXPECT_EQ(failing[i].rating, Rating::kBad);
  }
}

// A tolerance only takes margin away: along budgets each at least as strict as the one before,
// no setting's rating ever gets better. 32 MHz at 115200 (+2.12 %, divider 1) is bad by its
// error, and stays bad under ±1 ppm, which leaves it a margin of over 2 %.
TEST(LinkBudget, AToleranceNeverMakesARatingBetter) {
  const LinkBudget stricter[] = {{Frame{}, 0, 0}, {Frame{}, 1, 0}, {Frame{}, 100, 0.5},
                                 {*ParseFrame("9E1"), 100, 1.5}, {*ParseFrame("9E1"), 1000, 3}};
  for (const double crystal : {4000000.0, 8000000.0, 11059200.0, 20000000.0, 32000000.0}) {
    std::vector<BaudTableRow> before = BaudTable(crystal, kCommonBaudRates, kClockDividers, stricter[0]);
    for (const LinkBudget& budget : std::span(stricter).subspan(1)) {
      const std::vector<BaudTableRow> after = BaudTable(crystal, kCommonBaudRates, kClockDividers, budget);
      for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_GE(after[i].rating, before[i].rating)
            << crystal << " " << after[i].quality.wantedBaud << " divider " << after[i].quality.clockDivider
            << " under " << FrameName(budget.frame) << " " << budget.crystalPpm << " ppm " << budget.peerErrorPercent;
      }
      before = after;
    }
  }
  const double one[] = {115200};
  const LinkBudget slight{Frame{}, 1, 0};
  const BaudTableRow row = BaudTable(32000000, one, kClockDividers, slight)[0];
  EXPECT_TRUE(row.link.works);
  EXPECT_GT(row.link.marginPercent, 2);
  EXPECT_EQ(row.rating, Rating::kBad);
}

TEST(LinkBudget, TheInputsAndTheirRanges) {
  struct Case {
    const char *frame, *ppm, *peer;
    bool read;
    BudgetInput refused;
  };
  const Case cases[] = {
      {"8N1", "", "1", true, {}},           {" 7e2 ", "100", "0.5 %", true, {}},
      {"", "0", "20", true, {}},            {"8X1", "", "", false, BudgetInput::kFrame},
      {"6N1", "", "", false, BudgetInput::kFrame}, {"8N3", "", "", false, BudgetInput::kFrame},
      {"8N1", "-1", "", false, BudgetInput::kCrystalPpm},
      {"8N1", "100001", "", false, BudgetInput::kCrystalPpm},
      {"8N1", "1e400", "", false, BudgetInput::kCrystalPpm},
      {"8N1", "ppm", "", false, BudgetInput::kCrystalPpm},
      {"8N1", "", "50", false, BudgetInput::kPeerError},
      {"8N1", "", "20.001", false, BudgetInput::kPeerError},
      {"8N1", "", "%", false, BudgetInput::kPeerError},
  };
  for (const Case& c : cases) {
    const BudgetReading reading = ReadBudget(c.frame, c.ppm, c.peer);
    EXPECT_EQ(reading.budget.has_value(), c.read) << c.frame << " / " << c.ppm << " / " << c.peer;
    if (!c.read) {
      EXPECT_EQ(reading.refused, c.refused) << c.frame << " / " << c.ppm << " / " << c.peer;
      EXPECT_FALSE(reading.message.empty());
    }
  }
  const BudgetReading read = ReadBudget(" 7e2 ", "100", "0.5 %");
  ASSERT_TRUE(read.budget);
  EXPECT_EQ(FrameName(read.budget->frame), "7E2");
  EXPECT_EQ(read.budget->crystalPpm, 100);
  EXPECT_EQ(read.budget->peerErrorPercent, 0.5);
}

// The far end and its receiver, chosen by name: a bridge leaves the ± error unread (whatever it
// holds), and a name none has is refused with the list of entries.
TEST(LinkBudget, TheFarEndsChoices) {
  const BudgetReading bridge = ReadBudget("8N1", "0", "x", "cp2102", "8x1");
  ASSERT_TRUE(bridge.budget);
  EXPECT_EQ(bridge.budget->peer.chip, PeerChip::kCp2102);
  EXPECT_EQ(bridge.budget->peer.sampling, Sampling::k8x1);
  EXPECT_EQ(bridge.budget->peerErrorPercent, 0);
  EXPECT_FALSE(BudgetInputCounts({"8N1", "0", "x", "cp2102", "8x1"}, BudgetInput::kPeerError));
  EXPECT_TRUE(BudgetInputCounts({"8N1", "0", "1", "any", "16x3"}, BudgetInput::kPeerError));
  const BudgetReading blank = ReadBudget("8N1", "0", "1", "", "");  // the defaults
  ASSERT_TRUE(blank.budget);
  EXPECT_EQ(blank.budget->peer.chip, std::nullopt);
  EXPECT_EQ(blank.budget->peer.sampling, Sampling::k16x3);
  EXPECT_EQ(blank.budget->peerErrorPercent, 1);
  const BudgetReading unknown = ReadBudget("8N1", "0", "0", "hal9000", "4x2");
  EXPECT_FALSE(unknown.budget);
  EXPECT_EQ(unknown.refused, BudgetInput::kPeerChip);
  EXPECT_EQ(unknown.messages[3], "对端为任意、FT232R、FT232H、CP2102、CP2104、CH340 或 PL2303。");
  EXPECT_EQ(unknown.messages[4], "对端采样为 16 倍 三取二、8 倍 三取二、16 倍 单采样 或 8 倍 单采样。");
}

}  // namespace
}  // namespace tolmira
