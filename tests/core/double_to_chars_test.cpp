// The digits the page's module writes, against std::to_chars of this machine's library: the same
// correctly rounded scientific form for every precision, over ties, carries, the ends of the
// range and a fixed-seed sweep of doubles.
#include "core/double_to_chars.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace tolmira {
namespace {

std::string Ours(double value, int precision) {
  std::array<char, 1000> text;
  const auto result = DoubleToScientific(text.data(), text.data() + text.size(), value, precision);
  return {text.data(), result.ptr};
}

std::string Standard(double value, int precision) {
  std::array<char, 1000> text;
  const auto result = std::to_chars(text.data(), text.data() + text.size(), value,
                                    std::chars_format::scientific, precision);
  return {text.data(), result.ptr};
}

TEST(DoubleToScientificTest, EdgesAsTheStandardLibraryWritesThem) {
  const double values[] = {0.125,   9765.625, 130.2082977294921875, 2.457499980926513671875, 99999.953125,
                           999999.5, 0.5,     1.0,   9.5,   0.05, 1e-300, 5e-324, 1.7976931348623157e308,
                           2e7,     1e23,     -9615.384765625,   0.0000999999974737875, 123456789.12345679};
  for (const double value : values) {
    for (int precision = 0; precision <= 20; ++precision) {
      ASSERT_EQ(Ours(value, precision), Standard(value, precision)) << value << " " << precision;
    }
  }
  EXPECT_EQ(Ours(0.0, 3), Standard(0.0, 3));
}

TEST(DoubleToScientificTest, RandomDoublesAtEveryPrecisionTheCoreAsksFor) {
  std::mt19937_64 random(20261217);
  for (int i = 0; i < 200000; ++i) {
    double value = std::bit_cast<double>(random());
    if (!std::isfinite(value)) continue;
    // Half the values near the calculator's own: floats widened, as the fields hold them.
    if (i % 2 == 0) value = static_cast<double>(static_cast<float>(std::ldexp(static_cast<double>(random() % 1000000), -static_cast<int>(random() % 20))));
    for (const int precision : {2, 5, 7, 9, 10, 16}) {
      ASSERT_EQ(Ours(value, precision), Standard(value, precision)) << std::hexfloat << value << " " << precision;
    }
  }
}

// Numbers with a fraction, from one binary place to a hundred and twenty, where the digits come
// from 64-bit halves: the whole part's bits on either side of the 64th, and halves (ties) from
// short fractions.
TEST(DoubleToScientificTest, FractionsAtEveryBinaryPlace) {
  std::mt19937_64 random(20261219);
  for (int places = 1; places <= 120; ++places) {
    for (int i = 0; i < 200; ++i) {
      const std::uint64_t mantissa = i % 4 == 0 ? random() % 4096 : random() >> 11;
      const double value = std::ldexp(static_cast<double>(mantissa | 1), -places);
      for (int precision = 0; precision <= 18; ++precision) {
        ASSERT_EQ(Ours(value, precision), Standard(value, precision)) << std::hexfloat << value << " " << precision;
      }
    }
  }
}

}  // namespace
}  // namespace tolmira
