/*
 * Pins the exact text that the number formatters produce, since a value off by one digit or a
 * stray minus sign would be visible to a reader. Tables of hand-picked values cover the rounding
 * ties, the switch to exponent form, signed zeros and the non-finite values. A random run then
 * compares FormatReal with support::ReferenceFormat at 15 and 6 digits. The tests share no
 * changing state, so they can run in any order.
 */
#include "core/number_writing.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "tests/support/exact_decimal.h"

namespace tolmira {
namespace {

// The digits field counts significant digits, not decimals: 9615.384765625 at 6 is "9615.38".
struct FormatCase {
  double value;
  int digits;
  const char* text;
};

// Plain notation holds while the decimal exponent is at least -4 and below digits: at 6 digits
// 999999 stays plain and 1000000 becomes "1e+006". Exponents have at least three digits, trailing
// zeros are dropped, and a tie goes up, as 9765.625 to "9765.63".
const FormatCase kFormatCases[] = {
    {20000000, 15, "20000000"},
    {11059200, 15, "11059200"},
    {123456789012345, 15, "123456789012345"},
    {1e15, 15, "1e+015"},
    {123456789.12345679, 15, "123456789.123457"},
    {1.0 / 3.0, 15, "0.333333333333333"},
    {0.0001, 15, "0.0001"},
    {0.00001, 15, "1e-005"},
    {9600, 6, "9600"},
    {1, 6, "1"},
    {9615.384765625, 6, "9615.38"},
    {9765.625, 6, "9765.63"},
    {130.2082977294921875, 6, "130.208"},
    {2.457499980926513671875, 6, "2.4575"},
    {99999.953125, 6, "100000"},
    {999999, 6, "999999"},
    {1000000, 6, "1e+006"},
    {1234567, 6, "1.23457e+006"},
    {static_cast<double>(0.0001F), 6, "0.0001"},
    {static_cast<double>(0.00012345F), 6, "0.00012345"},
    {-9615.384765625, 6, "-9615.38"},
    {-0.0, 6, "0"},
    {0.0, 15, "0"},
    {1.5e-5, 6, "1.5e-005"},
    {1.7976931348623157e308, 15, "1.79769313486232e+308"},
    {1234567890123456789012345678901.0, 15, "1.23456789012346e+030"},
    {static_cast<double>(1e-40F), 6, "9.99995e-041"},
    {static_cast<double>(16777217.0F), 6, "1.67772e+007"},
    {static_cast<double>(0.1F), 6, "0.1"},
    {4.9406564584124654e-324, 15, "4.94065645841247e-324"},
    {1250000, 6, "1.25e+006"},
    {2147483647, 15, "2147483647"},
    // 0.15 is held as 0.14999999999999999444...: the 17-digit step keeps the 9s, so one digit
    // gives 0.1 and two give 0.15.
    {0.15, 1, "0.1"},
    {0.15, 2, "0.15"},
};

TEST(FormatReal, EveryRowOfTheTable) {
  for (const FormatCase& c : kFormatCases) {
    // Hexfloat shows the exact double on failure, where default decimal output could make
    // neighbouring values look alike.
    EXPECT_EQ(FormatReal(c.value, c.digits), c.text)
        << std::hexfloat << c.value << " with " << c.digits << " digits";
  }
}

// With all exponent bits set, a zero fraction is an infinity. Otherwise the top fraction bit
// separates QNAN from SNAN, and the negative NaN with only that bit set is IND.
TEST(FormatReal, InfinitiesAndTheNaNFamily) {
  const auto fromBits = [](std::uint64_t bits) { return std::bit_cast<double>(bits); };
  const struct {
    std::uint64_t bits;
    const char* text;
  } cases[] = {
      {0x7FF0'0000'0000'0000, "1.#INF"},
      {0xFFF0'0000'0000'0000, "-1.#INF"},
      {0xFFF8'0000'0000'0000, "-1.#IND"},
      {0x7FF8'0000'0000'0000, "1.#QNAN"},
      {0xFFF8'0000'0000'0001, "-1.#QNAN"},
      {0x7FFF'FFFF'FFFF'FFFF, "1.#QNAN"},
      {0x7FF0'0000'0000'0001, "1.#SNAN"},
      {0xFFF4'0000'0000'0000, "-1.#SNAN"},
  };
  for (const auto& c : cases) {
    for (int digits : {6, 15}) EXPECT_EQ(FormatReal(fromBits(c.bits), digits), c.text) << c.text;
  }
}

TEST(FormatInteger, PlainSignedDecimal) {
  EXPECT_EQ(FormatInteger(0), "0");
  EXPECT_EQ(FormatInteger(32), "32");
  EXPECT_EQ(FormatInteger(-7), "-7");
  // The minimum has no positive counterpart in 32 bits, so negating it before writing the digits
  // would overflow.
  EXPECT_EQ(FormatInteger(std::numeric_limits<std::int32_t>::min()), "-2147483648");
  EXPECT_EQ(FormatInteger(std::numeric_limits<std::int32_t>::max()), "2147483647");
}

// Ties move away from zero, so -0.005 gives "-0.01", while -0.001 loses its minus because no
// nonzero digit is left.
TEST(FormatFixed, HalfUpOnTheDecimalDigitsAndNoNegativeZero) {
  const struct {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {9615.384615384615, 2, "9615.38"},
      {9765.625, 2, "9765.63"},  // to_chars would give 9765.62, to even
      {0.5, 0, "1"},
      {2.5, 0, "3"},
      {0.005, 2, "0.01"},  // held as 0.005000000000000000104...
      {0.004, 2, "0.00"},
      {-0.005, 2, "-0.01"},
      {-0.001, 2, "0.00"},
      {-0.0, 1, "0.0"},
      {0.0, 2, "0.00"},
      {9.995, 2, "9.99"},  // held as 9.99499999999999921...
      {99.9999, 2, "100.00"},
      {1e20, 0, "100000000000000000000"},
      {123456789012345678.0, 1, "123456789012345680.0"},  // 17 digits, then the zeros
      {1.5e-7, 4, "0.0000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value << " at " << c.decimals;
  }
  // The sign follows the rounded figure: -0.001 rounds to zero and so takes a plus.
  EXPECT_EQ(FormatSignedPercent(-0.001), "+0.00");
  EXPECT_EQ(FormatSignedPercent(0.16025641025641), "+0.16");
  EXPECT_EQ(FormatSignedPercent(-1.3636363636), "-1.36");
  EXPECT_EQ(FormatHex(0), "0x00");
  EXPECT_EQ(FormatHex(255), "0xFF");
}

// A margin's figure is never on the wrong side of its verdict or its limit.
TEST(FormatMarginPercent, KeepsTheSignAndTheSide) {
  // Two decimals are normal, and more are added while a nonzero margin would show as zero: -0.0047
  // needs three. At eight decimals this stops, so -1e-12 shows zeros but keeps its minus.
  const struct {
    double margin;
    const char* text;
  } margins[] = {{1.254, "+1.25"}, {-1.15, "-1.15"}, {0, "+0.00"}, {-0.0047, "-0.005"}, {0.0047, "+0.005"},
                 {-0.00001, "-0.00001"}, {-1e-12, "-0.00000000"}, {0.004, "+0.004"}};
  for (const auto& c : margins) EXPECT_EQ(FormatMarginPercent(c.margin), c.text) << c.margin;
  // Decimals grow until the figure differs from the limit: 0.158 would read 0.16 at two, so it
  // gets three. An exact match stays at two, and the sign is dropped.
  const struct {
    double value, limit;
    const char* text;
  } beside[] = {{0.158, 0.16, "0.158"}, {0.1599999, 0.16, "0.1599999"}, {0.16, 0.16, "0.16"},
                {1.25, 0.16, "1.25"}, {-0.158, 0.16, "0.158"}};
  for (const auto& c : beside) EXPECT_EQ(FormatBesideLimit(c.value, c.limit), c.text) << c.value;
}

// Random doubles of every magnitude and random singles, both precisions, against the exact
// expansion. Halfway cases on the 18th digit come from values with short expansions, so those
// are drawn too.
TEST(FormatReal, AgreesWithTheExactExpansion) {
  std::mt19937_64 random(1216);
  std::uniform_int_distribution<std::uint64_t> anyBits;
  std::uniform_int_distribution<int> shortDigits(1, 9999);
  std::uniform_int_distribution<int> power(-20, 20);
  const auto check = [](double value) {
    if (!std::isfinite(value)) return;
    for (int digits : {15, 6}) {
      // A failed ASSERT leaves only this lambda, so the loop goes on to later values.
      ASSERT_EQ(FormatReal(value, digits), support::ReferenceFormat(value, digits))
          << std::hexfloat << value << " with " << digits << " digits";
    }
  };
  for (int i = 0; i < 100000; ++i) {
    const double anyDouble = std::bit_cast<double>(anyBits(random) & ~(std::uint64_t{1} << 62));
    check(anyDouble);  // exponent bit 62 cleared: below 2, down to the subnormals
    check(std::bit_cast<double>(anyBits(random)));
    // The product is exact and its expansion short: 9999 x 2^-20 has 18 significant digits ending
    // in 5, a tie on the 18th.
    if (std::isfinite(anyDouble)) check(std::ldexp(1.0, power(random)) * shortDigits(random));
    const float single = std::bit_cast<float>(static_cast<std::uint32_t>(anyBits(random)));
    if (std::isfinite(single)) check(static_cast<double>(single));
  }
}

}  // namespace
}  // namespace tolmira
