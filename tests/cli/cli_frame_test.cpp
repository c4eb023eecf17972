// tolmira-cli frame as a process gives it: the bands' margins and samples as text, JSON and SVG,
// -o, the check of --min-margin and what it refuses. The margins worked by hand: 20 MHz at 115200
// is count 11, 113636.36 bit/s, -1.36 %; against the other end at ±3.5 % our sending slow is
// 0.98643 / 1.035 = 95.31 % under Rslow = 144 / 151 = 95.36 %, their sending fast 1.035 / 0.98643
// = 104.92 % over Rfast = 160 / 153 = 104.58 %.
#include <stdlib.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/cli/run_case.h"
#include "tests/support/json_reader.h"

namespace tolmira {
namespace {

namespace fs = std::filesystem;
using support::JsonReader;
using support::JsonValue;
using support::kContains;
using support::kEmpty;
using support::RunCase;
using support::RunCli;

const std::vector<std::string> kFailing = {"frame", "--crystal", "20M", "--baud", "115200", "--peer-error", "3.5"};

std::vector<std::string> With(std::vector<std::string> args, std::initializer_list<std::string> more) {
  args.insert(args.end(), more);
  return args;
}

std::vector<RunCase> Cases() {
  return {
      {"the head and a failing band", kFailing, 0, kContains,
       "frame 8N1 at 20000000 Hz, divider 1, count 11: 113636.36 bit/s, -1.36 % from 115200\n"
       "link 8N1 against ±3.5 % at the other end, crystal ±0 ppm\nmargin=-0.35 %\nlink=fails\n",
       ""},
      {"the sample that fails named", kFailing, 0, kContains,
       "we send, slow: ratio 95.31 %, margin -0.06 %, fails: the stop bit's sample 8 lies 0.06 % early\n", ""},
      // Sample 8 of the stop bit at 0.95307 x (16 x 9 + 7) / 16 = 8.9946 bits: -0.09 sixteenths.
      {"a sample's place in sixteenths, marked outside", kFailing, 0, kContains, "  stop      -0.09*   0.87    1.82\n", ""},
      {"a band that works", kFailing, 0, kContains, "they send, slow: ratio 97.83 %, margin +2.46 %, works\n", ""},
      // 9E1: the parity bit comes before the stop bit.
      {"the parity bit by name", {"frame", "--crystal", "20M", "--baud", "115200", "--frame", "9E1", "--peer-error", "3"},
       0, kContains, "fails: the parity bit's sample 9 lies 0.28 % late\n", ""},
      {"without --baud, the rate the count gives", {"frame", "--crystal", "11.0592M", "--brg", "6"}, 0, kContains,
       "frame 8N1 at 11059200 Hz, divider 1, count 6: 115200.00 bit/s\n", ""},
      {"--min-margin failed", With(kFailing, {"--min-margin", "0"}), 3, kEmpty, "",
       "check failed: 8N1 against ±3.5 % at the other end, crystal ±0 ppm fails by 0.35 % (limit 0 %)"},
      {"--min-margin met", {"frame", "--crystal", "20M", "--baud", "115200", "--peer-error", "3", "--min-margin", "0.1"},
       0, kContains, "link=works\n", ""},
      // A setting with no frame is refused as a value the command cannot use; status 3 is for a
      // check that was asked for.
      {"a count that does not reach the rate", {"frame", "--crystal", "20M", "--divider", "32", "--baud", "115200"}, 2,
       kEmpty, "", "tolmira-cli: no frame to draw at 20000000 Hz, divider 32, 115200 bit/s: the count 0 does not fit "
                   "the register (1 to 256)\n"},
      {"a rate far below the register's", {"frame", "--crystal", "20M", "--baud", "1"}, 2, kEmpty, "",
       "no frame to draw at 20000000 Hz, divider 1, 1 bit/s: the count 1250000 does not fit the register (1 to 256)\n"},
      {"no crystal frequency", {"frame", "--crystal", "0"}, 2, kEmpty, "", "0 Hz is not a crystal frequency\n"},
      {"a negative crystal", {"frame", "--crystal", "-1"}, 2, kEmpty, "", "-1 Hz is not a crystal frequency\n"},
      {"below 1 bit/s", {"frame", "--crystal", "0.0001", "--brg", "1"}, 2, kEmpty, "",
       "tolmira-cli: no frame to draw at 0.0001 Hz, divider 1, count 1: its bit rate lies below 1 bit/s\n"},
      {"1 bit/s is drawn", {"frame", "--crystal", "16", "--brg", "1"}, 0, kContains, "1.00 bit/s", ""},
      {"a divider the count source cannot take", {"frame", "--divider", "2"}, 2, kEmpty, "",
       "divider 2 cannot be set: the count source takes 1, 8 or 32\n"},
      {"csv is not a picture's", With(kFailing, {"-f", "csv"}), 2, kEmpty, "", "text, json or svg"},
      {"a frame that does not read", With(kFailing, {"--frame", "8X1"}), 2, kEmpty, "", "--frame"},
      {"no crystal", {"frame", "--crystal", "", "--baud", "9600"}, 2, kEmpty, "", "--crystal"},
  };
}

class CliFrame : public ::testing::TestWithParam<RunCase> {};

TEST_P(CliFrame, DrawsAndRefusesAsItShould) { support::ExpectRun(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Rows, CliFrame, ::testing::ValuesIn(Cases()), support::NameOf);

TEST(CliFrameJson, TheBandsTheirSamplesAndTheFirstOutside) {
  const auto run = RunCli(With(kFailing, {"-f", "json"}));
  ASSERT_EQ(run.status, 0) << run.err;
  const std::optional<JsonValue> json = JsonReader::Read(run.out);
  ASSERT_TRUE(json.has_value()) << run.out;
  EXPECT_EQ((*json)["count"].number, 11);
  EXPECT_FALSE((*json)["works"].boolean);
  const std::vector<JsonValue>& bands = (*json)["bands"].array;
  ASSERT_EQ(bands.size(), 4U);
  EXPECT_EQ(bands[2]["case"].string, "they send, fast");
  EXPECT_EQ(bands[2]["firstOutside"]["bit"].number, 9);
  EXPECT_EQ(bands[2]["firstOutside"]["sample"].number, 9);
  EXPECT_EQ(bands[3]["firstOutside"].kind, JsonValue::kNull);
  EXPECT_EQ(bands[0]["samples"].array.size(), 30U);  // ten bits, three samples each
  EXPECT_EQ((*json)["bits"].array.back().string, "stop");
}

// The picture to a file: a standalone SVG that parses as XML, with its size, title and the
// bands' texts.
TEST(CliFrameSvg, AFileThatParsesAsXml) {
  std::string pattern = (fs::temp_directory_path() / "tolmira-frame-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const fs::path dir = pattern;
  const fs::path file = dir / "frame.svg";
  const auto run = RunCli(With(kFailing, {"-f", "svg", "-o", file.string()}));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  std::ifstream in(file, std::ios::binary);
  const std::string svg{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_TRUE(svg.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\""));
  EXPECT_NE(svg.find("<title>帧时序：8N1，20000000 Hz，分频 1，计数 11，113636.36 bit/s（-1.36 %）</title>"), std::string::npos);
  // The same heading in view, then the budget and the legend, for a picture pasted elsewhere.
  EXPECT_NE(svg.find(">帧时序：8N1，20000000 Hz，分频 1，计数 11，113636.36 bit/s（-1.36 %）</text>"), std::string::npos);
  EXPECT_NE(svg.find(">链路预算：对端 ±3.5 %，本方晶振 ±0 ppm</text>"), std::string::npos);
  EXPECT_NE(svg.find(">在它的位之外</text>"), std::string::npos);
  EXPECT_NE(svg.find("对方发送，对方偏快：不可行，超出 0.35 %，停止位的第 9 个采样晚 0.35 %"), std::string::npos);
  const auto parsed = support::RunProgram("xmllint", {"--noout", file.string()});
  EXPECT_EQ(parsed.status, 0) << parsed.err;
  fs::remove_all(dir);
}

}  // namespace
}  // namespace tolmira
