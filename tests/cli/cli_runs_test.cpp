// tolmira-cli run as a process: a table of command lines with the standard output, standard
// error and exit status each must give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/run_case.h"

namespace tolmira {
namespace {

using support::kContains;
using support::kEmpty;
using support::kExact;
using support::RunCase;

// Each row holds a name, the arguments, the exit status, how standard output is compared, its
// text, and text for standard error. Status 1 is output that cannot be written, 2 a command line
// that is refused, 3 a limit missed or a rate no divider reaches; every such row expects empty
// standard output, so a caller never takes half a result. Text on standard error does not by
// itself mean failure: with --divider auto a pick rated bad still gives its code and status 0, and
// becomes status 3 only when --max-error is given and missed.
std::vector<RunCase> Cases() {
  // The line of generated code for 20000000 / (16 x 9600) = 130.208, rounded to 130 and written as
  // 130-1, since the register holds one less than the count. The comment in it is spelled as UTF-8
  // bytes, three for each of its three characters, and the row using it passes no --encoding, so
  // it also fixes the default. The CRLF belongs to the match: generated code keeps that line end
  // on every platform.
  const std::string kU0brg130 = "   u0brg = 130-1; //\xe5\x88\x86\xe9\xa2\x91\xe5\x99\xa8\r\n";  // 分频器
  // Only the start of the synopsis, so that rewording the rest does not break the row for an empty
  // command line. That row expects it on standard error with status 2, whereas help that was asked
  // for goes to standard output with status 0.
  const std::string usage = "usage: tolmira-cli";
  // Numbers follow from baud = crystal / (16 x divider x count). Solving for baud from a count of
  // 1 gives 20000000 / 16 = 1250000, shown with six digits and a three-digit exponent as
  // 1.25e+006; solving for the crystal gives 130 x 16 x 9600 = 19968000. In the 31-byte row, 8
  // digits and 23 blanks fill the limit, so the x is cut off and 72 comes out. A \x escape takes
  // in every hex digit after it, which is why some literals below are split before a digit, as in
  // "\x9b" "2J".
  return {
      // solve: the texts the boxes show afterwards.
      {"solve brg from the start values",
       {"solve", "brg"},
       0, kExact, "crystal=20000000\ndivider=1\nbrg=130.208\nbaud=9600\ncode=\nframe=8N1\nmargin=+4.41 %\nlink=works\n", ""},
      {"solve baud from the start values",
       {"solve", "baud"},
       0, kExact, "crystal=20000000\ndivider=1\nbrg=1\nbaud=1.25e+006\ncode=\nframe=8N1\nmargin=+4.58 %\nlink=works\n", ""},
      {"solve crystal, texts with blanks and a plus sign",
       {"solve", "crystal", "--brg", " 130 ", "--baud", "9600", "--divider", "+1"},
       0, kExact, "crystal=19968000\ndivider=1\nbrg=130\nbaud=9600\ncode=\nframe=8N1\nmargin=+4.58 %\nlink=works\n", ""},
      {"the 31-byte limit as in the box",
       {"solve", "brg", "--crystal", "11059200" + std::string(23, ' ') + "x"},
       0, kContains, "\nbrg=72\n", ""},
      {"a count beyond the single range is the largest single",
       {"solve", "brg", "--crystal", "1e44"},
       0, kContains, "crystal=1e+044\ndivider=1\nbrg=3.40282e+038\n", ""},

      // Units on the command line: the number in front is read as the box reads it.
      {"unit M",
       {"solve", "brg", "--crystal", "11.0592M"},
       0, kContains, "crystal=11059200\ndivider=1\nbrg=72\n", ""},
      {"units MHz and k",
       {"solve", "brg", "--crystal", "20MHz", "--baud", "115.2k"},
       0, kContains, "brg=10.8506\nbaud=115200\n", ""},
      {"unit kHz after a blank",
       {"solve", "baud", "--crystal", "32.768 kHz", "--brg", "1"},
       0, kContains, "crystal=32768\ndivider=1\nbrg=1\nbaud=2048\n", ""},
      {"units in either case",
       {"solve", "brg", "--crystal", "20m", "--baud", "9.6K"},
       0, kContains, "crystal=20000000\n", ""},
      {"Hz alone", {"solve", "brg", "--crystal", "11059200Hz"}, 0, kContains, "brg=72\n", ""},
      {"a unit after an exponent",
       {"solve", "brg", "--crystal", "2e7M"},
       2, kEmpty, "", "a unit cannot follow an exponent"},
      {"a unit alone is rejected as the box would",
       {"solve", "brg", "--crystal", "MHz"},
       2, kEmpty, "", "tolmira-cli: --crystal: 请键入一个数。\n"},

      // GNU conventions.
      {"--opt=value",
       {"solve", "brg", "--crystal=11059200", "--baud=9600"},
       0, kContains, "brg=72\n", ""},
      {"-- ends the options",
       {"solve", "--crystal", "11059200", "--", "brg"},
       0, kContains, "brg=72\n", ""},
      {"a negative number is a value",
       {"solve", "baud", "--brg", "-130"},
       0, kContains, "baud=-9615.38\n", ""},
      {"-V", {"-V"}, 0, kExact, std::string("tolmira-cli ") + TOLMIRA_VERSION + "\n", ""},
      {"--version",
       {"--version"},
       0, kExact, std::string("tolmira-cli ") + TOLMIRA_VERSION + "\n", ""},
      {"--help shows the exit statuses",
       {"--help"},
       0, kContains, "Exit status: 0 done, 1 the output", ""},
      {"COMMAND --help", {"table", "--help"}, 0, kContains, "usage: tolmira-cli table", ""},
      {"help COMMAND", {"help", "code"}, 0, kContains, "--max-error PERCENT", ""},

      // code.
      {"code --baud solves the count as U0BRG does",
       {"code", "--crystal", "20M", "--baud", "9600"},
       0, kContains, kU0brg130, ""},
      {"code --divider auto: 1 at 9600",
       {"code", "--crystal", "20M", "--baud", "9600", "--divider", "auto"},
       0, kContains, "   clk0_u0c0 = 0; clk1_u0c0 = 0; //", ""},
      {"code --divider auto: 32 at 300",
       {"code", "--crystal", "20M", "--baud", "300", "--divider", "auto"},
       0, kContains, "   clk0_u0c0 = 0; clk1_u0c0 = 1; //", ""},
      {"code --divider auto: the best there is, said to be bad",
       {"code", "--crystal", "20M", "--baud", "1M", "--divider", "auto"},
       0, kContains, "u0brg = 1-1;",
       "tolmira-cli: divider 1, the best for 1000000 bit/s at 20000000 Hz, is rated bad: +25.00 % from the bit rate\n"},
      // As a manufacturer's published table sets 28800 at 8 MHz: f1, n = 16, +2.12 %.
      {"code --divider auto: 28800 at 8 MHz",
       {"code", "--crystal", "8M", "--baud", "28800", "--divider", "auto"},
       0, kContains, "u0brg = 17-1;", "is rated bad: +2.12 % from the bit rate"},
      {"code --divider auto: a bad pick still fails --max-error",
       {"code", "--crystal", "8M", "--baud", "28800", "--divider", "auto", "--max-error", "2"},
       3, kEmpty, "", "+2.12 % from 28800 (limit 2 %)"},
      {"code --divider auto where no divider reaches the rate",
       {"code", "--crystal", "32768", "--baud", "9600", "--divider", "auto"},
       3, kEmpty, "", "no divider reaches 9600 bit/s at 32768 Hz"},
      {"code --encoding GBK",
       {"code", "--encoding", "GBK"},
       0, kContains, "//\xBE\xA7\xD5\xF1\xC6\xB5\xC2\xCA\xA3\xBA" "20000000Hz", ""},
      {"code --encoding UTF-8",
       {"code", "--encoding", "UTF-8"},
       0, kContains, "//晶振频率：20000000Hz    \r\n", ""},
      {"code -o - is standard output",
       {"code", "-o", "-"},
       0, kContains, "void initUart(void)\r\n", ""},

      // --max-error: the bit rate the register value really gives.
      {"max-error met",
       {"code", "--crystal", "11.0592M", "--baud", "115200", "--max-error", "0.5"},
       0, kContains, "   u0brg = 6-1;", ""},
      {"max-error missed: nothing written",
       {"code", "--crystal", "20M", "--baud", "115200", "--max-error", "1"},
       3, kEmpty, "", "gives 113636.36 bit/s, -1.36 % from 115200"},
      {"max-error: a count beyond the register",
       {"code", "--brg", "300", "--max-error", "5"},
       3, kEmpty, "", "does not fit the register"},
      {"max-error on solve, missed",
       {"solve", "brg", "--max-error", "0.1%"},
       3, kEmpty, "", "+0.16 %"},
      {"max-error on solve, met",
       {"solve", "brg", "--max-error", "0.2"},
       0, kContains, "brg=130.208\n", ""},
      {"max-error on table names the rate",
       {"table", "--baud", "9600", "--baud", "115200", "--max-error", "1"},
       3, kEmpty, "", "check failed for 115200 bit/s"},

      // table: every value labelled for what it is.
      {"table: a fraction of a bit rate",
       {"table", "--baud", "0.5"},
       0, kContains, " 0.5    1      -    -    -  too slow", ""},
      // What the user typed comes back quoted, with nothing in it that acts on a terminal.
      {"a title escape in a rejected frame", {"frame", "--frame", "\x1b]0;TITLE\a"}, 2, kEmpty, "",
       "such as 8N1, not '\\033]0;TITLE\\a'\n"},
      {"bytes that are not UTF-8 in an unknown command", {"\xff\xfe"}, 2, kEmpty, "",
       "unknown command '\\377\\376'\n"},
      {"a C1 control in an unexpected argument", {"code", "x\xc2\x9b" "2J"}, 2, kEmpty, "",
       "unexpected argument 'x\\302\\2332J'\n"},
      {"a line end in a unit's number", {"code", "--crystal", "1e3\nk"}, 2, kEmpty, "",
       "a unit cannot follow an exponent: '1e3\\nk'\n"},
      {"Chinese stays as typed", {"code", "--encoding", "国标"}, 2, kEmpty, "", "not '国标'\n"},
      {"an escape in the output's name", {"code", "-o", "/nonexistent/\x1b[2Jx.c"}, 1, kEmpty, "",
       "cannot write /nonexistent/\\033[2Jx.c: "},
      // A table's rates are bounded, as the planner's are.
      {"table: too many rates", []() {
         // A loop cannot stand in a braced list, so a lambda called on the spot builds the
         // arguments while the row keeps its place in the table. It has to name its return type
         // through args: the row needs a vector of strings, command name first.
         std::vector<std::string> args = {"table"};
         // i runs from 0 to 100, which makes 101 rates, 300 to 400, one more than the table takes.
         // They all differ, so the refusal does not depend on whether repeated rates are counted
         // once or twice. Each turn adds the option and its value as two arguments.
         for (int i = 0; i < 101; ++i) args.insert(args.end(), {"--baud", std::to_string(300 + i)});
         // The refusal names both the limit and the number given, so changing the bound of the
         // loop means changing the 101 in the expected text as well.
         return args;
       }(), 2, kEmpty, "", "tolmira-cli: table takes at most 100 rates, not 101\n"},
      {"table: a hundred rates", []() {
         // The same limit from its other side, with --crystals to make the table as large as it
         // gets: 13 crystals, 100 rates and 3 dividers are 3900 rows. CSV is chosen because its
         // fields have no padding, so the start of a row can be matched as plain text.
         std::vector<std::string> args = {"table", "--crystals", "-f", "csv"};
         // Exactly 100 rates, 300 to 399. Together with the row above this pins the limit: one
         // rate fewer is listed, one more is refused.
         for (int i = 0; i < 100; ++i) args.insert(args.end(), {"--baud", std::to_string(300 + i)});
         // The expected text is the start of a row: 24 MHz, the last rate given and the largest
         // divider. It appears only if the rates were listed through to the end, so a table cut
         // short at the limit would fail here even with status 0. Changing the loop's start or
         // bound moves the 399.
         return args;
       }(), 0, kContains, "24000000,399,32,", ""},
      // A rate or crystal no table can list is refused, not listed as rows that say so.
      {"table: zero is not a bit rate",
       {"table", "--baud", "0"},
       2, kEmpty, "", "tolmira-cli: --baud takes a bit rate above 0, not 0\n"},
      {"table: negative is not a bit rate",
       {"table", "--baud", "9600", "--baud", "-9600"},
       2, kEmpty, "", "tolmira-cli: --baud takes a bit rate above 0, not -9600\n"},
      {"table --crystals: zero is not a bit rate",
       {"table", "--crystals", "--baud", "0"},
       2, kEmpty, "", "--baud takes a bit rate above 0"},
      {"table: an infinite crystal",
       {"table", "--crystal", "1e400", "--baud", "9600"},
       2, kEmpty, "", "tolmira-cli: --crystal takes a frequency above 0 Hz, not 1.#INF\n"},
      {"table: not a frequency",
       {"table", "--crystal", "-20M", "--baud", "9600"},
       2, kEmpty, "", "tolmira-cli: --crystal takes a frequency above 0 Hz, not -20000000\n"},
      {"table: a huge crystal in the boxes' format",
       {"table", "--crystal", "1e300", "--baud", "9600"},
       0, kContains, "crystal 1e+300 Hz\n", ""},
      {"table: a rate no divider reaches said so",
       {"table", "--crystal", "32768", "--baud", "9600"},
       0, kContains, "too fast      -       -  fails  bad\n  no usable divider\n", ""},
      {"table: the best of a rate that only a bad setting reaches",
       {"table", "--baud", "1000000"},
       0, kContains, "+25.00 %  -20.42 %  fails  bad *best\n", ""},
      {"table: the best usable divider",
       {"table", "--baud", "9600"},
       0, kContains, "9600    1    130  129  0x81  9615.38  +0.16 %  +4.41 %  works  good *best\n", ""},
      {"table: half up as the boxes show it",
       {"table", "--baud", "9600", "--divider", "8"},
       0, kContains, "9765.63", ""},
      {"table --crystals: one that gives no error",
       {"table", "--crystals", "--baud", "115.2k", "--divider", "1"},
       0, kContains, "7372800  115200    1      4    3  0x03  115200.00  +0.00 %  +4.58 %  works  good *best", ""},

      // Usage errors: status 2, the reason and the synopsis on standard error, nothing on standard
      // output.
      {"no command", {}, 2, kEmpty, "", usage},
      {"unknown command", {"frobnicate"}, 2, kEmpty, "", "unknown command 'frobnicate'"},
      {"unknown option",
       {"solve", "brg", "--speed", "9600"},
       2, kEmpty, "", "unknown option '--speed' for solve"},
      {"option of another command",
       {"table", "--brg", "8"},
       2, kEmpty, "", "unknown option '--brg'"},
      {"missing value", {"solve", "brg", "--baud"}, 2, kEmpty, "", "option '--baud' needs a value"},
      {"an option is not a value",
       {"solve", "brg", "--crystal", "--divider", "8"},
       2, kEmpty, "", "needs a value, not the option '--divider'"},
      {"a short option is not a value",
       {"table", "--crystal", "-f", "csv"},
       2, kEmpty, "", "not the option '-f'"},
      {"missing solve target", {"solve"}, 2, kEmpty, "", "solve needs crystal, baud or brg"},
      {"bad solve target", {"solve", "count"}, 2, kEmpty, "", "not 'count'"},
      {"an argument too many", {"code", "uart.c"}, 2, kEmpty, "", "unexpected argument 'uart.c'"},
      {"bad encoding",
       {"code", "--encoding", "latin1"},
       2, kEmpty, "", "--encoding takes utf8 or gbk"},
      {"bad table format",
       {"table", "-f", "xml"},
       2, kEmpty, "", "--format takes text, csv or json"},
      {"no CSV for solve",
       {"solve", "brg", "--format=csv"},
       2, kEmpty, "", "--format takes text or json"},
      {"arguments after --help",
       {"--help", "solve"},
       2, kEmpty, "", "--help takes no other arguments"},
      {"a command's --help with more",
       {"solve", "brg", "--help"},
       2, kEmpty, "", "--help takes no other arguments"},
      {"arguments after --version",
       {"--version", "x"},
       2, kEmpty, "", "--version takes no other arguments"},
      {"--brg and --baud for code",
       {"code", "--brg", "130", "--baud", "9600"},
       2, kEmpty, "", "alternatives"},
      {"--divider auto needs --baud",
       {"code", "--divider", "auto"},
       2, kEmpty, "", "needs the bit rate"},
      {"a table divider the chip lacks",
       {"table", "--divider", "1,16"},
       2, kEmpty, "", "--divider takes a list of 1, 8 and 32"},
      {"a negative max-error",
       {"table", "--max-error", "-1"},
       2, kEmpty, "", "--max-error takes a percentage"},
      {"a flag with a value", {"table", "--crystals=yes"}, 2, kEmpty, "", "takes no value"},
      {"--crystals with --crystal",
       {"table", "--crystals", "--crystal", "20M"},
       2, kEmpty, "", "leave out --crystal"},

      // A text the box rejects: the window's message with the option's name.
      {"letters in the bit rate",
       {"solve", "brg", "--baud", "abc"},
       2, kEmpty, "", "tolmira-cli: --baud: 请键入一个数。\n"},
      {"a fraction in the divider",
       {"code", "--divider", "1.5"},
       2, kEmpty, "", "tolmira-cli: --divider: 请键入一个整数。\n"},
      {"an empty crystal in the table",
       {"table", "--crystal", ""},
       2, kEmpty, "", "tolmira-cli: --crystal: 请键入一个数。\n"},
      {"full-width digits",
       {"solve", "crystal", "--brg", "１３０"},
       2, kEmpty, "", "tolmira-cli: --brg: 请键入一个数。\n"},
  };
}

// An empty fixture: the rows share no set-up and no state, so they can run in any order or singly.
// It exists to give the suite its name and GetParam its type.
class CliRuns : public ::testing::TestWithParam<support::RunCase> {};

// The single body for every row; a new command line is covered by adding a row to Cases, not a
// test. The comparison lives in ExpectRun, which the suites for frame and peer use too, so a
// change there reaches them all.
TEST_P(CliRuns, GiveTheirOutputAndStatus) { support::ExpectRun(GetParam()); }

// Cases is called when GoogleTest registers the tests, before any of them runs, and each row
// becomes a test of its own under Rows/CliRuns. GoogleTest wants the names within a suite to be
// unique and made of letters, digits and underscores, while the rows are named in free text such
// as "--opt=value"; a new row therefore needs a name that stays distinct after NameOf.
INSTANTIATE_TEST_SUITE_P(Rows, CliRuns, ::testing::ValuesIn(Cases()), support::NameOf);

}  // namespace
}  // namespace tolmira
