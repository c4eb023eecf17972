/*
 * Checks the solvers that work out the crystal, the baud rate or the count from the other
 * settings, then the starting and default values, and last TruncateToInt32. The rows of
 * kSolveCases rest on crystal = 16 * divider * count * baud. For each row Solve changes a copy of
 * the settings, SolvedField reads the result back and Shown formats it for display. Results are
 * compared by their bits, because the exact cut and the sign of zero both matter.
 */
#include "core/uart_settings.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "core/number_writing.h"

namespace tolmira {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// 0x1.fffffep127, the largest finite single: 3.4028234663852886e38.
constexpr double kLargestSingle = 3.4028234663852886e38;

// Names the field being solved, which selects the solver, the field read back and the number of
// digits shown.
enum class Which { kCrystal, kBaud, kBrg };

// Rows are filled by position, so the order of these members must match the rows of kSolveCases.
struct SolveCase {
  const char* name;
  Which solver;
  UartSettings before;
  double held;        // the solved field afterwards, exactly
  const char* shown;  // as the next display shows it
};

// The solver writes its result into settings, over whatever the solved field held before.
void Solve(Which which, UartSettings& settings) {
  switch (which) {
    case Which::kCrystal: SolveCrystalHz(settings); break;
    case Which::kBaud: SolveBaudRate(settings); break;
    case Which::kBrg: SolveBrgCount(settings); break;
  }
}

// Widening a float to double is exact, so one double in the table can state the expected bits for
// all three fields.
double SolvedField(Which which, const UartSettings& s) {
  switch (which) {
    case Which::kCrystal: return s.crystalHz;
    case Which::kBaud: return static_cast<double>(s.baudRate);
    case Which::kBrg: return static_cast<double>(s.brgCount);
  }
  // No enumerator gets here; the line gives the function a value on every path.
  return 0.0;
}

// The crystal is a double and gets 15 significant digits; the other two are floats and get 6. This
// hides small differences: a held count of 129.9998931884765625 is shown as 130.
std::string Shown(Which which, double held) {
  return FormatReal(held, which == Which::kCrystal ? 15 : 6);
}

// GoogleTest finds this by argument lookup and prints the row's name in failure messages instead
// of the struct's raw bytes.
void PrintTo(const SolveCase& c, std::ostream* os) { *os << c.name; }

class SolverTable : public ::testing::TestWithParam<SolveCase> {};

// Baud rate and count are cut to four decimals and then stored as a float, while the crystal is
// cut to a whole number. At 20 MHz, divider 1 and 9600 the quotient 130.20833 is cut to 130.2083,
// whose nearest float is 130.2082977294921875. Solving the crystal from that count gives
// 19999994.53, held as 19999994, so one solver does not exactly undo another.
TEST_P(SolverTable, HoldsTheCutResultToTheBitAndLeavesTheOtherFields) {
  const SolveCase& c = GetParam();
  UartSettings settings = c.before;
  Solve(c.solver, settings);
  const double held = SolvedField(c.solver, settings);
  // With == a negative zero would pass as 0.0; the bits tell them apart.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(held), std::bit_cast<std::uint64_t>(c.held))
      << "held " << std::hexfloat << held << ", expected " << c.held;
  EXPECT_EQ(Shown(c.solver, held), c.shown);

  // The three other fields stay bit for bit as they were.
  UartSettings expected = c.before;
  // The solved field is copied from the result, so its comparison below passes and only a change
  // to another field can fail.
  switch (c.solver) {
    case Which::kCrystal: expected.crystalHz = settings.crystalHz; break;
    case Which::kBaud: expected.baudRate = settings.baudRate; break;
    case Which::kBrg: expected.brgCount = settings.brgCount; break;
  }
  EXPECT_EQ(std::bit_cast<std::uint64_t>(settings.crystalHz),
            std::bit_cast<std::uint64_t>(expected.crystalHz));
  EXPECT_EQ(settings.clockDivider, expected.clockDivider);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(settings.brgCount),
            std::bit_cast<std::uint32_t>(expected.brgCount));
  EXPECT_EQ(std::bit_cast<std::uint32_t>(settings.baudRate),
            std::bit_cast<std::uint32_t>(expected.baudRate));
}

