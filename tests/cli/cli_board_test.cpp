// A board's record from the command line: board writes the options as typed, and check takes
// every rate of one through code's checks, passing, failing by rate, or refusing a file that is
// no record with where and what was expected. Each test's files in a folder of its own.
#include <stdlib.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/board_file.h"
#include "core/memory_host.h"
#include "core/window_session.h"
#include "tests/support/process.h"

namespace tolmira {
namespace {

namespace fs = std::filesystem;
using support::RunCli;

class CliBoard : public ::testing::Test {
 protected:
  CliBoard() {
    std::string pattern = (fs::temp_directory_path() / "tolmira-board-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a folder from " << pattern;
    dir_ = pattern;
  }
  ~CliBoard() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  std::string Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
    return Path(name);
  }
  std::string Read(const std::string& name) const {
    std::ifstream file(Path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  fs::path dir_;
};

// Every text as typed, the far end's unread member as a new board has it; -o writes the same.
TEST_F(CliBoard, BoardWritesTheTextsAsTyped) {
  const std::vector<std::string> args = {"board", "--crystal", "18.432M", "--divider", "auto", "--baud", "115.2k",
                                         "--baud", "9600", "--frame", "8e1", "--crystal-ppm", "100",
                                         "--peer-chip", "cp2102", "--peer-ppm", "20", "--min-margin", "0.5"};
  const support::ProcessRun run = RunCli(args);
  ASSERT_EQ(run.status, 0) << run.err;
  BoardTexts expected;
  expected.crystal = "18.432M";
  expected.divider = "auto";
  expected.rates = {"115.2k", "9600"};
  expected.frame = "8e1";
  expected.crystalPpm = "100";
  expected.peerChip = "cp2102";
  expected.peerPpm = "20";
  expected.minMargin = "0.5";
  EXPECT_EQ(run.out, WriteBoard(expected));
  std::vector<std::string> toFile = args;
  toFile.insert(toFile.end(), {"-o", Path("board.json")});
  EXPECT_EQ(RunCli(toFile).status, 0);
  EXPECT_EQ(Read("board.json"), run.out);

  const struct {
    std::vector<std::string> args;
    const char* err;
  } refused[] = {
      {{"board", "--crystal", "20M"}, "board needs --baud once for each rate the board uses, 1 to 8 of them"},
      {{"board", "--baud", "1", "--baud", "2", "--baud", "3", "--baud", "4", "--baud", "5", "--baud", "6", "--baud", "7",
        "--baud", "8", "--baud", "9"},
       "1 to 8 of them"},
      {{"board", "--baud", "9600", "--frame", "8X1"}, "--frame takes the data bits"},
      {{"board", "--baud", "9600", "--peer-chip", "cp2102", "--peer-error", "1"}, "--peer-chip and --peer-error are alternatives"},
  };
  for (const auto& c : refused) {
    std::vector<std::string> withFile = c.args;
    withFile.insert(withFile.end(), {"-o", Path("refused.json")});
    const support::ProcessRun no = RunCli(withFile);
    EXPECT_EQ(no.status, 2) << c.err;
    EXPECT_NE(no.err.find(c.err), std::string::npos) << no.err;
    EXPECT_FALSE(fs::exists(Path("refused.json"))) << c.err;
  }
}

// A record whose every rate works passes; one whose rates fail names each of them and why.
TEST_F(CliBoard, CheckPassesOrNamesEachRateThatFails) {
  ASSERT_EQ(RunCli({"board", "--crystal", "18.432M", "--baud", "115200", "--baud", "9600", "--crystal-ppm", "100",
                    "--peer-error", "1.5", "-o", Path("good.json")})
                .status,
            0);
  const support::ProcessRun good = RunCli({"check", "--board", Path("good.json")});
  EXPECT_EQ(good.status, 0) << good.err;
  EXPECT_EQ(good.out, "every rate of " + Path("good.json") + " works: 115200, 9600\n");

  // 20 MHz: 115200 is 1.36 % slow, 57600 as well, 9600 is fine.
  ASSERT_EQ(RunCli({"board", "--crystal", "20M", "--divider", "1", "--baud", "115200", "--baud", "9600", "--baud", "57600",
                    "--peer-error", "4", "-o", Path("bad.json")})
                .status,
            0);
  const support::ProcessRun bad = RunCli({"check", "--board", Path("bad.json")});
  EXPECT_EQ(bad.status, 3);
  EXPECT_EQ(bad.out, "");
  EXPECT_NE(bad.err.find("tolmira-cli: check failed: 115200: 8N1 against ±4 % at the other end"), std::string::npos) << bad.err;
  EXPECT_NE(bad.err.find("tolmira-cli: check failed: 57600: "), std::string::npos) << bad.err;
  EXPECT_EQ(bad.err.find("9600:"), std::string::npos) << bad.err;

  // The self-check the record asks for must build too: 2 % against 115200's -1.36 % does, 1 % not.
  Write("tolerance.json", R"({"formatVersion": 1, "crystal": "20M", "divider": "1", "rates": ["115200"], "selfCheck": "1"})");
  const support::ProcessRun tolerance = RunCli({"check", "--board", Path("tolerance.json")});
  EXPECT_EQ(tolerance.status, 3);
  EXPECT_NE(tolerance.err.find("115200: the self-checking code would stop its build"), std::string::npos) << tolerance.err;
}

// What is no record is refused with status 2 and where it went wrong, and never hangs.
TEST_F(CliBoard, CheckRefusesWhatIsNoRecord) {
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
  fs::create_directory(Path("folder"));
  const struct {
    std::string path;
    std::string err;
  } refused[] = {
      {Write("text.json", "crystal = 20M\n"), "text.json: the file: expected a JSON document"},
      {Write("newer.json", R"({"formatVersion": 2, "rates": ["9600"]})"), "formatVersion: expected at most 1, not 2"},
      {Write("kind.json", R"({"formatVersion": 1, "rates": [9600]})"), "rates[0]: expected a text, in double quotes"},
      {Write("unread.json", R"({"formatVersion": 1, "rates": ["9600"], "crystalPpm": "-1"})"), "rates[0] 9600: crystalPpm takes a tolerance from 0 to 100000 ppm, not '-1'"},
      {Write("large.json", std::string(70000, ' ')), "larger than 65536 bytes"},
      {Path("missing.json"), "cannot read " + Path("missing.json") + ": No such file or directory"},
      {Path("fifo"), "not a plain file"},
      {Path("folder"), "not a plain file"},
  };
  for (const auto& c : refused) {
    const support::ProcessRun run = RunCli({"check", "--board", c.path});
    EXPECT_EQ(run.status, 2) << c.path;
    EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
  }
  EXPECT_EQ(RunCli({"check"}).status, 2);
}

// --board on the other commands: the record's settings as if typed first, the options typed
// over them; a far end typed replaces the record's, a --baud typed its rates.
TEST_F(CliBoard, EveryCommandTakesTheRecordAndTheOptionsOverIt) {
  ASSERT_EQ(RunCli({"board", "--crystal", "18.432M", "--divider", "auto", "--baud", "115200", "--baud", "9600", "--frame",
                    "8E1", "--crystal-ppm", "100", "--peer-error", "1.5", "--min-margin", "0.5", "-o", Path("board.json")})
                .status,
            0);
  const std::string board = Path("board.json");
  const struct {
    std::vector<std::string> withRecord;
    std::vector<std::string> typed;
  } cases[] = {
      {{"code", "--board", board},
       {"code", "--crystal", "18.432M", "--divider", "auto", "--baud", "115200", "--frame", "8E1", "--crystal-ppm", "100",
        "--peer-error", "1.5", "--min-margin", "0.5", "--self-check", "link"}},
      {{"code", "--board", board, "--crystal", "11.0592M", "--self-check", "2"},
       {"code", "--crystal", "11.0592M", "--divider", "auto", "--baud", "115200", "--frame", "8E1", "--crystal-ppm", "100",
        "--peer-error", "1.5", "--min-margin", "0.5", "--self-check", "2"}},
      {{"frame", "--board", board, "--peer-chip", "ch340"},
       {"frame", "--crystal", "18.432M", "--baud", "115200", "--frame", "8E1", "--crystal-ppm", "100", "--peer-chip", "ch340",
        "--min-margin", "0.5"}},
      {{"table", "--board", board, "-f", "csv"},
       {"table", "--crystal", "18.432M", "--baud", "115200", "--baud", "9600", "--frame", "8E1", "--crystal-ppm", "100",
        "--peer-error", "1.5", "--min-margin", "0.5", "-f", "csv"}},
      {{"table", "--board", board, "--baud", "57600"},
       {"table", "--crystal", "18.432M", "--baud", "57600", "--frame", "8E1", "--crystal-ppm", "100", "--peer-error", "1.5",
        "--min-margin", "0.5"}},
      {{"crystals", "--board", board},
       {"crystals", "--baud", "115200", "--baud", "9600", "--frame", "8E1", "--crystal-ppm", "100", "--peer-error", "1.5",
        "--min-margin", "0.5"}},
  };
  for (const auto& c : cases) {
    const support::ProcessRun withRecord = RunCli(c.withRecord);
    const support::ProcessRun typed = RunCli(c.typed);
    EXPECT_EQ(withRecord.status, typed.status) << c.withRecord[0] << ": " << withRecord.err;
    EXPECT_EQ(withRecord.out, typed.out) << c.withRecord[0];
    EXPECT_EQ(withRecord.err, typed.err) << c.withRecord[0];
  }
  Write("newer.json", R"({"formatVersion": 2, "rates": ["9600"]})");
  const support::ProcessRun newer = RunCli({"code", "--board", Path("newer.json")});
  EXPECT_EQ(newer.status, 2);
  EXPECT_NE(newer.err.find("formatVersion: expected at most 1, not 2"), std::string::npos) << newer.err;
}

// The review sheet: well-formed, nothing it fetches or runs, and for each rate the figures the
// table gives for the setting code writes, its picture inline and the code itself.
TEST_F(CliBoard, TheReviewSheetHoldsEachRatesFigures) {
  ASSERT_EQ(RunCli({"board", "--crystal", "18.432M", "--divider", "auto", "--baud", "115200", "--baud", "9600", "--baud",
                    "31250", "--frame", "8E1", "--crystal-ppm", "100", "--peer-chip", "ch340", "-o", Path("board.json")})
                .status,
            0);
  const support::ProcessRun report = RunCli({"report", "--board", Path("board.json"), "-o", Path("review.html")});
  ASSERT_EQ(report.status, 0) << report.err;
  const auto xpath = [&](const std::string& expression) {
    const support::ProcessRun run = support::RunProgram("xmllint", {"--xpath", expression, Path("review.html")});
    EXPECT_EQ(run.status, 0) << expression << ": " << run.err;
    // Without the line xmllint ends with.
    return run.out.ends_with('\n') ? run.out.substr(0, run.out.size() - 1) : run.out;
  };
  EXPECT_EQ(xpath("count(//script | //@src | //@href | //link | //iframe | //object)"), "0");
  EXPECT_EQ(xpath("count(//section[@class='rate'])"), "3");
  for (const std::string rate : {"115200", "9600", "31250"}) {
    SCOPED_TRACE(rate);
    const std::string at = "//section[@id='rate-" + rate + "']";
    const auto cell = [&](const char* cls) { return xpath("string(" + at + "//td[@class='" + cls + "'])"); };
    // The table's best row for the rate: the divider code picks under the budget.
    const support::ProcessRun table = RunCli({"table", "--board", Path("board.json"), "--baud", rate, "-f", "csv"});
    ASSERT_EQ(table.status, 0) << table.err;
    std::vector<std::string> best;
    std::size_t start = 0;
    for (std::size_t end; (end = table.out.find('\n', start)) != std::string::npos; start = end + 1) {
      const std::string line = table.out.substr(start, end - start);
      if (line.find(",yes,8E1,") == std::string::npos) continue;
      for (std::size_t from = 0;;) {
        const std::size_t comma = line.find(',', from);
        best.push_back(line.substr(from, comma - from));
        if (comma == std::string::npos) break;
        from = comma + 1;
      }
    }
    ASSERT_GE(best.size(), 16U) << table.out;
    EXPECT_EQ(cell("divider"), best[2]);
    EXPECT_EQ(cell("count"), best[4]);
    EXPECT_EQ(cell("register"), best[6]);
    EXPECT_NEAR(std::stod(cell("actual")), std::stod(best[7]), 0.005);
    EXPECT_NEAR(std::stod(cell("error")), std::stod(best[8]), 0.005);
    EXPECT_NEAR(std::stod(cell("margin")), std::stod(best[14]), 0.005);
    EXPECT_NE(cell("far-end").find("CH340 实际"), std::string::npos) << cell("far-end");
    // The picture inline, its heading drawn; the code as code writes it for the rate.
    EXPECT_EQ(xpath("count(" + at + "//*[local-name()='svg'])"), "1");
    EXPECT_NE(xpath("string(" + at + "//*[local-name()='svg'])").find("8E1"), std::string::npos);
    // An XML reader takes each line end as a line feed.
    const support::ProcessRun code = RunCli({"code", "--board", Path("board.json"), "--baud", rate});
    std::string lines = code.out;
    std::erase(lines, '\r');
    EXPECT_EQ(xpath("string(" + at + "//pre[@class='code'])"), lines);
  }
  EXPECT_EQ(RunCli({"report", "--board", Path("missing.json")}).status, 2);
}

// The windows' 导出审查单 writes the page report writes for the record they opened, byte for
// byte, whether a rate's code builds or would stop its build.
TEST_F(CliBoard, TheWindowsWriteTheSameReviewSheet) {
  for (const char* margin : {"0", "4.5"}) {
    SCOPED_TRACE(margin);
    ASSERT_EQ(RunCli({"board", "--crystal", "18.432M", "--divider", "auto", "--baud", "115.2k", "--baud", "9600",
                      "--frame", "8E1", "--crystal-ppm", "100", "--peer-chip", "cp2102", "--peer-ppm", "20",
                      "--min-margin", margin, "-o", Path("board.json")})
                  .status,
              0);
    const support::ProcessRun report = RunCli({"report", "--board", Path("board.json")});
    ASSERT_EQ(report.status, 0) << report.err;
    MemoryHost host;
    WindowSession session{host};
    session.Begin();
    ASSERT_TRUE(session.OpenBoard(Path("board.json"), Read("board.json"))) << host.message;
    EXPECT_EQ(session.ReviewSheetPage(), report.out);
  }
}

}  // namespace
}  // namespace tolmira
