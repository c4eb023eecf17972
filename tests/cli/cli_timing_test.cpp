// tolmira-cli timing as a process gives it: a character's time, the Modbus RTU silences and the
// LIN break from the real bit rate, the break setting for --break, and what it refuses. Worked by
// hand: 20 MHz, divider 1, count 130 is a bit of 16 x 130 / 20 = 104 µs (9615.38 bit/s); count 11
// one of 8.8 µs (113636.36 bit/s, above 19200: the silences fixed). A break of 88 µs at 20 MHz
// as 8N1: the nine low bits need 9 x 0.8 x count >= 88, count 13 (93.6 µs, the stop bit 10.4 µs).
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

std::vector<RunCase> Cases() {
  return {
      {"counted silences below 19200, from the count", {"timing", "--crystal", "20M", "--brg", "130", "--frame", "8E1"}, 0,
       support::kExact,
       "timing 8E1 at 20000000 Hz, divider 1, count 130: 9615.38 bit/s\ncharacter=1144.00 µs (11 bits)\n"
       "modbus t1.5=1716.00 µs, t3.5=4004.00 µs\nlin break=1352.00 µs (13 bits)\n",
       ""},
      // The real rate, not the wanted one: 115200 wanted is count 11, 113636.36 bit/s.
      {"fixed silences above 19200, from the real rate", {"timing", "--crystal", "20M", "--baud", "115200", "--frame", "8N2"},
       0, kContains,
       "count 11: 113636.36 bit/s\ncharacter=96.80 µs (11 bits)\nmodbus t1.5=750.00 µs, t3.5=1750.00 µs (fixed above "
       "19200 bit/s)\nlin break=114.40 µs (13 bits)\n",
       ""},
      // 19200 exactly is counted, not fixed: 18.432 MHz, divider 1, count 60 is 19200 bit/s.
      {"19200 itself counted", {"timing", "--crystal", "18.432M", "--brg", "60", "--frame", "8O1"}, 0, kContains,
       "modbus t1.5=859.38 µs, t3.5=2005.21 µs\n", ""},
      {"a frame RTU does not allow, noted", {"timing", "--crystal", "20M", "--brg", "130", "--frame", "8E2"}, 0, kContains,
       "modbus note: Modbus RTU takes 11-bit characters (8E1, 8O1 or 8N2), not 8E2\n", ""},
      {"a break for DMX512", {"timing", "--crystal", "20M", "--baud", "250000", "--break", "88"}, 0, kContains,
       "break: divider 1, count 13, 96153.85 bit/s, low 93.60 µs, mark 10.40 µs\n", ""},
      // A break of exactly 9 x 0.8 x 12 = 86.4 µs, as typed, is held by count 12.
      {"a break met exactly", {"timing", "--crystal", "20M", "--brg", "5", "--break", "86.4"}, 0, kContains,
       "break: divider 1, count 12,", ""},
      {"a break no setting reaches", {"timing", "--crystal", "20M", "--brg", "5", "--break", "1000000"}, 3, kEmpty, "",
       "check failed: no divider and count at 20000000 Hz hold the line low 1000000 µs"},
      {"a break of 0", {"timing", "--crystal", "20M", "--brg", "5", "--break", "0"}, 2, kEmpty, "",
       "--break takes microseconds above 0, up to 1000000, with at most 6 decimals, not '0'"},
      {"a negative break", {"timing", "--crystal", "20M", "--brg", "5", "--break", "-88"}, 2, kEmpty, "", "--break takes"},
      {"a break of more than a second", {"timing", "--crystal", "20M", "--brg", "5", "--break", "1000000.5"}, 2, kEmpty, "",
       "--break takes"},
      {"a count that does not fit", {"timing", "--crystal", "20M", "--brg", "300"}, 2, kEmpty, "",
       "no timing at 20000000 Hz, divider 1, count 300: the count 300 does not fit the register (1 to 256)"},
      {"a rate no count reaches", {"timing", "--crystal", "20M", "--divider", "32", "--baud", "115200"}, 2, kEmpty, "",
       "no timing at 20000000 Hz, divider 32, 115200 bit/s"},
      {"no budget options", {"timing", "--crystal", "20M", "--peer-error", "1"}, 2, kEmpty, "", "--peer-error"},
  };
}

class CliTiming : public ::testing::TestWithParam<RunCase> {};

TEST_P(CliTiming, GivesAndRefusesAsItShould) { support::ExpectRun(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Rows, CliTiming, ::testing::ValuesIn(Cases()), support::NameOf);

TEST(CliTimingJson, EveryKeyAndTheBreak) {
  const support::ProcessRun run =
      RunCli({"timing", "--crystal", "20M", "--brg", "130", "--frame", "8E1", "--break", "88", "-f", "json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::optional<JsonValue> read = JsonReader::Read(run.out);
  ASSERT_TRUE(read.has_value()) << run.out;
  const JsonValue& json = *read;
  EXPECT_EQ(json["rateHz"].number, 20e6 / 2080);
  EXPECT_EQ(json["characterBits"].number, 11);
  EXPECT_EQ(json["characterMicroseconds"].number, 1144);
  EXPECT_EQ(json["modbusT15Microseconds"].number, 1716);
  EXPECT_EQ(json["modbusT35Microseconds"].number, 4004);
  EXPECT_FALSE(json["modbusFixed"].boolean);
  EXPECT_EQ(json["modbusNote"].kind, JsonValue::kNull);
  EXPECT_EQ(json["linBreakMicroseconds"].number, 1352);
  const JsonValue& brk = json["break"];
  EXPECT_EQ(brk["clockDivider"].number, 1);
  // 8E1's start and data bits: 9 x 0.8 x count >= 88 at count 13 (the parity bit is not counted).
  EXPECT_EQ(brk["count"].number, 13);
  EXPECT_NEAR(brk["lowMicroseconds"].number, 93.6, 1e-9);
  EXPECT_NEAR(brk["markMicroseconds"].number, 10.4, 1e-9);
}

}  // namespace
}  // namespace tolmira
