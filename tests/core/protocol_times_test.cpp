// The times a protocol needs and the exact comparison their limits rest on. Worked by hand as in
// the header's examples; a limit met exactly is met.
#include "core/protocol_times.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "core/exact_product.h"

namespace tolmira {
namespace {

TEST(CompareProduct, TheExactProductDecides) {
  struct Case {
    double a, b;
    std::uint64_t n;
    int sign;
  } cases[] = {
      {88, 20e6, 1'760'000'000, 0},
      {88, 20e6, 1'760'000'001, -1},
      {0.1, 10, 1, 1},  // 0.1 is a little above a tenth, though 0.1 x 10 rounds to 1
      {0.3, 3, 1, -1},  // and 0.3 a little below three tenths
      {1e-300, 1e-300, 0, 1},
      {1e-300, 1e-300, 1, -1},
      {0, 5, 0, 0},
      {1e300, 1e10, std::numeric_limits<std::uint64_t>::max(), 1},
      {0.5, 2, 1, 0},
      {86.4, 20e6, 1'728'000'000, 1},  // 86.4 is a little above its decimal
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CompareProduct(c.a, c.b, c.n), c.sign) << c.a << " x " << c.b << " against " << c.n;
  }
}

TEST(ProtocolTimes, FromTheRealBitRate) {
  const std::optional<ProtocolTimes> counted = TimesOf(RateQuality(20000000, 1, 9600), {8, Parity::kEven, 1});
  ASSERT_TRUE(counted);
  EXPECT_EQ(counted->characterBits, 11);
  EXPECT_DOUBLE_EQ(counted->characterMicroseconds, 1144);
  EXPECT_DOUBLE_EQ(counted->modbusT15Microseconds, 1716);
  EXPECT_DOUBLE_EQ(counted->modbusT35Microseconds, 4004);
  EXPECT_FALSE(counted->modbusFixed);
  EXPECT_TRUE(counted->modbusFrame);
  EXPECT_DOUBLE_EQ(counted->linBreakMicroseconds, 1352);
  // 19200 exactly is counted; a hair above it is fixed.
  EXPECT_FALSE(TimesOf(RateQuality(18432000, 1, 19200), {8, Parity::kNone, 2})->modbusFixed);
  EXPECT_TRUE(TimesOf(RateQuality(18432001, 1, 19200), {8, Parity::kNone, 2})->modbusFixed);
  const std::optional<ProtocolTimes> fixed = TimesOf(RateQuality(20000000, 1, 115200), {8, Parity::kNone, 1});
  EXPECT_TRUE(fixed->modbusFixed);
  EXPECT_FALSE(fixed->modbusFrame);  // 10 bits
  EXPECT_DOUBLE_EQ(fixed->modbusT35Microseconds, 1750);
  EXPECT_FALSE(TimesOf(RateQuality(20000000, 32, 115200), {8, Parity::kNone, 1}).has_value());
}

TEST(BreakFor, TheFastestSettingThatHoldsTheBreakAndTheMark) {
  const Frame n1{8, Parity::kNone, 1};
  const std::optional<BreakSetting> dmx = BreakFor(20e6, n1, {88, 0});
  ASSERT_TRUE(dmx);
  EXPECT_EQ(dmx->divider, 1);
  EXPECT_EQ(dmx->count, 13);
  // Exactly 9 x 0.8 x 11 = 79.2 µs is met by count 11 and by nothing faster; a millionth more is not.
  EXPECT_EQ(BreakFor(20e6, n1, {792, 1})->count, 11);
  EXPECT_EQ(BreakFor(20e6, n1, {79200001, 6})->count, 12);
  // The mark: one stop bit of 0.8 x count >= 8 µs wants count 10 even for a short break.
  EXPECT_EQ(BreakFor(20e6, n1, {1, 0})->count, 10);
  EXPECT_EQ(BreakFor(20e6, {8, Parity::kNone, 2}, {1, 0})->count, 5);
  // Beyond divider 1's longest (9 x 0.8 x 256 = 1843.2 µs), divider 8.
  const std::optional<BreakSetting> longer = BreakFor(20e6, n1, {2000, 0});
  ASSERT_TRUE(longer);
  EXPECT_EQ(longer->divider, 8);
  EXPECT_EQ(longer->count, 35);  // 9 x 6.4 x 35 = 2016 µs
  EXPECT_FALSE(BreakFor(20e6, n1, {1000000, 0}));
}

TEST(ReadBreakMicroseconds, DigitsAboveZeroUpToASecond) {
  struct Case {
    const char* text;
    std::optional<std::pair<std::uint64_t, int>> read;
  } cases[] = {
      {"88", {{88, 0}}},          {"86.4", {{864, 1}}},       {"0.000001", {{1, 6}}},     {"1000000", {{1000000, 0}}},
      {"1000000.000", {{1000000000, 3}}}, {"0", std::nullopt}, {"0.0", std::nullopt},    {"-1", std::nullopt},
      {"1e3", std::nullopt},      {"1000000.5", std::nullopt}, {"0.0000001", std::nullopt}, {"", std::nullopt},
      {".", std::nullopt},        {"1.2.3", std::nullopt},    {"99999999999999999999999", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<ExactMicroseconds> read = ReadBreakMicroseconds(c.text);
    ASSERT_EQ(read.has_value(), c.read.has_value()) << c.text;
    if (read) {
      EXPECT_EQ(std::pair(read->units, read->decimals), *c.read) << c.text;
    }
  }
}

}  // namespace
}  // namespace tolmira
