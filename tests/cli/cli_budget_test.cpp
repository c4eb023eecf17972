// tolmira-cli's link budget as a process gives it: the margin beside each setting, the ratings
// following it once a tolerance is given, --min-margin's check and the inputs' ranges.
#include <gtest/gtest.h>

#include <vector>

#include "tests/cli/run_case.h"

namespace tolmira {
namespace {

using support::kContains;
using support::kEmpty;
using support::RunCase;

// Runs tolmira-cli as a process, one row of a table at a time, and holds its exit status, standard
// output and error text against the link budget worked out for that row. Cases() builds the rows,
// the value-parameterized suite makes a test of each, and support::ExpectRun does the running and
// comparing. A row ends in status 0 when the command does its work, 3 when a check it asked for
// fails, and 2 when an option's value is refused; with 2 and 3 nothing may reach standard output.
// The rows share no state, so their order does not matter.
std::vector<RunCase> Cases() {
  // Rows without --crystal count on the start value of 20 MHz, and those without --frame on 8N1.
  // The counts follow from that: 20000000 / (16 x 9600) is 130.2, rounded to 130 and written as
  // 130-1; 20000000 / (16 x 115200) is 10.85, rounded to 11 and written as 11-1. A rating of bad
  // is only a warning, so the code is still written with status 0; the same request with
  // --min-margin 0 ends in 3.
  return {
      // 20 MHz, 115200, divider 1 is 0.98643 of the rate: 8N1 against ±1 % leaves 2.19 %, 9E1
      // against ±3 % fails by 0.63 %; the crystal's 100 ppm takes 0.01 % more.
      {"table with a budget: its heading",
       {"table", "--crystal", "20M", "--frame", "8N1", "--crystal-ppm", "100", "--peer-error", "1"},
       0, kContains,
       "link 8N1 against ±1 % at the other end, crystal ±100 ppm\n", ""},
      {"table with a budget: the margin with both tolerances",
       {"table", "--baud", "300", "--crystal-ppm", "100", "--peer-error", "1", "--divider", "32"},
       0, kContains, "+0.16 %  +3.39 %  works  good *best\n", ""},
      {"table with a budget: a margin over 1 % leaves the rating its error's",
       {"table", "--baud", "115200", "--frame", "8n1", "--peer-error", "1%", "--divider", "1"},
       0, kContains, "115200    1     11   10  0x0A  113636.36  -1.36 %  +2.19 %  works  marginal *best\n", ""},
      {"table with a budget: a small margin makes an exact setting marginal",
       {"table", "--crystal", "11059200", "--baud", "115200", "--frame", "9E1", "--peer-error", "3", "--divider", "1"},
       0, kContains, "+0.00 %  +0.69 %  works  marginal *best\n", ""},
      {"table with a budget that no divider meets: the best there is, rated bad",
       {"table", "--baud", "115200", "--frame", "9E1", "--peer-error", "3", "--divider", "1"},
       0, kContains, "-0.63 %  fails  bad *best\n", ""},
      {"solve with a budget",
       {"solve", "brg", "--baud", "115200", "--frame", "9E1", "--peer-error", "3"},
       0, kContains, "frame=9E1\nmargin=-0.63 %\nlink=fails\n", ""},
      {"min-margin met",
       {"code", "--baud", "115200", "--peer-error", "1", "--min-margin", "2"},
       0, kContains, "u0brg = 11-1;", ""},
      {"min-margin missed: nothing written",
       {"code", "--baud", "115200", "--peer-error", "1", "--min-margin", "3"},
       3, kEmpty, "",
       "check failed: 8N1 against ±1 % at the other end, crystal ±0 ppm leaves a margin of 2.19 % (limit 3 %)"},
      {"min-margin: a link that fails",
       {"solve", "brg", "--baud", "115200", "--frame", "9E1", "--peer-error", "3", "--min-margin", "0"},
       3, kEmpty, "", "9E1 against ±3 % at the other end, crystal ±0 ppm fails by 0.63 % (limit 0 %)"},
      {"min-margin on table names the rate",
       {"table", "--baud", "115200", "--baud", "9600", "--peer-error", "2", "--min-margin", "2"},
       3, kEmpty, "", "check failed for 115200 bit/s"},
      {"divider auto follows the budget",
       {"code", "--baud", "9600", "--divider", "auto", "--frame", "9E1", "--peer-error", "3.4"},
       0, kContains, "u0brg = 130-1;", ""},
      {"divider auto: no divider for the budget, the best written all the same",
       {"code", "--baud", "9600", "--divider", "auto", "--frame", "9E1", "--peer-error", "4"},
       0, kContains, "u0brg = 130-1;",
       "divider 1, the best for 9600 bit/s at 20000000 Hz, is rated bad: 9E1 against ±4 % at the other end, crystal ±0 ppm fails by "},
      {"divider auto: a bad pick still fails --min-margin",
       {"code", "--baud", "9600", "--divider", "auto", "--frame", "9E1", "--peer-error", "4", "--min-margin", "0"},
       3, kEmpty, "", "check failed: 9E1 against ±4 % at the other end"},
      {"a frame that is not one", {"table", "--frame", "8X1"}, 2, kEmpty, "",
       "--frame takes the data bits (7, 8 or 9), the parity (N, E or O) and the stop bits (1 or 2), such as 8N1, not '8X1'"},
      {"a negative crystal tolerance", {"solve", "brg", "--crystal-ppm", "-5"}, 2, kEmpty, "",
       "--crystal-ppm takes a tolerance from 0 to 100000 ppm, not '-5'"},
      {"an other end off by half", {"code", "--peer-error", "50"}, 2, kEmpty, "",
       "--peer-error takes a percentage from 0 to 20, not '50'"},
      {"a margin beyond 100 %", {"table", "--min-margin", "101"}, 2, kEmpty, "",
       "--min-margin takes a percentage from 0 to 100, not '101'"},
      // A divider the count source cannot take leaves the chip's count source as it was: no link
      // to speak of, and every check asked for fails naming it.
      {"divider 2 fails --max-error and --min-margin",
       {"code", "--crystal", "20M", "--divider", "2", "--baud", "9600", "--max-error", "1", "--min-margin", "1"},
       3, kEmpty, "", "tolmira-cli: check failed: divider 2 cannot be set: the count source takes 1, 8 or 32 (limit 1 %)\n"},
      {"divider 2 fails --min-margin alone",
       {"code", "--divider", "2", "--baud", "9600", "--min-margin", "0"},
       3, kEmpty, "", "divider 2 cannot be set"},
      {"divider 2 written without a check", {"code", "--divider", "2", "--baud", "9600"}, 0, kContains,
       "   pd1_5 = 0; \r\n\r\n   smd0_u0mr = 1;", ""},
      {"divider 2: solve calls the link failed", {"solve", "brg", "--divider", "2", "--peer-error", "1"}, 0, kContains,
       "margin=-\nlink=fails\n", ""},

  };
}

// Holds nothing of its own: the row from GetParam() is all that a test needs, so there is no
// set-up to keep in step with the table.
class CliBudget : public ::testing::TestWithParam<RunCase> {};

// One body serves passing, failing and refused rows alike, since what sets them apart is data in
// the row. A new case is therefore a new row in Cases(), not a new test.
TEST_P(CliBudget, GivesTheMarginAndChecksIt) { support::ExpectRun(GetParam()); }

// GoogleTest calls Cases() and copies its rows before the first test runs. It takes only letters,
// digits and underscores in a parameter's name and no name twice, while the rows are named in free
// text; NameOf supplies the names, so rows need names that stay distinct.
INSTANTIATE_TEST_SUITE_P(Rows, CliBudget, ::testing::ValuesIn(Cases()), support::NameOf);

}  // namespace
}  // namespace tolmira
