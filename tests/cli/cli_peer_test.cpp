// tolmira-cli peer as a process gives it: the rate a bridge makes for a requested one, nominal
// where its table gives it, and what it refuses. The rates are the core's (tests/core/far_end_test).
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

// Each row holds a name, the arguments, the exit status, how standard output is compared, its
// text, and text for standard error. Status 3 is for a well-formed request the chip has no rate
// for, 2 for a command line that is refused; both leave standard output empty.
std::vector<RunCase> Cases() {
  return {
      {"a rate from a divisor", {"peer", "--chip", "ft232r", "--baud", "115200"}, 0, support::kExact,
       "peer ft232r (FT232R, FT230X, FT231X) asked for 115200 bit/s\nrate=115384.62 bit/s\nerror=+0.16 %\n", ""},
      {"a rate from the chip's table", {"peer", "--chip", "cp2102", "--baud", "31250"}, 0, kContains,
       "rate=38400.00 bit/s (nominal: the chip's table gives it as it stands)\nerror=+22.88 %\n", ""},
      {"a rate with a unit", {"peer", "--chip", "ch340", "--baud", "9.6k"}, 0, kContains,
       "rate=9615.38 bit/s\nerror=+0.16 %\n", ""},
      {"a rate the chip cannot make", {"peer", "--chip", "cp2102", "--baud", "2M"}, 3, kEmpty, "",
       "tolmira-cli: check failed: cp2102 makes no rate for 2000000 bit/s\n"},
      {"an unknown chip, the names listed", {"peer", "--chip", "FT232", "--baud", "9600"}, 2, kEmpty, "",
       "tolmira-cli: --chip takes ft232r, ft232h, cp2102, cp2104, ch340 or pl2303, not 'FT232'\n"},
      {"a rate that is not whole", {"peer", "--chip", "pl2303", "--baud", "9600.5"}, 2, kEmpty, "",
       "--baud takes a whole bit rate from 1 to 2147483648, not '9600.5'"},
      {"no chip", {"peer", "--baud", "9600"}, 2, kEmpty, "", "tolmira-cli: peer needs --chip and --baud\n"},
      {"no rate", {"peer", "--chip", "ch340"}, 2, kEmpty, "", "tolmira-cli: peer needs --chip and --baud\n"},
      {"no link options", {"peer", "--chip", "ch340", "--baud", "9600", "--frame", "8E1"}, 2, kEmpty, "", "--frame"},
  };
}

// Adds nothing to the base; it ties the suite's name to the row type that GetParam returns.
class CliPeer : public ::testing::TestWithParam<RunCase> {};

TEST_P(CliPeer, GivesAndRefusesAsItShould) { support::ExpectRun(GetParam()); }

// Makes one test of each row, so a failing row is reported by itself and the others still run.
INSTANTIATE_TEST_SUITE_P(Rows, CliPeer, ::testing::ValuesIn(Cases()), support::NameOf);

// A suite name of its own is needed: GoogleTest does not let TEST and TEST_P share one, as their
// fixture classes differ.
TEST(CliPeerJson, RateErrorAndNominal) {
  const support::ProcessRun run = RunCli({"peer", "--chip", "cp2102", "--baud", "31250", "-f", "json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::optional<JsonValue> read = JsonReader::Read(run.out);
  ASSERT_TRUE(read.has_value()) << run.out;
  EXPECT_EQ((*read)["chip"].string, "cp2102");
  EXPECT_EQ((*read)["requestedHz"].number, 31250);
  EXPECT_EQ((*read)["rateHz"].number, 38400);
  // (38400 - 31250) / 31250 is 22.88 % exactly, so the tolerance only has to cover floating-point
  // rounding. The error is taken from the requested rate, not from the one made.
  EXPECT_NEAR((*read)["errorPercent"].number, 22.88, 1e-9);
  EXPECT_TRUE((*read)["nominal"].boolean);
}

}  // namespace
}  // namespace tolmira
