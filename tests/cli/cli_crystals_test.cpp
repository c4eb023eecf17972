// tolmira-cli crystals as a process gives it: the ranking, the exact frequencies, the check of
// --min-margin and the requests it refuses. Expected values worked by hand (an exact frequency is
// a multiple of 16 x each rate whose count fits the register).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/run_case.h"
#include "tests/support/json_reader.h"
#include "tests/support/planner_view_cases.h"

namespace tolmira {
namespace {

using support::JsonReader;
using support::JsonValue;
using support::kContains;
using support::kEmpty;
using support::RunCase;
using support::RunCli;

// Checks the crystals command from two sides: rows of typed requests with the text or refusal
// expected, and JSON output read back and compared as numbers. The rows go through the
// parameterized suite as whole processes. The JSON tests parse standard output with JsonReader,
// the first against figures worked by hand, the second against the plan that PlanCrystals makes
// for the same request. A change in the ranking thus shows up by hand-worked value and by
// disagreement with the core.
std::vector<RunCase> Cases() {
  // The register holds the count less one: 11059200 / (16 x 115200) is 6, shown as 0x05, and for
  // 9600 it is 72, shown as 0x47. An exact frequency must suit all the rates at once: 23961600 is
  // 144 x 16 x 10400 and also 13 x 16 x 115200. At 4 MHz, 115200 needs a count of 2.17; rounded to
  // 2 it gives 125000 bit/s, the +8.51 % in the row. Both ends of the range belong to it, as the
  // row from 18.432M to 18.432M shows.
  return {
      {"every rate exact on 11.0592 MHz",
       {"crystals", "--baud", "9600", "--baud", "19200", "--baud", "57600", "--baud", "115200"},
       0, kContains, "11059200   +4.58 %   +0.00 %  good      1 0x47 +0.00 %  1 0x23 +0.00 %  1 0x0B +0.00 %   1 0x05 +0.00 %\n",
       ""},
      {"the exact frequencies, standard ones marked",
       {"crystals", "--baud", "9600", "--baud", "115200", "--to", "20M"},
       0, kContains, "exact for every rate:\n  1843200 Hz  9600: 1 x 12  115200: 1 x 1  standard\n", ""},
      {"none in the range: the lowest above",
       {"crystals", "--baud", "10400", "--baud", "115200", "--to", "20M"},
       0, kContains, "  none from 1000000 to 20000000 Hz; the lowest above:\n  23961600 Hz  10400: 1 x 144  115200: 1 x 13\n",
       ""},
      {"a rate that fails is named",
       {"crystals", "--baud", "115200", "--baud", "9600", "--to", "4M"},
       0, kContains, "4000000   -3.93 %   +8.51 %  bad     1 0x01 +8.51 %   1 0x19 +0.16 %  fails: 115200\n", ""},
      {"no rate reached: the worst figures dashed, why in each rate's column",
       {"crystals", "--baud", "1000000", "--from", "1M", "--to", "2M"},
       0, kContains, "crystal  margin  error  rating  1000000\n2000000       -      -  bad     too fast  fails: 1000000\n", ""},
      {"no standard crystal in the range: the header alone",
       {"crystals", "--baud", "9600", "--from", "3M", "--to", "3.1M"},
       0, kContains, "crystal  margin  error  rating  9600\n  no standard crystal from 3000000 to 3100000 Hz\n", ""},
      // 9E1 against ±4 %: even 14.7456 MHz, exact for both, fails by 0.38 %.
      {"no stocked crystal meets --min-margin",
       {"crystals", "--baud", "115200", "--baud", "921600", "--frame", "9E1", "--peer-error", "4", "--min-margin", "0"},
       3, kEmpty, "",
       "check failed: no standard crystal from 1000000 to 50000000 Hz gives every rate a margin of 0 % (9E1 against "
       "±4 % at the other end, crystal ±0 ppm); the closest, 14745600 Hz, leaves -0.38 % for 115200 bit/s"},
      {"--min-margin met", {"crystals", "--baud", "115200", "--min-margin", "4"}, 0, kContains, "margin at least 4 %", ""},
      {"units on the range", {"crystals", "--baud", "9600", "--from", "18.432MHz", "--to", "18.432M"},
       0, kContains, "18432000  +4.58 %  +0.00 %  good    1 0x77 +0.00 %\n", ""},
      {"no rate", {"crystals"}, 2, kEmpty, "", "crystals needs a --baud for each rate the board needs"},
      {"nine rates",
       {"crystals", "--baud", "1", "--baud", "2", "--baud", "3", "--baud", "4", "--baud", "5", "--baud", "6", "--baud",
        "7", "--baud", "8", "--baud", "9"},
       2, kEmpty, "", "crystals takes at most 8 rates, not 9"},
      {"a fraction", {"crystals", "--baud", "9600.5"}, 2, kEmpty, "",
       "--baud takes a whole bit rate from 1 to 2147483648, not '9600.5'"},
      {"words", {"crystals", "--baud", "fast"}, 2, kEmpty, "", "--baud takes a whole bit rate from 1 to 2147483648, not 'fast'"},
      {"beyond 2^31", {"crystals", "--baud", "4294967296"}, 2, kEmpty, "", "not '4294967296'"},
      {"an empty range", {"crystals", "--baud", "9600", "--from", "20M", "--to", "1M"}, 2, kEmpty, "",
       "--from 20000000 Hz lies above --to 1000000 Hz"},
      {"a range outside", {"crystals", "--baud", "9600", "--to", "3G"}, 2, kEmpty, "", "unit"},
      {"below 1 Hz", {"crystals", "--baud", "9600", "--from", "0.5"}, 2, kEmpty, "",
       "--from and --to take a frequency from 1 to 2147483648 Hz"},
  };
}

// Only carries the row's type to GoogleTest; the tests on the JSON stand outside it, since they
// need the parsed output rather than a text to look for.
class CliCrystals : public ::testing::TestWithParam<RunCase> {};

// The expected lines include the column spacing, so a change in the widths of the table breaks
// rows here even when the figures stay right.
TEST_P(CliCrystals, RanksAndRefusesAsItShould) { support::ExpectRun(GetParam()); }

// The row's name is what tells a failing request from its neighbours in the test report, so each
// row needs one of its own.
INSTANTIATE_TEST_SUITE_P(Rows, CliCrystals, ::testing::ValuesIn(Cases()), support::NameOf);

// Both rates divide 16 x 115200 = 1843200 Hz, so the exact frequencies are its multiples; 20000000
// / 1843200 is 10.85, which leaves ten in the range.
TEST(CliCrystalsJson, TheTenMultiplesOf18432AndTheRanking) {
  const auto run = RunCli({"crystals", "--baud", "9600", "--baud", "115200", "--to", "20M", "-f", "json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::optional<JsonValue> json = JsonReader::Read(run.out);
  // The stop here matters: reading through an empty optional is undefined, and the checks below
  // all do so.
  ASSERT_TRUE(json.has_value()) << run.out;
  EXPECT_EQ((*json)["formatVersion"].number, 3);
  const std::vector<JsonValue>& exact = (*json)["exact"].array;
  // Fatal, because the lines below index up to exact[2] and must not run on a shorter list.
  ASSERT_EQ(exact.size(), 10U);
  // Whole numbers of this size are held exactly by a double, so plain equality is right.
  for (std::size_t k = 0; k < exact.size(); ++k) EXPECT_EQ(exact[k]["hz"].number, 1843200.0 * static_cast<double>(k + 1));
  EXPECT_TRUE(exact[0]["standard"].boolean);
  EXPECT_FALSE(exact[2]["standard"].boolean);  // 5.5296 MHz is not stocked
  // Null because the range has exact frequencies; the lowest one above is only of use when it has
  // none.
  EXPECT_EQ((*json)["nextExactAbove"].kind, JsonValue::kNull);
  const std::vector<JsonValue>& crystals = (*json)["crystals"].array;
  ASSERT_FALSE(crystals.empty());
  EXPECT_EQ(crystals.front()["hz"].number, 18432000);  // exact, and the highest of the exact ones
  EXPECT_TRUE(crystals.front()["worksForAll"].boolean);
  // The rates keep the order typed, so index 1 is 115200: 18432000 / 1843200 is a count of 10, and
  // the register holds 9.
  EXPECT_EQ(crystals.front()["rates"].array[1]["registerHex"].string, "0x09");
}

// The shared cases: the same ranking and exact frequencies as the core's plan, which the windows
// are held against too.
TEST(CliCrystalsJson, TheSharedCasesGiveTheCoresPlan) {
  for (const support::PlannerCase& c : support::ReadPlannerCases()) {
    SCOPED_TRACE(c.name);
    // The command gets the case's settings as text while the core gets c.request, so the two must
    // describe the same request for the comparison to mean anything.
    std::vector<std::string> args = {"crystals", "-f", "json", "--frame", c.texts[1], "--crystal-ppm", c.texts[2],
                                     "--peer-error", c.texts[3], "--from", c.texts[4], "--to", c.texts[5]};
    for (const double baud : c.request.bauds) {
      args.push_back("--baud");
      // std::to_string of a double would add six decimals; the cast gives plain digits. It also
      // drops a fraction, so the shared cases need whole rates.
      args.push_back(std::to_string(static_cast<long long>(baud)));
    }
    const auto run = RunCli(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::optional<JsonValue> json = JsonReader::Read(run.out);
    ASSERT_TRUE(json.has_value()) << run.out;
    std::vector<double> ranked, exact;
    for (const JsonValue& crystal : (*json)["crystals"].array) ranked.push_back(crystal["hz"].number);
    for (const JsonValue& e : (*json)["exact"].array) exact.push_back(e["hz"].number);
    // An object here stands for the lowest exact frequency above the range; it joins the same list
    // because ExactFrequencies is compared as one list.
    if ((*json)["nextExactAbove"].kind == JsonValue::kObject) exact.push_back((*json)["nextExactAbove"]["hz"].number);
    const CrystalPlan plan = PlanCrystals(c.request);
    // Vectors compare element by element, so the order of the ranking is checked along with its
    // members.
    EXPECT_EQ(ranked, support::RankedCrystals(plan));
    EXPECT_EQ(exact, support::ExactFrequencies(plan));
  }
}

}  // namespace
}  // namespace tolmira
