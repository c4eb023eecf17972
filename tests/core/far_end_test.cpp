// The far end by name: the rate each bridge makes from its divisor rule, the ones it cannot make,
// and the limits of each way of sampling, against the makers' tables and the published figures.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "core/baud_table.h"
#include "core/frame_timing.h"
#include "core/link_budget.h"
#include "core/peer_chips.h"
#include "core/receiver_sampling.h"

namespace tolmira {
namespace {

struct ChipCase {
  const char* chip;
  std::uint64_t requested;
  std::uint64_t numerator;  // 0: the chip makes none
  std::uint64_t denominator;
  bool nominal;
};

TEST(PeerChips, TheRateEachRuleMakes) {
  const ChipCase cases[] = {
      {"ft232r", 115200, 24000000, 208, false},   // 115384.6, +0.16 %
      {"ft232r", 3000000, 24000000, 8, false},    // divisor 1
      {"ft232r", 2000000, 24000000, 12, false},   // divisor 1.5
      {"ft232r", 2400000, 24000000, 12, false},   // 1.25 exists not: 2 M lies nearer than 3 M
      {"ft232r", 1600000, 24000000, 16, false},   // 1.875 neither: 1.5 M nearer than 2 M
      {"ft232r", 184, 24000000, 130435, false},
      {"ft232r", 183, 0, 0, false},               // the divisor would pass 16383.875
      {"ft232r", 3000001, 0, 0, false},
      {"ft232h", 115200, 96000000, 833, false},
      {"ft232h", 12000000, 96000000, 8, false},
      {"ft232h", 1199, 24000000, 20017, false},   // below 1200 by the FT232R's rule
      {"cp2102", 31250, 38400, 1, true},
      {"cp2102", 28912, 28800, 1, true},
      {"cp2102", 28913, 38400, 1, true},
      {"cp2102", 57, 300, 1, true},
      {"cp2102", 921600, 921600, 1, true},
      {"cp2102", 1053257, 921600, 1, true},
      {"cp2102", 1053258, 0, 0, false},
      {"cp2102", 56, 0, 0, false},
      {"cp2104", 115200, 48000000, 416, false},
      {"cp2104", 300, 48000000, 160000, false},   // p = 4: exactly 300
      {"cp2104", 299, 0, 0, false},
      {"ch340", 9600, 48000000, 4992, false},     // 9615.4
      {"ch340", 115200, 48000000, 416, false},
      {"ch340", 3000000, 48000000, 16, false},
      {"ch340", 3000001, 0, 0, false},
      {"ch340", 45, 0, 0, false},
      {"pl2303", 115200, 115200, 1, true},
      {"pl2303", 250000, 250000, 1, false},       // (384 M / 384) >> 2
      {"pl2303", 74880, 75000, 1, false},         // (384 M / 320) >> 4
      {"pl2303", 31250, 31250, 1, false},
      {"pl2303", 6000001, 0, 0, false},
  };
  for (const ChipCase& c : cases) {
    const std::optional<PeerChip> chip = PeerChipNamed(c.chip);
    ASSERT_TRUE(chip) << c.chip;
    const std::optional<ChipRate> made = ChipRateFor(*chip, c.requested);
    if (c.numerator == 0) {
      EXPECT_FALSE(made) << c.chip << " " << c.requested;
      continue;
    }
    ASSERT_TRUE(made) << c.chip << " " << c.requested;
    // The same fraction, whatever its terms.
    EXPECT_EQ(made->rate.numerator * c.denominator, c.numerator * made->rate.denominator) << c.chip << " " << c.requested;
    EXPECT_EQ(made->nominal, c.nominal) << c.chip << " " << c.requested;
  }
  EXPECT_FALSE(PeerChipNamed("FT232R"));
  EXPECT_FALSE(PeerChipNamed("any"));
  EXPECT_NEAR(ErrorPercent(ChipRateFor(PeerChip::kCp2102, 31250)->rate, 31250), 22.88, 0.005);
  EXPECT_NEAR(ErrorPercent(ChipRateFor(PeerChip::kFt232r, 115200)->rate, 115200), 0.16, 0.005);
}

TEST(ReceiverSampling, LimitsAsPublished) {
  struct Case {
    const char* name;
    int bits;
    std::uint64_t slowNumerator, slowDenominator, fastNumerator, fastDenominator;
  };
  const Case cases[] = {
      {"16x3", 8, 144, 151, 160, 153},  // 95.36 % to 104.58 %
      {"8x3", 8, 72, 75, 80, 77},       // 96.00 % to 103.90 %
      {"16x1", 8, 144, 152, 160, 153},
      {"8x1", 8, 72, 76, 80, 77},
      {"8x3", 10, 88, 91, 96, 93},
  };
  for (const Case& c : cases) {
    const std::optional<Sampling> sampling = SamplingNamed(c.name);
    ASSERT_TRUE(sampling) << c.name;
    const RatioLimit slow = SlowestLimit(c.bits, *sampling);
    const RatioLimit fast = FastestLimit(c.bits, *sampling);
    EXPECT_EQ(slow.numerator * c.slowDenominator, c.slowNumerator * slow.denominator) << c.name;
    EXPECT_EQ(fast.numerator * c.fastDenominator, c.fastNumerator * fast.denominator) << c.name;
  }
  EXPECT_NEAR(SlowestLimit(8, Sampling::k8x3).Value() * 100, 96.00, 0.005);
  EXPECT_NEAR(FastestLimit(8, Sampling::k8x3).Value() * 100, 103.90, 0.005);
  // Ours is the budget's own receiver.
  for (const int bits : {7, 8, 9, 10}) {
    EXPECT_DOUBLE_EQ(SlowestLimit(bits, Sampling::k16x3).Value(), SlowestRatio(bits));
    EXPECT_DOUBLE_EQ(FastestLimit(bits, Sampling::k16x3).Value(), FastestRatio(bits));
  }
  EXPECT_FALSE(SamplingNamed("16"));
}

// A far end by name in the verdict and the picture: a CP2102 asked for 31250 runs at 38400, which
// the link is judged against and the picture names; a receiver of 8 clocks gets its own samples
// (4, 5 and 6 of 8) where we send, ours keeps 8, 9 and 10 of 16 where it sends.
TEST(FarEnd, TheVerdictAndThePictureFollowTheFarEnd) {
  const BaudQuality exact = RateQuality(20000000, 1, 31250);
  LinkBudget bridge;
  bridge.peer.chip = PeerChip::kCp2102;
  const LinkVerdict verdict = JudgeLink(exact, bridge);
  ASSERT_TRUE(verdict.farEndRate.has_value());
  EXPECT_EQ(verdict.farEndRate->rate.numerator, 38400U);
  EXPECT_FALSE(verdict.works);  // 31250 / 38400 = 81.4 %
  const std::optional<FrameTiming> timing = TimeFrame(exact, bridge);
  ASSERT_TRUE(timing.has_value());
  const Drawing sheet = DrawFrameSheet(*timing);
  bool heading = false;
  bool rate = false;
  for (const DrawShape& shape : sheet.shapes) {
    heading = heading || shape.text == "链路预算：对端 CP2102 ±0 ppm，本方晶振 ±0 ppm";
    rate = rate || shape.text == "CP2102 实际 38400 bit/s（标称）";
  }
  EXPECT_TRUE(heading);
  EXPECT_TRUE(rate);
  // A rate the bridge cannot make: no link, nothing to draw.
  bridge.peer.chip = PeerChip::kCp2104;
  const BaudQuality fast = RateQuality(40000000, 1, 2500000);
  ASSERT_EQ(fast.reach, Reach::kReachable);
  EXPECT_FALSE(JudgeLink(fast, bridge).works);
  EXPECT_FALSE(JudgeLink(fast, bridge).farEndReaches);
  EXPECT_FALSE(TimeFrame(fast, bridge).has_value());

  LinkBudget eight;
  eight.peer.sampling = Sampling::k8x3;
  const std::optional<FrameTiming> sampled = TimeFrame(exact, eight);
  ASSERT_TRUE(sampled.has_value());
  for (const FrameBand& band : sampled->bands) {
    const bool weSend = band.direction == FrameDirection::kWeSend;
    EXPECT_EQ(band.clocks, weSend ? 8 : 16);
    EXPECT_EQ(band.samples.front().index, weSend ? 4 : 8);
    EXPECT_EQ(band.samples.size(), 10U * 3U);
  }
  // At exactly our rate the far end's limit is its own: 8N1 against 8x3 leaves 80 / 77 - 1.
  EXPECT_NEAR(JudgeLink(exact, eight).marginPercent, (80.0 / 77.0 - 1) * 100, 1e-9);
}

}  // namespace
}  // namespace tolmira
