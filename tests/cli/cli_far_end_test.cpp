// The link commands against a far end by name: a bridge at its own rate, its clock's tolerance, a
// receiver that samples otherwise, and what they refuse. The rates are the core's
// (tests/core/far_end_test).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/cli/run_case.h"
#include "tests/support/json_reader.h"

namespace tolmira {
namespace {

using support::JsonReader;
using support::JsonValue;
using support::kContains;
using support::kEmpty;
using support::RunCase;
using support::RunCli;

// Checks how the link commands treat a far end that is named rather than given as an error: a
// bridge chip with its own choice of rate, that chip's tolerance, and a receiver with another
// sampling. Rows run whole processes and compare their text; one further test reads the table's
// JSON to see the far end in the budget and its rate beside each setting. A bridge that cannot
// make the rate is a failed check with status 3, whereas an unknown name, a value out of range or
// options that exclude each other are refused with status 2.
std::vector<RunCase> Cases() {
  // Kept in one place in the order the program prints them; a bridge added to the program has to
  // be added here at the same position.
  const std::string names = "ft232r, ft232h, cp2102, cp2104, ch340 or pl2303";
  // Our side is chosen so that the far end decides. 20000000 / (16 x 31250) is exactly 40, and
  // 40000000 / (16 x 2500000) exactly 1, so those failures come from the bridge alone. For 9600
  // both ends make 9615.38, which leaves the bridge's 50 ppm, 0.005 %, as the only loss.
  return {
      // 31250 on 20 MHz is exact, but a CP2102 asked for it runs at 38400.
      {"a bridge's own rate decides", {"solve", "brg", "--crystal", "20M", "--baud", "31250", "--peer-chip", "cp2102"}, 0,
       kContains, "frame=8N1\npeer=cp2102 makes 38400.00 bit/s (nominal)\nmargin=-18.30 %\nlink=fails\n", ""},
      {"the table gives the bridge's rate beside ours",
       {"table", "--crystal", "20M", "--baud", "9600", "--divider", "1", "--peer-chip", "ch340", "--peer-ppm", "50"}, 0,
       kContains,
       "link 8N1 against a ch340 at ±50 ppm, crystal ±0 ppm\n"
       "baud  div  count  reg   hex   actual    error    ch340   margin   link  rating\n"
       "9600    1    130  129  0x81  9615.38  +0.16 %  9615.38  +4.57 %  works  good *best\n",
       ""},
      // 8 clocks a bit read less: 20 MHz, divider 8 (+1.73 %) against ±2.3 % works at 16x3.
      {"a receiver of 8 clocks reads less",
       {"solve", "brg", "--crystal", "20M", "--baud", "9600", "--divider", "8", "--peer-error", "2.3", "--peer-sampling", "8x3"},
       0, kContains, "margin=-0.22 %\nlink=fails\n", ""},
      {"a rate the bridge cannot make draws no frame",
       {"frame", "--crystal", "40M", "--baud", "2.5M", "--divider", "1", "--peer-chip", "cp2104"}, 3, kEmpty, "",
       "tolmira-cli: check failed: cp2104 makes no rate for 2500000 bit/s\n"},
      {"the build's check against a bridge",
       {"code", "--crystal", "20M", "--baud", "31250", "--peer-chip", "cp2102", "--min-margin", "1"}, 3, kEmpty, "",
       "tolmira-cli: check failed: 8N1 against a cp2102 at ±0 ppm, crystal ±0 ppm fails by 18.30 % (limit 1 %)\n"},
      {"a bridge or an error, not both",
       {"table", "--crystal", "20M", "--peer-chip", "cp2102", "--peer-error", "1"}, 2, kEmpty, "",
       "tolmira-cli: --peer-chip and --peer-error are alternatives"},
      {"a bridge's tolerance needs the bridge", {"table", "--crystal", "20M", "--peer-ppm", "20"}, 2, kEmpty, "",
       "tolmira-cli: --peer-ppm is the bridge's tolerance: give --peer-chip\n"},
      {"an unknown bridge, the names listed", {"crystals", "--baud", "9600", "--peer-chip", "ft2232"}, 2, kEmpty, "",
       "tolmira-cli: --peer-chip takes " + names + ", not 'ft2232'\n"},
      {"an unknown receiver, the names listed", {"frame", "--crystal", "20M", "--peer-sampling", "8x4"}, 2, kEmpty, "",
       "tolmira-cli: --peer-sampling takes 16x3, 8x3, 16x1 or 8x1, not '8x4'\n"},
      {"a tolerance out of range", {"solve", "brg", "--peer-chip", "ft232r", "--peer-ppm", "200000"}, 2, kEmpty, "",
       "tolmira-cli: --peer-ppm takes a tolerance from 0 to 100000 ppm, not '200000'\n"},
  };
}

// Stateless, since every row brings its whole command line.
class CliFarEnd : public ::testing::TestWithParam<RunCase> {};

// Rows that begin their error text with the program's name and end it with a line feed pin the
// message from end to end.
TEST_P(CliFarEnd, GivesAndRefusesAsItShould) { support::ExpectRun(GetParam()); }

// Cases() has internal linkage here, so it does not clash with functions of the same name in other
// test programs' sources.
INSTANTIATE_TEST_SUITE_P(Rows, CliFarEnd, ::testing::ValuesIn(Cases()), support::NameOf);

// The JSON names the far end in the budget and each setting's rate from it.
TEST(CliFarEndJson, TheBudgetNamesTheFarEndAndEachSettingItsRate) {
  // No --divider is given, so the far end's figures are checked on whatever rows the table offers
  // for the rate.
  const support::ProcessRun run =
      RunCli({"table", "--crystal", "20M", "--baud", "31250", "--peer-chip", "cp2102", "--peer-ppm", "30",
              "--peer-sampling", "16x1", "-f", "json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::optional<JsonValue> read = JsonReader::Read(run.out);
  ASSERT_TRUE(read.has_value()) << run.out;
  EXPECT_EQ((*read)["formatVersion"].number, 3);
  const JsonValue& farEnd = (*read)["farEnd"];
  EXPECT_EQ(farEnd["chip"].string, "cp2102");
  EXPECT_EQ(farEnd["chipPpm"].number, 30);
  EXPECT_EQ(farEnd["sampling"].string, "16x1");
  for (const JsonValue& row : (*read)["rows"].array) {
    // The bridge picks its rate from the 31250 asked for, not from our divider, so it is the same
    // in each row. The 30 ppm stays in the budget: applied here it would give about 38401.15.
    EXPECT_EQ(row["farEndRateHz"].number, 38400);
    EXPECT_TRUE(row["farEndNominal"].boolean);
  }
}

}  // namespace
}  // namespace tolmira