// {crystalHz, clockDivider, brgCount, baudRate}; the solved field's input is ignored.
const SolveCase kSolveCases[] = {
    {"Brg_20MHz_div1_9600", Which::kBrg, {20000000, 1, 0, 9600}, 130.2082977294921875, "130.208"},
    {"Brg_20MHz_div8_9600", Which::kBrg, {20000000, 8, 0, 9600}, 16.2759990692138671875, "16.276"},
    {"Brg_20MHz_div32_9600", Which::kBrg, {20000000, 32, 0, 9600}, 4.068999767303466796875, "4.069"},
    {"Brg_11059200_div1_9600", Which::kBrg, {11059200, 1, 0, 9600}, 72, "72"},
    {"Brg_quotient_just_below_fourth_decimal", Which::kBrg, {9830400, 1, 0, 250000},
     2.457499980926513671875, "2.4575"},
    {"Baud_20MHz_div1_130", Which::kBaud, {20000000, 1, 130, 0}, 9615.384765625, "9615.38"},
    {"Baud_11059200_div1_72", Which::kBaud, {11059200, 1, 72, 0}, 9600, "9600"},
    {"Baud_negative_count", Which::kBaud, {20000000, 1, -130, 0}, -9615.384765625, "-9615.38"},
    {"Baud_tiny_negative_is_positive_zero", Which::kBaud, {-1, 32, 65535, 0}, 0.0, "0"},
    {"Baud_near_old_32bit_limit", Which::kBaud, {20000000, 1, 5.8208F, 0}, 214747.125, "214747"},
    {"Crystal_div1_130_9600", Which::kCrystal, {0, 1, 130, 9600}, 19968000, "19968000"},
    {"Crystal_fraction_cut", Which::kCrystal, {0, 1, 130.2082977294921875F, 9600}, 19999994,
     "19999994"},
    {"Crystal_from_defaults", Which::kCrystal, {20000000, 1, 1, 9600}, 153600, "153600"},
    // Beyond the 32-bit scaled range the true cut value comes out, not a wrapped one.
    {"Baud_from_defaults_1250000", Which::kBaud, {20000000, 1, 1, 9600}, 1250000, "1.25e+006"},
    {"Baud_1000000_bps", Which::kBaud, {16000000, 1, 1, 0}, 1000000, "1e+006"},
    {"Crystal_beyond_2pow31", Which::kCrystal, {0, 32, 256, 1000000}, 131072000000, "131072000000"},
    {"Baud_not_exact_inverse", Which::kBrg, {20000000, 1, 0, 9615.384765625F},
     129.9998931884765625, "130"},
    // Zero factors and infinities give positive zero.
    {"Zero_divider_crystal", Which::kCrystal, {1, 0, 130, 9600}, 0.0, "0"},
    {"Zero_divider_baud", Which::kBaud, {20000000, 0, 130, 0}, 0.0, "0"},
    {"Zero_divider_brg", Which::kBrg, {20000000, 0, 0, 9600}, 0.0, "0"},
    {"Zero_count_baud", Which::kBaud, {20000000, 1, 0, 0}, 0.0, "0"},
    {"Zero_baud_brg", Which::kBrg, {20000000, 1, 0, 0}, 0.0, "0"},
    {"Zero_over_zero_baud", Which::kBaud, {0, 1, 0, 0}, 0.0, "0"},
    {"Zero_over_zero_brg", Which::kBrg, {0, 1, 0, 0}, 0.0, "0"},
    {"Negative_crystal_over_zero", Which::kBrg, {-5, 1, 0, 0}, 0.0, "0"},
    {"Infinite_crystal_baud", Which::kBaud, {kInf, 1, 130, 0}, 0.0, "0"},
    {"Infinite_crystal_brg", Which::kBrg, {-kInf, 1, 0, 9600}, 0.0, "0"},
    {"Infinite_baud_crystal", Which::kCrystal, {0, 1, 130, std::numeric_limits<float>::infinity()},
     0.0, "0"},
    {"Infinite_baud_brg", Which::kBrg, {20000000, 1, 0, std::numeric_limits<float>::infinity()},
     0.0, "0"},
    {"Infinite_times_zero_crystal", Which::kCrystal,
     {0, 0, 130, std::numeric_limits<float>::infinity()}, 0.0, "0"},
    {"NaN_crystal_baud", Which::kBaud, {kNaN, 1, 130, 0}, 0.0, "0"},
    // A cut value beyond the single range is held as the largest finite single of its sign,
    // never as an infinity that the next reading would reject.
    {"Baud_beyond_single_range", Which::kBaud, {1e300, 1, 1, 0}, kLargestSingle, "3.40282e+038"},
    {"Baud_beyond_single_range_negative", Which::kBaud, {-1e300, 1, 1, 0}, -kLargestSingle,
     "-3.40282e+038"},
    {"Brg_crystal_1e44", Which::kBrg, {1e44, 1, 0, 9600}, kLargestSingle, "3.40282e+038"},
    {"Brg_negative_beyond_single_range", Which::kBrg, {1e44, -1, 0, 9600}, -kLargestSingle,
     "-3.40282e+038"},
    // Just inside the range it stays the value it rounds to.
    {"Brg_just_inside_single_range", Which::kBrg, {3.4e38 * 16 * 9600, 1, 0, 9600},
     3.3999999521443642e38, "3.4e+038"},
};

