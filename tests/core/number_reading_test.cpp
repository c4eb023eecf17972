#include "core/number_reading.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string>

namespace tolmira {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// One row of the reading rules: what each reader makes of the text; nullopt means rejected.
struct ReadingCase {
  const char* text;
  std::optional<double> real;
  std::optional<std::int32_t> integer;
};

const ReadingCase kReadingCases[] = {
    {"", {}, {}},
    {"   ", {}, {}},
    {"0", 0.0, 0},
    {"00", 0.0, 0},
    {"0.0", 0.0, {}},
    {"0.", 0.0, {}},
    {"0e5", 0.0, {}},
    {"-0", {}, {}},
    {"+0", {}, {}},
    {"-0.0", {}, {}},
    {".0", {}, {}},
    {" 12 ", 12.0, 12},
    {"\t12", 12.0, 12},
    {"1 2", {}, {}},
    {"12 ab", {}, {}},
    {".5", 0.5, {}},
    {"5.", 5.0, {}},
    {"+.5", 0.5, {}},
    {"-.5", -0.5, {}},
    {"+7", 7.0, 7},
    {".", {}, {}},
    {"+", {}, {}},
    {"-", {}, {}},
    {"- 5", {}, {}},
    {"1.5.2", {}, {}},
    {"1e3", 1000.0, {}},
    {"1E3", 1000.0, {}},
    {"1d3", 1000.0, {}},
    {"1D+3", 1000.0, {}},
    {"5.e3", 5000.0, {}},
    {"1e", {}, {}},
    {"1e+", {}, {}},
    {"1e3.5", {}, {}},
    {"0x10", {}, {}},
    {"1,000", {}, {}},
    {"9600bps", {}, {}},
    {"inf", {}, {}},
    {"nan", {}, {}},
    {"１２", {}, {}},  // full-width digits
    {"2147483648", 2147483648.0, 2147483647},
    {"99999999999999999999", 1e20, 2147483647},
    {"-2147483649", -2147483649.0, -2147483647 - 1},
    {"-2147483648", -2147483648.0, -2147483647 - 1},
    {"1e-400", {}, {}},
    {"0.1e-400", 0.0, {}},
    {"1e400", kInf, {}},
    {"-1e400", -kInf, {}},
    {"1.#INF", {}, {}},
    // White space other than blanks and tabs may follow the lead character, never the number.
    {" \n\r\v\f7", 7.0, 7},
    {"\n0", {}, {}},
    {"7\n", {}, {}},
    {"7\t \t", 7.0, 7},
    {"1e0001", 10.0, {}},
    {"1e-0", 1.0, {}},
    {"00012", 12.0, 12},
    {"12e", {}, {}},
    {"1e99999999999999999999999", kInf, {}},
    {"0.000000000000000000000000000001e-99999999999999999999", 0.0, {}},
    {"2.2250738585072014e-308", 2.2250738585072014e-308, {}},  // the smallest normal double
    {"2.2250738585072009e-308", {}, {}},                       // a subnormal: zero, so rejected
    {"1.7976931348623157e308", 1.7976931348623157e308, {}},
    {"1.7976931348623159e308", kInf, {}},  // rounds to 2^1024
};

std::string Describe(const char* text) {
  std::string shown = "\"";
  for (const char* p = text; *p != '\0'; ++p) {
    const auto byte = static_cast<unsigned char>(*p);
    if (byte < 0x20 || byte >= 0x7F) {
      static constexpr char kHex[] = "0123456789ABCDEF";
      shown += "\\x";
      shown += kHex[byte >> 4];
      shown += kHex[byte & 15];
    } else {
      shown += *p;
    }
  }
  return shown + "\"";
}

TEST(ReadingRules, EveryRowOfTheTable) {
  for (const ReadingCase& c : kReadingCases) {
    SCOPED_TRACE(Describe(c.text));
    const auto real = ParseReal(c.text);
    ASSERT_EQ(real.accepted, c.real.has_value());
    if (c.real) {
      EXPECT_EQ(std::bit_cast<std::uint64_t>(real.value), std::bit_cast<std::uint64_t>(*c.real))
          << std::hexfloat << real.value;
    }
    const auto integer = ParseInteger(c.text);
    ASSERT_EQ(integer.accepted, c.integer.has_value());
    if (c.integer) {
      EXPECT_EQ(integer.value, *c.integer);
    }
  }
}

TEST(ReadingRules, AnEmbeddedNulIsNotTheEndOfTheText) {
  const std::string text("12\0", 3);
  EXPECT_FALSE(ParseReal(text).accepted);
  EXPECT_FALSE(ParseInteger(text).accepted);
}

TEST(ReadingRules, AcceptedZeroIsPositive) {
  for (const char* text : {"0", "0.0", "0e5", "0.1e-400", "0.0000"}) {
    const auto parsed = ParseReal(text);
    ASSERT_TRUE(parsed.accepted) << text;
    EXPECT_FALSE(std::signbit(parsed.value)) << text;
  }
}

TEST(ReadingRules, ManyDigitsStillRoundCorrectly) {
  // 2^53 + 1 lies halfway between two doubles: alone it rounds to even, and a 1 three hundred
  // digits later tips it upward.
  const std::string halfway = "9007199254740993." + std::string(300, '0');
  EXPECT_EQ(ParseReal(halfway).value, 9007199254740992.0);
  EXPECT_EQ(ParseReal(halfway + "1").value, 9007199254740994.0);
}

// Short numbers with small exponents, as people type them: the quick exact path of the strtod
// build reads most of these without strtod, and must round as strtod does.
TEST(ReadingRules, ShortNumbersAgreeWithCorrectlyRoundedConversion) {
  std::mt19937_64 random(20261217);
  std::uniform_int_distribution<int> digitCount(1, 17);
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_int_distribution<int> exponent(-26, 26);
  for (int i = 0; i < 100000; ++i) {
    std::string text(1, static_cast<char>('1' + digit(random) % 9));
    const int count = digitCount(random);
    const int point = std::uniform_int_distribution<int>(1, count)(random);
    for (int d = 1; d < count; ++d) {
      if (d == point) text += '.';
      text += static_cast<char>('0' + digit(random));
    }
    if (i % 2 == 0) text += "e" + std::to_string(exponent(random));
    const double expected = std::strtod(text.c_str(), nullptr);
    const auto parsed = ParseReal(text);
    ASSERT_TRUE(parsed.accepted) << text;
    ASSERT_EQ(std::bit_cast<std::uint64_t>(parsed.value), std::bit_cast<std::uint64_t>(expected)) << text;
  }
}

// Random well-formed texts against the C library's correctly rounded strtod. The generator
// writes each number in the forms strtod also understands (e only, no d).
TEST(ReadingRules, AgreesWithCorrectlyRoundedConversion) {
  std::mt19937_64 random(20261216);
  std::uniform_int_distribution<int> digitCount(1, 25);
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_int_distribution<int> exponent(-340, 320);
  std::uniform_int_distribution<int> coin(0, 3);
  for (int i = 0; i < 200000; ++i) {
    std::string text;
    if (coin(random) == 0) text += '-';
    const int whole = digitCount(random);
    text += static_cast<char>('1' + digit(random) % 9);
    for (int d = 1; d < whole; ++d) text += static_cast<char>('0' + digit(random));
    if (coin(random) != 0) {
      text += '.';
      const int fraction = digitCount(random) - 1;
      for (int d = 0; d < fraction; ++d) text += static_cast<char>('0' + digit(random));
    }
    if (coin(random) != 0) text += "e" + std::to_string(exponent(random));

    double expected = std::strtod(text.c_str(), nullptr);
    if (std::fabs(expected) < std::numeric_limits<double>::min()) expected = 0.0;
    const auto parsed = ParseReal(text);
    if (expected == 0.0) {
      ASSERT_FALSE(parsed.accepted) << text;  // a zero value without a leading 0
      continue;
    }
    ASSERT_TRUE(parsed.accepted) << text;
    ASSERT_EQ(std::bit_cast<std::uint64_t>(parsed.value), std::bit_cast<std::uint64_t>(expected))
        << text;
  }
}

}  // namespace
}  // namespace tolmira
