// Verdicts that lie exactly on a limit: the exact fractions behind them, the typed tolerances, and
// settings built so that a ratio is exactly a receiver's limit or exactly 1.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "core/baud_table.h"
#include "core/exact_fraction.h"
#include "core/frame_timing.h"
#include "core/link_budget.h"
#include "core/link_budget_input.h"
#include "core/link_ratios.h"
#include "core/typed_decimal.h"

namespace tolmira {
namespace {

TEST(ExactFraction, SumsProductsAndSigns) {
  EXPECT_EQ(Compare(DoubleFraction(0.1), WholeFraction(1, 10)), 1);  // the double lies above a tenth
  EXPECT_EQ(Compare(WholeFraction(176, 169), WholeFraction(528, 507)), 0);
  EXPECT_EQ(Sign(WholeFraction(1, 3) - WholeFraction(1, 3)), 0);
  EXPECT_EQ(Sign(WholeFraction(1, 3) - WholeFraction(1, 2)), -1);
  // Beyond 64 bits: 10^30 + 1 against 10^30.
  const Fraction big = DecimalFraction(1, 30);
  EXPECT_EQ(Compare(big + WholeFraction(1), big), 1);
  EXPECT_EQ(Compare(big * DecimalFraction(1, -30), WholeFraction(1)), 0);
  EXPECT_EQ(Sign(WholeFraction(0) - WholeFraction(3, 4)), -1);
  // Far below any double, still on its side of 0.
  EXPECT_EQ(Sign(WholeFraction(0) - DoubleFraction(1e-300) * DoubleFraction(1e-300)), -1);
}

TEST(TypedDecimal, KeepsTheDigitsAsTyped) {
  struct Case {
    const char* text;
    double value;
    bool decimal;
    std::uint64_t digits;
    int exponent;
  };
  const Case cases[] = {
      {"2.5", 2.5, true, 25, -1},       {"0.1", 0.1, true, 1, -1},   {" 100", 100, true, 100, 0},
      {"1e-3", 1e-3, true, 1, -3},      {"3.5D+2", 350, true, 35, 1}, {"0.0", 0, true, 0, 0},
      {"007.50", 7.5, true, 750, -2},   {"1.", 1, true, 1, 0},        {".25", 0.25, true, 25, -2},
      {"1.2345678901234567891", 1.2345678901234567, false, 0, 0},  // more digits than it keeps
  };
  for (const Case& c : cases) {
    const TypedDecimal typed = TypedDecimalOf(c.text, c.value);
    EXPECT_EQ(typed.decimal, c.decimal) << c.text;
    if (typed.decimal) {
      EXPECT_EQ(typed.digits, c.digits) << c.text;
      EXPECT_EQ(typed.exponent, c.exponent) << c.text;
    }
  }
  // Only while the figure is still the one typed.
  const TypedDecimal tenth = TypedDecimalOf("0.1", 0.1);
  EXPECT_EQ(Compare(TypedFraction(0.1, tenth), WholeFraction(1, 10)), 0);
  EXPECT_EQ(Compare(TypedFraction(0.2, tenth), DoubleFraction(0.2)), 0);
}

// The link's ratio exactly on Rfast: as 8O1 (D = 9, Rfast = 176 / 169), 3902976 Hz with divider 8
// gives count 7 for 4225, 4356 bit/s, which sent against an other end 1 % slow is 4356 / 4182.75
// = 176 / 169. Margin 0: it works. And 28131840 Hz at 169000 (count 10) as 8E1 against ±0.1 %
// typed: 175824 / 169000 / 0.999 is Rfast again, where the double nearest 0.1 would fail it.
TEST(ExactJudgement, AMarginOfExactlyZeroWorks) {
  const BaudQuality q = RateQuality(3902976, 8, 4225);
  ASSERT_EQ(q.count, 7);
  const LinkVerdict verdict = JudgeLink(q, LinkBudget{*ParseFrame("8O1"), 0, 1});
  EXPECT_TRUE(verdict.works);
  EXPECT_EQ(verdict.marginPercent, 0.0);
  const std::optional<FrameTiming> timing = TimeFrame(q, LinkBudget{*ParseFrame("8O1"), 0, 1});
  EXPECT_TRUE(timing->works);
  EXPECT_TRUE(timing->bands[0].works);
  EXPECT_EQ(BandText(*timing, timing->bands[0]), "本方发送，本方偏快：余量 +0.00 %");

  // The same scaled by 2^100, beyond 128-bit terms: the general fractions decide alike.
  const BaudQuality scaled = RateQuality(std::ldexp(3902976.0, 100), 8, std::ldexp(4225.0, 100));
  ASSERT_EQ(scaled.count, 7);
  EXPECT_TRUE(JudgeLink(scaled, LinkBudget{*ParseFrame("8O1"), 0, 1}).works);
  EXPECT_EQ(JudgeLink(scaled, LinkBudget{*ParseFrame("8O1"), 0, 1}).marginPercent, 0.0);
  EXPECT_FALSE(JudgeLink(scaled, LinkBudget{*ParseFrame("8O1"), 1e-9, 1}).works);

  const BaudQuality tenth = RateQuality(28131840, 1, 169000);
  ASSERT_EQ(tenth.count, 10);
  const BudgetReading typed = ReadBudget("8E1", "0", "0.1");
  EXPECT_TRUE(JudgeLink(tenth, *typed.budget).works);
  EXPECT_EQ(JudgeLink(tenth, *typed.budget).marginPercent, 0.0);
  const LinkVerdict asDouble = JudgeLink(tenth, LinkBudget{*ParseFrame("8E1"), 0, 0.1});
  EXPECT_FALSE(asDouble.works);
  EXPECT_LT(asDouble.marginPercent, 0.0);
}

// Built so that we send at exactly Rfast against an other end k % slow, for each frame's D, each
// k and every count whose rounding keeps it: each is inside its limits, margin 0, and one part
// in a million of crystal tolerance more tips it over.
TEST(ExactJudgement, EveryRatioOnItsLimitIsInside) {
  int cases = 0;
  for (const char* frame : {"7N1", "8N1", "8E1", "9E1"}) {
    const int bits = BitsToLastSample(*ParseFrame(frame));
    const auto n = static_cast<std::uint64_t>((bits + 2) * 16);
    const auto d = static_cast<std::uint64_t>((bits + 1) * 16 + 9);
    for (const std::uint64_t k : {0U, 1U, 2U, 3U}) {
      const double wanted = static_cast<double>(d * 100);
      for (std::int32_t count = 1; count <= 256; ++count) {
        // crystal / (16 count wanted) = n (100 - k) / (d 100)
        const double crystal = static_cast<double>(16 * static_cast<std::uint64_t>(count) * n * (100 - k));
        const BaudQuality q = RateQuality(crystal, 1, wanted);
        if (q.count != count) continue;
        ++cases;
        const LinkBudget budget{*ParseFrame(frame), 0, static_cast<double>(k)};
        const LinkVerdict verdict = JudgeLink(q, budget);
        EXPECT_TRUE(verdict.works) << frame << " " << k << " % count " << count;
        EXPECT_EQ(verdict.marginPercent, 0.0) << frame << " " << k << " % count " << count;
        const LinkVerdict over = JudgeLink(q, LinkBudget{*ParseFrame(frame), 1e-6, static_cast<double>(k)});
        EXPECT_FALSE(over.works) << frame << " " << k << " % count " << count;
        EXPECT_LT(over.marginPercent, 0.0);
      }
    }
  }
  EXPECT_GT(cases, 40);
}

// 4.096 MHz, divider 32, count 154 for 52 bit/s is 1000 / 1001 of it; our crystal 1000 ppm fast
// makes exactly 1. The fast case at exactly the receiver's rate runs late, as its label says; the
// slow case of theirs, at exactly 1 as well, runs early.
TEST(ExactJudgement, ARatioOfExactlyOneFollowsItsBand) {
  const BaudQuality q = RateQuality(4096000, 32, 52);
  ASSERT_EQ(q.count, 154);
  const std::optional<FrameTiming> timing = TimeFrame(q, LinkBudget{*ParseFrame("9E2"), 1000, 0});
  ASSERT_TRUE(timing.has_value());
  const FrameBand& weFast = timing->bands[0];
  EXPECT_DOUBLE_EQ(weFast.ratio, 1.0);
  EXPECT_TRUE(weFast.late);
  const FrameBand& theySlow = timing->bands[3];
  EXPECT_DOUBLE_EQ(theySlow.ratio, 1.0);
  EXPECT_FALSE(theySlow.late);
}

// Two settings whose margins are the same fraction compare equal, whether the inputs show it
// (the same ratio of whole numbers) or only the fractions do (a tolerance typed otherwise, a
// bridge's rate); two a hair apart, closer than the doubles can tell, keep their order. Each
// answer is the one the general fractions give.
TEST(ExactJudgement, TiedMarginsCompareEqualAndNearOnesDoNot) {
  struct Setting {
    double crystal;
    std::int32_t divider;
    double baud;
    const char* peer;
    const char* chip;
  };
  struct Case {
    Setting a, b;
    int sign;
  };
  const Case cases[] = {
      {{7372800, 1, 9600, "1.5", ""}, {7372800, 8, 9600, "1.5", ""}, 0},      // counts 48 and 6
      {{7372800, 1, 9600, "1.5", ""}, {14745600, 1, 19200, "1.5", ""}, 0},    // both exact
      {{20000000, 1, 9600, "1.5", ""}, {10000000, 1, 4800, "1.5", ""}, 0},    // count 130, +0.16 %
      {{20000000, 1, 9600, "1.5", ""}, {20000000, 1, 9600, "1.50", ""}, 0},   // typed otherwise
      {{20000000, 1, 9600, "", "cp2102"}, {10000000, 1, 9600, "", "cp2102"}, 0},  // counts 130, 65
      {{4000000000001, 1, 976562500, "1.5", ""}, {4000000000000, 1, 976562500, "1.5", ""}, -1},
      {{4000000000000, 1, 976562500, "1.5", ""}, {4000000000001, 1, 976562500, "1.5", ""}, 1},
  };
  for (const Case& c : cases) {
    const auto verdict = [](const Setting& s) {
      const BudgetReading budget = ReadBudget("9E1", "100", s.peer, s.chip);
      return JudgeLink(RateQuality(s.crystal, s.divider, s.baud), *budget.budget);
    };
    const LinkVerdict a = verdict(c.a);
    const LinkVerdict b = verdict(c.b);
    ASSERT_TRUE(a.ratios && b.ratios) << c.a.crystal << " " << c.b.crystal;
    EXPECT_EQ(CompareVerdictMargins(a, b), c.sign) << c.a.crystal << " against " << c.b.crystal;
    EXPECT_EQ(Compare(ExactMargin(*a.ratios, a.worst), ExactMargin(*b.ratios, b.worst)), c.sign);
  }
}

}  // namespace
}  // namespace tolmira