// GoogleTest takes only letters, digits and underscores in these names and needs each to be
// unique, which is why the rows are named as they are.
INSTANTIATE_TEST_SUITE_P(Cases, SolverTable, ::testing::ValuesIn(kSolveCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The zeros are compared by bits to make sure they are positive; the defaults are whole numbers
// that both floating types hold exactly, so == is enough.
TEST(UartSettings, StartsZeroAndDefaultsToTwentyMegahertz) {
  UartSettings settings;
  EXPECT_EQ(std::bit_cast<std::uint64_t>(settings.crystalHz), 0U);
  EXPECT_EQ(settings.clockDivider, 0);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(settings.brgCount), 0U);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(settings.baudRate), 0U);
  SetDefaults(settings);
  EXPECT_EQ(settings.crystalHz, 20000000.0);
  EXPECT_EQ(settings.clockDivider, 1);
  EXPECT_EQ(settings.brgCount, 1.0F);
  EXPECT_EQ(settings.baudRate, 9600.0F);
}

TEST(UartSettings, SolverResultsAreNeverNegativeZero) {
  for (double crystal : {-1.0, -0.0, 0.0}) {
    // With a crystal of -1 the baud rate is about -0.00000003, which cuts to zero and could keep
    // its minus sign.
    UartSettings settings{crystal, 32, 65535, 65535};
    SolveBaudRate(settings);
    // The baud rate is already zero from the line above, so this also covers a division by zero.
    SolveBrgCount(settings);
    // The crystal comes last because solving it overwrites the input that the other two use.
    SolveCrystalHz(settings);
    EXPECT_FALSE(std::signbit(settings.baudRate)) << crystal;
    EXPECT_FALSE(std::signbit(settings.brgCount)) << crystal;
  }
  UartSettings negative{0, -1, 0.0001F, 1};
  SolveCrystalHz(negative);  // p = -0.0016 cuts to zero
  EXPECT_FALSE(std::signbit(negative.crystalHz));
}

struct TruncateCase {
  double x;
  std::int32_t expected;
};

// Finite values outside the range stop at the nearest limit, but infinities and NaN give 0.
// Fractions just past a limit, such as 2147483647.9, still cut to the limit itself.
TEST(TruncateToInt32, DropsTheFractionAndSaturates) {
  // The lowest value is written as -2147483647 - 1 because 2147483648 does not fit a 32-bit int,
  // even with a minus sign in front.
  const TruncateCase cases[] = {
      {2.9, 2},
      {-2.9, -2},
      {-0.7, 0},
      {0.0, 0},
      {-0.0, 0},
      {2147483647.0, 2147483647},
      {2147483647.9, 2147483647},
      {2147483648.0, 2147483647},
      {-2147483648.0, -2147483647 - 1},
      {-2147483648.9, -2147483647 - 1},
      {-2147483649.0, -2147483647 - 1},
      {1e10, 2147483647},
      {-1e300, -2147483647 - 1},
      {9.3e18, 2147483647},  // beyond 2^63 too
      {kInf, 0},
      {-kInf, 0},
      {kNaN, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(TruncateToInt32(c.x), c.expected) << c.x;
}

}  // namespace
}  // namespace tolmira
