// The crystal planner: the standard crystals ranked for a set of rates, the exact frequencies,
// and the requests it refuses. Expected values worked by hand: an exact frequency is a multiple
// of 16 x each rate whose count (with a divider of 1, 8 or 32) fits 1 to 256.
#include "core/crystal_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tolmira {
namespace {

PlanRequest Request(std::vector<double> bauds, double from = 1000000, double to = 50000000) {
  PlanRequest request;
  request.bauds = std::move(bauds);
  request.fromHz = from;
  request.toHz = to;
  return request;
}

TEST(CrystalPlan, TheExactFrequenciesOfTheCommonUartRates) {
  // 9600 and 115200 up to 20 MHz: 16 x 115200 = 1.8432 MHz and its multiples to 18.432 MHz;
  // 9600 then counts 12 to 120, 115200 counts 1 to 10.
  const CrystalPlan plan = PlanCrystals(Request({9600, 115200}, 1000000, 20000000));
  ASSERT_EQ(plan.exact.size(), 10U);
  const bool standard[] = {true, true, false, true, true, true, false, true, false, true};
  for (std::size_t k = 0; k < plan.exact.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(plan.exact[k].hz, 1843200.0 * static_cast<double>(k + 1));
    EXPECT_EQ(plan.exact[k].standard, standard[k]);
    ASSERT_EQ(plan.exact[k].settings.size(), 2U);
    EXPECT_EQ(plan.exact[k].settings[0], std::pair(1, 12 * static_cast<int>(k + 1)));
    EXPECT_EQ(plan.exact[k].settings[1], std::pair(1, static_cast<int>(k + 1)));
  }
  EXPECT_FALSE(plan.nextExactAbove.has_value());
}

TEST(CrystalPlan, ExactFrequenciesAboveTheRangeAreNamed) {
  // Below 1.8432 MHz none: the lowest exact one lies above.
  const CrystalPlan below = PlanCrystals(Request({9600, 115200}, 1000000, 1800000));
  EXPECT_TRUE(below.exact.empty());
  ASSERT_TRUE(below.nextExactAbove.has_value());
  EXPECT_EQ(below.nextExactAbove->hz, 1843200);
  EXPECT_TRUE(below.nextExactAbove->standard);
  // 10400 (16 x = 2^9 x 5^2 x 13) with 115200 (2^13 x 3^2 x 5^2): their least common multiple,
  // 23.9616 MHz, counts 144 and 13; no crystal is stocked at it.
  const CrystalPlan lin = PlanCrystals(Request({10400, 115200}, 1000000, 20000000));
  EXPECT_TRUE(lin.exact.empty());
  ASSERT_TRUE(lin.nextExactAbove.has_value());
  EXPECT_EQ(lin.nextExactAbove->hz, 23961600);
  EXPECT_FALSE(lin.nextExactAbove->standard);
  // A count beyond the register: 300 and 921600 share 14.7456 MHz, but 300 would need a count of
  // 3072 = 32 x 96 there: fine; at 29.4912 MHz, 6144 = 32 x 192: fine; none beyond 32 x 256.
  const CrystalPlan wide = PlanCrystals(Request({300, 921600}, 1000000, 50000000));
  ASSERT_FALSE(wide.exact.empty());
  EXPECT_EQ(wide.exact.front().hz, 14745600);
  EXPECT_EQ(wide.exact.front().settings[0], std::pair(32, 96));
  for (const ExactFrequency& exact : wide.exact) EXPECT_LE(exact.hz, 16.0 * 32 * 256 * 300);
}

TEST(CrystalPlan, NoExactFrequencyAbove2To31IsNamed) {
  // 16 x 134217729 = 2147483664 Hz, just beyond 2^31; 2^31 itself would need 2^35 Hz.
  for (const double baud : {134217729.0, 2147483648.0}) {
    const CrystalPlan plan = PlanCrystals(Request({baud}));
    EXPECT_TRUE(plan.exact.empty()) << baud;
    EXPECT_FALSE(plan.nextExactAbove.has_value()) << baud;
  }
  // 134217728 x 16 = 2^31 Hz exactly is the highest that is named.
  const CrystalPlan highest = PlanCrystals(Request({134217728}));
  ASSERT_TRUE(highest.nextExactAbove.has_value());
  EXPECT_EQ(highest.nextExactAbove->hz, 2147483648.0);
}

// Margins and errors that are exactly equal compare equal, whichever roundings reached them.
TEST(CrystalPlan, ExactTiesRankByTheNextFigure) {
  // 250000 bit/s: 25 MHz at count 6 is 25/24 of the rate (+4.17 %), 19.2 MHz at count 5 is 24/25
  // of it (-4.00 %). Against an exact other end both margins are Rfast - 25/24 = 160/153 - 25/24
  // (5/1224, 0.41 %), one as ours / theirs and one as theirs / ours: the smaller error leads.
  const CrystalPlan plan = PlanCrystals(Request({250000}, 19200000, 25000000));
  ASSERT_GE(plan.crystals.size(), 2U);
  const auto at = [&](double hz) {
    return std::find_if(plan.crystals.begin(), plan.crystals.end(), [hz](const PlannedCrystal& c) { return c.hz == hz; });
  };
  ASSERT_NE(at(25000000), plan.crystals.end());
  ASSERT_NE(at(19200000), plan.crystals.end());
  EXPECT_NEAR(at(25000000)->worstMarginPercent(), 100.0 * 5 / 1224, 1e-12);
  EXPECT_NEAR(at(19200000)->worstMarginPercent(), 100.0 * 5 / 1224, 1e-12);
  EXPECT_LT(at(19200000), at(25000000));
}

TEST(CrystalPlan, ElevenPointZeroFiveNineTwoRanksAmongTheBest) {
  const CrystalPlan plan = PlanCrystals(Request({9600, 19200, 57600, 115200}));
  ASSERT_FALSE(plan.crystals.empty());
  const auto at = std::find_if(plan.crystals.begin(), plan.crystals.end(),
                               [](const PlannedCrystal& c) { return c.hz == 11059200; });
  ASSERT_NE(at, plan.crystals.end());
  EXPECT_TRUE(at->allWork);
  EXPECT_EQ(at->worstErrorPercent(), 0.0);
  // Every rate exact: as good as the best, and ahead of every crystal that is not exact.
  EXPECT_EQ(at->worstMarginPercent(), plan.crystals.front().worstMarginPercent());
  for (auto c = plan.crystals.begin(); c != at; ++c) EXPECT_EQ(c->worstErrorPercent(), 0.0) << c->hz;
  // Equals ranked by the higher frequency: 22.1184 MHz (counts 144, 72, 24, 12) first.
  EXPECT_EQ(plan.crystals.front().hz, 22118400);
  // 20 MHz: 57600 and 115200 are both -1.36 % off (counts 22 and 11): the first of the two is
  // its worst rate.
  const auto twenty = std::find_if(plan.crystals.begin(), plan.crystals.end(),
                                   [](const PlannedCrystal& c) { return c.hz == 20000000; });
  ASSERT_NE(twenty, plan.crystals.end());
  EXPECT_EQ(twenty->rates[twenty->worst].setting.quality.wantedBaud, 57600);
  EXPECT_GT(twenty - plan.crystals.begin(), at - plan.crystals.begin());
}

TEST(CrystalPlan, CrystalsOnWhichARateFailsComeLastNamingIt) {
  // 1000000 bit/s with a margin of 1 %: only 16 MHz (exact) and 16.384 MHz (+2.4 %) up to 20 MHz.
  PlanRequest request = Request({9600, 1000000}, 1000000, 20000000);
  request.minMarginPercent = 1;
  const CrystalPlan plan = PlanCrystals(request);
  bool failing = false;
  for (const PlannedCrystal& crystal : plan.crystals) {
    if (!crystal.allWork) failing = true;
    EXPECT_TRUE(crystal.allWork || failing) << crystal.hz << " ranked after one that fails";
    if (!crystal.allWork) {
      EXPECT_FALSE(crystal.rates[crystal.worst].works) << crystal.hz;
    }
  }
  EXPECT_TRUE(failing);
  // 16 MHz: 1000000 exact (count 1), 9600 at count 104 (+0.16 %), the worst at 4.41 %.
  EXPECT_EQ(plan.crystals.front().hz, 16000000);
}

TEST(CrystalPlan, OnlyTheStandardCrystalsInTheRange) {
  const CrystalPlan plan = PlanCrystals(Request({9600}, 4000000, 8000000));
  for (const PlannedCrystal& crystal : plan.crystals) {
    EXPECT_GE(crystal.hz, 4000000);
    EXPECT_LE(crystal.hz, 8000000);
  }
  // 4, 4.096, 4.194304, 4.9152, 5, 6, 6.144, 7.3728, 7.68 and 8 MHz.
  EXPECT_EQ(plan.crystals.size(), 10U);
}

TEST(CrystalPlan, RequestsRefused) {
  struct Case {
    const char* name;
    PlanRequest request;
    PlanProblem problem;
    std::size_t rate;
  };
  PlanRequest nine = Request({1, 2, 3, 4, 5, 6, 7, 8, 9});
  const Case cases[] = {
      {"no rate", Request({}), PlanProblem::kNoRate, 0},
      {"nine rates", nine, PlanProblem::kTooManyRates, 0},
      {"a fraction", Request({9600, 9600.5}), PlanProblem::kNotARate, 1},
      {"zero", Request({0}), PlanProblem::kNotARate, 0},
      {"negative", Request({-9600}), PlanProblem::kNotARate, 0},
      {"not a number", Request({std::nan("")}), PlanProblem::kNotARate, 0},
      {"beyond 2^31", Request({4294967296.0}), PlanProblem::kNotARate, 0},
      {"from below 1 Hz", Request({9600}, 0.5, 1000), PlanProblem::kRangeOutside, 0},
      {"to beyond 2^31 Hz", Request({9600}, 1, 4294967296.0), PlanProblem::kRangeOutside, 0},
      {"from above to", Request({9600}, 2000000, 1000000), PlanProblem::kRangeEmpty, 0},
  };
  for (const Case& c : cases) {
    const PlanCheck check = CheckPlanRequest(c.request);
    EXPECT_EQ(check.problem, c.problem) << c.name;
    EXPECT_EQ(check.rate, c.rate) << c.name;
  }
  EXPECT_EQ(CheckPlanRequest(Request({1, 2, 3, 4, 5, 6, 7, 8})).problem, PlanProblem::kNone);
  EXPECT_EQ(CheckPlanRequest(Request({9600}, 1, 2147483648.0)).problem, PlanProblem::kNone);
}

}  // namespace
}  // namespace tolmira
