// The receiver's tolerance and the link budget: the published limits, the frames, worked cases.
#include <gtest/gtest.h>

#include <cmath>

#include "core/link_budget.h"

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

BaudQuality Exact() {
  BaudQuality quality;
  quality.wantedBaud = 115200;
  quality.actualBaud = 115200;
  return quality;
}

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

}  // namespace
}  // namespace tolmira
