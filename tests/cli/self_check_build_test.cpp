// The self-checking initialisation code built for real: a grid of crystals (32.768 kHz to 50 MHz,
// the standard crystals among them), bit rates (300 to 1 Mbit/s), dividers and tolerances, each
// case's macros set before the block as a build's -D would set them, preprocessed by gcc and
// clang (C99, pedantic), tcc and sdcc for the 8051 (a 16-bit int): the build stops exactly where
// the count the core's rule gives does not fit the register or the error (worked out here in
// exact integers) exceeds the tolerance, and where it goes on, the count the preprocessor worked
// out is the core's. The edges: a count of exactly 256, a half count, an error exactly at the
// tolerance, 2^31 Hz. Then each #if of the block evaluated here once in 64 bits and once in
// 32-bit wrap-around, which must agree with no operation that counts wrapping; and a few whole
// fragments compiled with the crystal given on the command line.
//
// The block that checks the link, likewise: for settings of every kind of far end (a device
// off by a percentage, bridges, receivers that sample 8 times or once, a minimum margin, the
// exact boundaries of the budget's own tests), the crystals of the grid and those a hertz either
// side of each end of the link's window for a range of counts, with each divider given to the
// compiler: the build stops exactly where the link budget's verdict says the link does not work.
#include <stdlib.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/baud_table.h"
#include "core/link_budget_input.h"
#include "core/link_window.h"
#include "core/self_check_code.h"
#include "platform/text_encoding.h"
#include "res/standard_crystals.h"
#include "tests/support/process.h"

namespace tolmira {
namespace {

struct Case {
  std::uint32_t crystal, baud;
  std::int32_t divider;
  std::uint32_t bp;
};

// What the build must do: go on (with the core's count) or stop.
struct Expected {
  bool builds;
  std::int32_t count;
};

Expected Expect(const Case& c) {
  const BaudQuality q = RateQuality(c.crystal, c.divider, c.baud);
  if (q.reach != Reach::kReachable) return {false, q.count};
  // |C - M| / M <= bp / 10000, with M = count x 16 x divider x baud, in exact integers.
  // A count that reaches makes M at most 2^32, so that every product stays well within 64 bits.
  const std::uint64_t m = static_cast<std::uint64_t>(q.count) * 16U * static_cast<std::uint64_t>(c.divider) * c.baud;
  const std::uint64_t e = c.crystal > m ? c.crystal - m : m - c.crystal;
  return {e * 10000U <= m * c.bp, q.count};
}

std::vector<Case> Grid() {
  std::vector<double> crystals(std::begin(res::kStandardCrystals), std::end(res::kStandardCrystals));
  crystals.push_back(32768);
  const std::uint32_t bauds[] = {300, 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200, 230400, 250000,
                                 460800, 500000, 921600, 1000000};
  std::vector<Case> grid;
  for (const double crystal : crystals) {
    for (const std::uint32_t baud : bauds) {
      for (const std::int32_t divider : {1, 8, 32}) {
        for (const std::uint32_t bp : {0U, 50U, 200U, 5000U}) grid.push_back({static_cast<std::uint32_t>(crystal), baud, divider, bp});
      }
    }
  }
  // The edges.
  grid.push_back({39321600, 9600, 1, 0});           // a count of exactly 256, exact
  grid.push_back({39398400, 9600, 1, 5000});        // 256.5: rounded up to 257, which does not fit
  grid.push_back({20044800, 9600, 1, 200});         // 130.5: a half, rounded up to 131
  grid.push_back({3264000, 10000, 1, 200});         // count 20, exactly +2.00 %: within
  grid.push_back({3264001, 10000, 1, 200});         // a hertz more: beyond
  grid.push_back({3136000, 10000, 1, 200});         // count 20, exactly -2.00 %: within
  grid.push_back({2147483648U, 1048576, 1, 0});     // 2^31 Hz, count 128 exact
  grid.push_back({2147483648U, 1000000, 1, 200});   // 2^31 Hz, count 134
  grid.push_back({2147483648U, 2147483648U, 32, 5000});  // 16 x 32 x the rate beyond 32 bits
  grid.push_back({1, 1, 1, 5000});                  // 1 Hz: a count of 1/16, too fast
  return grid;
}

const std::string kRegisters =
    "unsigned char pd1_4, pd1_5, clk0_u0c0, clk1_u0c0, smd0_u0mr, smd1_u0mr, smd2_u0mr, te_u0c1, re_u0c1,\n"
    "  u0brg, ilvl0_s0ric, u0rb, In_Data;\n";

// One file with every case: its macros set as a build would, the block (whose defaults they
// override), and a check of the count where the build must go on. Each case's first line.
std::string CasesFile(const std::vector<Case>& cases, std::vector<int>& firstLines) {
  const std::string block = SelfCheckBlock({});
  const int blockLines = static_cast<int>(std::count(block.begin(), block.end(), '\n'));
  std::string text;
  int line = 1;
  for (const Case& c : cases) {
    firstLines.push_back(line);
    const Expected expected = Expect(c);
    std::string head = "#undef UART0_XTAL_HZ\n#undef UART0_BAUD\n#undef UART0_CLOCK_DIVIDER\n#undef UART0_MAX_ERROR_BP\n";
    head += "#define UART0_XTAL_HZ " + std::to_string(c.crystal) + "UL\n#define UART0_BAUD " + std::to_string(c.baud) +
            "UL\n#define UART0_CLOCK_DIVIDER " + std::to_string(c.divider) + "UL\n#define UART0_MAX_ERROR_BP " +
            std::to_string(c.bp) + "UL\n";
    std::string tail;
    if (expected.builds) {
      tail = "#if UART0_COUNT != " + std::to_string(expected.count) + "UL\n#error \"the count differs\"\n#endif\n";
    }
    text += head + block + tail;
    line += 8 + blockLines + static_cast<int>(std::count(tail.begin(), tail.end(), '\n'));
  }
  return text;
}

// A folder of each test's own, so that tests run side by side never read each other's files.
std::filesystem::path Scratch() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tolmira-self-check-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a folder from " << pattern;
  return pattern;
}

void Write(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// The cases whose lines hold an error, from a compiler's messages ("cases.c:123:2: error: ...").
std::set<std::size_t> FailedCases(const std::string& said, const std::vector<int>& firstLines) {
  std::set<std::size_t> failed;
  constexpr std::string_view kFile = "cases.c:";
  for (std::size_t at = said.find(kFile); at != std::string::npos; at = said.find(kFile, at + 1)) {
    std::size_t end = at + kFile.size();
    while (end < said.size() && said[end] >= '0' && said[end] <= '9') ++end;
    if (end == at + kFile.size() || end >= said.size() || said[end] != ':') continue;
    const int line = std::stoi(said.substr(at + kFile.size(), end - at - kFile.size()));
    const auto first = std::upper_bound(firstLines.begin(), firstLines.end(), line);
    failed.insert(static_cast<std::size_t>(first - firstLines.begin()) - 1);
  }
  return failed;
}

// The cases a compiler stops at, from one run over a file of them all.
std::optional<std::set<std::size_t>> StoppedCases(const std::vector<std::string>& compiler, const std::string& file,
                                                  const std::vector<int>& firstLines) {
  const std::filesystem::path dir = Scratch();
  Write(dir / "cases.c", file);
  std::vector<std::string> args(compiler.begin() + 1, compiler.end());
  args.push_back((dir / "cases.c").string());
  const support::ProcessRun run = support::RunProgram(compiler.front(), args);
  std::filesystem::remove_all(dir);
  // A compiler cut short says nothing of the cases it did not reach.
  if (run.status == -1) {
    ADD_FAILURE() << compiler.front() << " did not finish: " << run.err;
    return std::nullopt;
  }
  return FailedCases(run.out + run.err, firstLines);
}

// That the build stopped at exactly the cases that must not build, both outcomes well represented.
template <typename Builds, typename Name>
void ExpectStoppedWhere(const std::set<std::size_t>& failed, std::size_t cases, Builds builds, Name name) {
  std::size_t stopped = 0;
  for (std::size_t i = 0; i < cases; ++i) {
    const bool buildsHere = builds(i);
    stopped += buildsHere ? 0 : 1;
    EXPECT_EQ(failed.count(i) == 0, buildsHere) << name(i);
  }
  EXPECT_GT(stopped, cases / 10);
  EXPECT_LT(stopped, cases - cases / 10);
}

void ExpectBuildsAsWorkedOut(const std::vector<std::string>& compiler, const std::string& name) {
  const std::vector<Case> grid = Grid();
  std::vector<int> firstLines;
  const std::string file = CasesFile(grid, firstLines);
  const std::optional<std::set<std::size_t>> failed = StoppedCases(compiler, file, firstLines);
  if (!failed) return;
  ExpectStoppedWhere(
      *failed, grid.size(), [&](std::size_t i) { return Expect(grid[i]).builds; },
      [&](std::size_t i) {
        const Case& c = grid[i];
        return name + ": " + std::to_string(c.crystal) + " Hz, " + std::to_string(c.baud) + " bit/s, divider " +
               std::to_string(c.divider) + ", " + std::to_string(c.bp) + " bp";
      });
}

TEST(SelfCheckBuild, GccStopsExactlyWhereTheCoreSays) {
  // Without the source line under each message, which gcc looks up anew for every one.
  ExpectBuildsAsWorkedOut({"gcc", "-std=c99", "-pedantic-errors", "-fno-diagnostics-show-caret", "-E", "-o", "/dev/null"}, "gcc");
}

TEST(SelfCheckBuild, ClangStopsExactlyWhereTheCoreSays) {
  ExpectBuildsAsWorkedOut({"clang", "-std=c99", "-pedantic-errors", "-ferror-limit=0", "-fno-caret-diagnostics", "-E", "-o",
                           "/dev/null"}, "clang");
}

TEST(SelfCheckBuild, SdccFor8051StopsExactlyWhereTheCoreSays) {
  ExpectBuildsAsWorkedOut({"sdcc", "-mmcs51", "-E"}, "sdcc");
}

// tcc stops at the first #error: one run a case, over every fourth case of the grid and the edges.
TEST(SelfCheckBuild, TccStopsExactlyWhereTheCoreSays) {
  const std::vector<Case> grid = Grid();
  const std::filesystem::path dir = Scratch();
  for (std::size_t i = 0; i < grid.size(); ++i) {
    if (i % 4 != 0 && i + 10 < grid.size()) continue;
    const Case& c = grid[i];
    std::vector<int> lines;
    Write(dir / "cases.c", CasesFile({c}, lines));
    const support::ProcessRun run = support::RunProgram("tcc", {"-E", "-o", "/dev/null", (dir / "cases.c").string()});
    ASSERT_NE(run.status, -1) << "tcc did not finish: " << run.err;
    EXPECT_EQ(run.status == 0, Expect(c).builds)
        << c.crystal << " Hz, " << c.baud << " bit/s, divider " << c.divider << ", " << c.bp << " bp: " << run.err;
  }
  std::filesystem::remove_all(dir);
}

// The whole fragment, compiled by each compiler with the crystal given on the command line: it
// builds with one within the tolerance and stops with one beyond, naming the wanted rate.
TEST(SelfCheckBuild, TheCrystalGivenToTheCompiler) {
  const std::filesystem::path dir = Scratch();
  Write(dir / "uart0.c", kRegisters + SelfCheckingCode({18432000, 115200, 1, 200}));
  const std::vector<std::vector<std::string>> compilers = {
      {"gcc", "-std=c99", "-pedantic-errors", "-c"}, {"clang", "-std=c99", "-pedantic-errors", "-c"},
      {"tcc", "-c"}, {"sdcc", "-mmcs51", "-c"}};
  for (const auto& compiler : compilers) {
    for (const auto& [crystal, builds] : {std::pair{"18432000UL", true}, std::pair{"11059200UL", true},
                                          std::pair{"20000000UL", true}, std::pair{"16000000UL", false}}) {
      std::vector<std::string> args(compiler.begin() + 1, compiler.end());
      // sdcc writes its several files into a folder named with its slash.
      const std::string out = compiler.front() == "sdcc" ? (dir.string() + "/") : (dir / "uart0.o").string();
      args.insert(args.end(), {std::string("-DUART0_XTAL_HZ=") + crystal, "-o", out, (dir / "uart0.c").string()});
      const support::ProcessRun run = support::RunProgram(compiler.front(), args);
      ASSERT_NE(run.status, -1) << compiler.front() << " did not finish: " << run.err;
      EXPECT_EQ(run.status == 0, builds) << compiler.front() << " " << crystal << ": " << run.err;
      if (!builds) {
        EXPECT_NE((run.out + run.err).find("UART0_BAUD（生成时 115200）"), std::string::npos) << compiler.front();
      }
    }
  }
  std::filesystem::remove_all(dir);
}

// What the core tells before it writes the code (JudgeSelfCheck) is what the build does, over the
// grid against the exact reference above.
TEST(SelfCheckBuild, TheCoreForeseesEveryStop) {
  for (const Case& c : Grid()) {
    const SelfCheckVerdict verdict = JudgeSelfCheck({c.crystal, c.baud, c.divider, c.bp});
    const Expected expected = Expect(c);
    EXPECT_EQ(verdict.stop == SelfCheckStop::kNone, expected.builds)
        << c.crystal << " Hz, " << c.baud << " bit/s, divider " << c.divider << ", " << c.bp << " bp";
    if (expected.builds) {
      EXPECT_EQ(verdict.count, static_cast<std::uint64_t>(expected.count));
    }
  }
}

// A link for the block to check, as the windows' texts and the command line give it.
struct LinkSetting {
  const char* frame;
  const char* ppm;
  const char* peer;
  const char* chip;
  const char* sampling;
  const char* chipPpm;
  double minMargin;
  std::uint32_t baud;
};

const LinkSetting kLinks[] = {
    {"8N1", "0", "0", "", "16x3", "", 0, 115200},
    {"8E1", "100", "1.5", "", "16x3", "", 0, 9600},
    {"8O1", "0", "1", "", "16x3", "", 0, 4225},        // 3902976 Hz by 8 is exactly Rfast
    {"9E2", "1000", "0", "", "16x3", "", 0, 52},       // 4.096 MHz by 32: a ratio of exactly 1
    {"8N1", "20", "0", "cp2102", "16x3", "", 0, 31250},  // the bridge runs at 38400
    {"8N1", "0", "0", "ch340", "8x3", "", 0, 250000},
    {"7E2", "50", "2", "", "16x1", "", 0.5, 57600},
    {"9O1", "0", "0", "ft232r", "8x1", "30", 1.25, 115200},
    {"8N1", "0", "20", "", "16x3", "", 0, 9600},       // the far end's error alone spends the limits
};

SelfCheckLink LinkOf(const LinkSetting& l) {
  SelfCheckLink link{*ReadBudget(l.frame, l.ppm, l.peer, l.chip, l.sampling).budget, l.minMargin};
  if (*l.chipPpm != '\0') {
    const std::optional<TypedDecimal> ppm = ReadCrystalPpm(l.chipPpm);
    link.budget.peer.chipPpm = ppm->value;
    link.budget.peer.typedChipPpm = *ppm;
  }
  return link;
}

struct LinkCase {
  std::size_t link;
  std::uint32_t crystal;
  std::int32_t divider;
};

// What the link budget says of the setting the build is given: it builds where the count fits
// and the link works with the margin to spare.
bool LinkBuilds(const LinkCase& c) {
  const SelfCheckLink link = LinkOf(kLinks[c.link]);
  const BaudQuality q = RateQuality(c.crystal, c.divider, kLinks[c.link].baud);
  if (q.reach != Reach::kReachable) return false;
  const LinkVerdict verdict = JudgeLink(q, link.budget);
  if (!verdict.ratios || !verdict.works) return false;
  return CompareMargin(*verdict.ratios, verdict.worst, link.minMarginPercent) >= 0;
}

std::vector<LinkCase> LinkGrid() {
  std::vector<LinkCase> grid;
  for (std::size_t l = 0; l < std::size(kLinks); ++l) {
    const SelfCheckLink link = LinkOf(kLinks[l]);
    const std::optional<RateWindow> window = LinkRateWindow(kLinks[l].baud, link.budget, link.minMarginPercent);
    for (const std::int32_t divider : {1, 8, 32}) {
      std::set<std::uint32_t> crystals = {32768, 3902976, 4096000};
      for (const double hz : res::kStandardCrystals) crystals.insert(static_cast<std::uint32_t>(hz));
      if (window && !window->empty) {
        for (const double rate : {window->slowest.value, window->fastest.value}) {
          for (const std::uint64_t count : {1U, 2U, 3U, 7U, 13U, 64U, 154U, 255U, 256U}) {
            const double hz = std::floor(rate * 16 * divider * static_cast<double>(count));
            for (double near = hz - 1; near <= hz + 2; ++near) {
              if (near >= 1 && near <= 2147483648.0) crystals.insert(static_cast<std::uint32_t>(near));
            }
          }
        }
      }
      for (const std::uint32_t crystal : crystals) grid.push_back({l, crystal, divider});
    }
  }
  return grid;
}

// Every case's macros as a build sets them, then the block its link was written as (for 20 MHz
// and divider 1, which the case's macros override); the blocks' own macros undone between them.
std::string LinkCasesFile(const std::vector<LinkCase>& cases, std::vector<int>& firstLines) {
  std::vector<std::string> blocks;
  for (const LinkSetting& l : kLinks) blocks.push_back(SelfCheckBlock({20000000, l.baud, 1, 0}, LinkOf(l)));
  std::string text;
  int line = 1;
  for (const LinkCase& c : cases) {
    firstLines.push_back(line);
    std::string head;
    for (const char* name : {"UART0_XTAL_HZ", "UART0_BAUD", "UART0_CLOCK_DIVIDER", "UART0_SLOWEST_WHOLE",
                             "UART0_SLOWEST_PART", "UART0_FASTEST_WHOLE", "UART0_FASTEST_PART"}) {
      head += std::string("#undef ") + name + "\n";
    }
    head += "#define UART0_XTAL_HZ " + std::to_string(c.crystal) + "UL\n#define UART0_CLOCK_DIVIDER " +
            std::to_string(c.divider) + "UL\n";
    const std::string& block = blocks[c.link];
    text += head + block;
    line += static_cast<int>(std::count(head.begin(), head.end(), '\n') + std::count(block.begin(), block.end(), '\n'));
  }
  return text;
}

std::string LinkCaseName(const LinkCase& c) {
  const LinkSetting& l = kLinks[c.link];
  return std::string(l.frame) + " ±" + l.ppm + " ppm, far end " + (*l.chip ? l.chip : l.peer) + " " + l.sampling + ", " +
         std::to_string(l.baud) + " bit/s: " + std::to_string(c.crystal) + " Hz by " + std::to_string(c.divider);
}

void ExpectLinkBuildsAsJudged(const std::vector<std::string>& compiler, const std::string& name) {
  const std::vector<LinkCase> grid = LinkGrid();
  std::vector<int> firstLines;
  const std::string file = LinkCasesFile(grid, firstLines);
  const std::optional<std::set<std::size_t>> failed = StoppedCases(compiler, file, firstLines);
  if (!failed) return;
  ExpectStoppedWhere(
      *failed, grid.size(), [&](std::size_t i) { return LinkBuilds(grid[i]); },
      [&](std::size_t i) { return name + ": " + LinkCaseName(grid[i]); });
}

TEST(LinkCheckBuild, GccStopsExactlyWhereTheLinkFails) {
  ExpectLinkBuildsAsJudged({"gcc", "-std=c99", "-pedantic-errors", "-fno-diagnostics-show-caret", "-E", "-o", "/dev/null"}, "gcc");
}

TEST(LinkCheckBuild, ClangStopsExactlyWhereTheLinkFails) {
  ExpectLinkBuildsAsJudged({"clang", "-std=c99", "-pedantic-errors", "-ferror-limit=0", "-fno-caret-diagnostics", "-E", "-o",
                            "/dev/null"}, "clang");
}

TEST(LinkCheckBuild, SdccFor8051StopsExactlyWhereTheLinkFails) { ExpectLinkBuildsAsJudged({"sdcc", "-mmcs51", "-E"}, "sdcc"); }

// tcc stops at the first #error: one run a case, over every eighth case.
TEST(LinkCheckBuild, TccStopsExactlyWhereTheLinkFails) {
  const std::vector<LinkCase> grid = LinkGrid();
  const std::filesystem::path dir = Scratch();
  for (std::size_t i = 0; i < grid.size(); i += 8) {
    std::vector<int> lines;
    Write(dir / "cases.c", LinkCasesFile({grid[i]}, lines));
    const support::ProcessRun run = support::RunProgram("tcc", {"-E", "-o", "/dev/null", (dir / "cases.c").string()});
    ASSERT_NE(run.status, -1) << "tcc did not finish: " << run.err;
    EXPECT_EQ(run.status == 0, LinkBuilds(grid[i])) << LinkCaseName(grid[i]) << ": " << run.err;
  }
  std::filesystem::remove_all(dir);
}

// What the core foresees for the values it writes the block with is the link budget's verdict,
// over the same grid; and where it stops, it says why in the build's words.
TEST(LinkCheckBuild, TheCoreForeseesEveryStop) {
  for (const LinkCase& c : LinkGrid()) {
    const SelfCheckSetting setting{c.crystal, kLinks[c.link].baud, c.divider, 0};
    const SelfCheckLink link = LinkOf(kLinks[c.link]);
    const SelfCheckVerdict verdict = JudgeSelfCheck(setting, link);
    EXPECT_EQ(verdict.stop == SelfCheckStop::kNone, LinkBuilds(c)) << LinkCaseName(c);
    if (verdict.stop == SelfCheckStop::kLinkSlow) {
      EXPECT_NE(SelfCheckStopText(setting, link, verdict).find("低于链路允许的"), std::string::npos);
    } else if (verdict.stop == SelfCheckStop::kLinkFast) {
      EXPECT_NE(SelfCheckStopText(setting, link, verdict).find("高于链路允许的"), std::string::npos);
    }
  }
}

// The whole fragment with its link, compiled with the crystal and the bit rate given on the
// command line: 18.432 MHz builds, 16 MHz (115200 at -3.5 %) stops as too slow, and a changed
// bit rate stops as a link no longer checked.
TEST(LinkCheckBuild, TheCrystalGivenToTheCompiler) {
  const std::filesystem::path dir = Scratch();
  const SelfCheckLink link{*ReadBudget("8N1", "100", "1.5").budget, 0};
  Write(dir / "uart0.c", kRegisters + SelfCheckingCode({18432000, 115200, 1, 0}, link));
  const std::vector<std::vector<std::string>> compilers = {
      {"gcc", "-std=c99", "-pedantic-errors", "-c"}, {"clang", "-std=c99", "-pedantic-errors", "-c"},
      {"tcc", "-c"}, {"sdcc", "-mmcs51", "-c"}};
  const struct {
    std::vector<std::string> defines;
    const char* says;  // nothing where it builds
  } runs[] = {
      {{"-DUART0_XTAL_HZ=18432000UL"}, nullptr},
      {{"-DUART0_XTAL_HZ=11059200UL"}, nullptr},
      {{"-DUART0_XTAL_HZ=16000000UL"}, "低于链路允许的"},
      {{"-DUART0_BAUD=57600UL"}, "链路是按 UART0_BAUD = 115200 检查的"},
  };
  for (const auto& compiler : compilers) {
    for (const auto& r : runs) {
      std::vector<std::string> args(compiler.begin() + 1, compiler.end());
      const std::string out = compiler.front() == "sdcc" ? (dir.string() + "/") : (dir / "uart0.o").string();
      args.insert(args.end(), r.defines.begin(), r.defines.end());
      args.insert(args.end(), {"-o", out, (dir / "uart0.c").string()});
      const support::ProcessRun run = support::RunProgram(compiler.front(), args);
      ASSERT_NE(run.status, -1) << compiler.front() << " did not finish: " << run.err;
      EXPECT_EQ(run.status == 0, r.says == nullptr) << compiler.front() << " " << r.defines[0] << ": " << run.err;
      if (r.says != nullptr) {
        EXPECT_NE((run.out + run.err).find(r.says), std::string::npos) << compiler.front() << run.err;
      }
    }
  }
  std::filesystem::remove_all(dir);
}

// The option as the command line takes it: what it refuses with status 2, and the code it
// writes, the block first; --divider auto fixes the divider it picks.
TEST(SelfCheckOption, RefusalsAndTheCodeItWrites) {
  const struct {
    std::vector<std::string> args;
    std::string err;
  } refused[] = {
      {{"code", "--crystal", "20M", "--self-check", "2"}, "--self-check checks the bit rate of --baud, which is not given"},
      {{"code", "--crystal", "20000000.5", "--baud", "9600", "--self-check", "2"}, "a crystal of whole hertz"},
      {{"code", "--crystal", "20M", "--baud", "9600.5", "--self-check", "2"}, "a whole bit rate"},
      {{"code", "--crystal", "3000M", "--baud", "9600", "--self-check", "2"}, "from 1 to 2147483648 Hz"},
      {{"code", "--baud", "9600", "--self-check", "1.255"}, "--self-check takes link or a percentage from 0 to 50 with at most two decimals, not '1.255'"},
      {{"code", "--baud", "9600", "--self-check", "51"}, "not '51'"},
      {{"code", "--baud", "9600", "--self-check", "-1"}, "not '-1'"},
      {{"table", "--self-check", "2"}, "--self-check"},
      {{"code", "--baud", "9600", "--self-check", "lnk"}, "--self-check takes link or a percentage"},
      {{"code", "--crystal", "20M", "--self-check", "link"}, "--self-check checks the bit rate of --baud, which is not given"},
  };
  for (const auto& c : refused) {
    const support::ProcessRun run = support::RunCli(c.args);
    EXPECT_EQ(run.status, 2) << c.err;
    EXPECT_EQ(run.out, "") << c.err;
    EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
  }
  // Code that would stop its own build, or a divider it cannot set, fails the check it asked for.
  const struct {
    std::vector<std::string> args;
    std::string err;
  } failed[] = {
      {{"code", "--crystal", "20M", "--baud", "115200", "--self-check", "1"},
       "tolmira-cli: check failed: the self-checking code would stop its build: the register value 10 gives "
       "113636.36 bit/s, -1.36 % from 115200 (limit 1 %)\n"},
      {{"code", "--crystal", "16M", "--baud", "115200", "--self-check", "2"}, "-3.55 % from 115200 (limit 2 %)\n"},
      {{"code", "--crystal", "20M", "--baud", "300", "--self-check", "2"},
       "would stop its build: the count 4167 does not fit the register (1 to 256)"},
      {{"code", "--crystal", "20M", "--baud", "9600", "--divider", "16", "--self-check", "2"},
       "tolmira-cli: check failed: divider 16 cannot be set: the count source takes 1, 8 or 32\n"},
      // A link that would stop it: the link's verdict in the words of --min-margin.
      {{"code", "--crystal", "20M", "--baud", "115200", "--peer-error", "4.5", "--self-check", "link"},
       "would stop its build: 8N1 against ±4.5 % at the other end, crystal ±0 ppm fails by 1.36 %\n"},
      {{"code", "--crystal", "1", "--baud", "1", "--self-check", "link"},
       "would stop its build: the count 0 does not fit the register (1 to 256)\n"},
      {{"code", "--crystal", "20M", "--baud", "9600", "--peer-error", "20", "--self-check", "link"},
       "would stop its build: 8N1 against ±20 % at the other end"},
  };
  for (const auto& c : failed) {
    const support::ProcessRun run = support::RunCli(c.args);
    EXPECT_EQ(run.status, 3) << c.err;
    EXPECT_EQ(run.out, "") << c.err;
    EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
  }
  const support::ProcessRun gbk =
      support::RunCli({"code", "--crystal", "18.432M", "--baud", "115.2k", "--self-check", "2%", "--encoding", "gbk"});
  EXPECT_EQ(gbk.status, 0);
  EXPECT_EQ(gbk.out, platform::Utf8ToGbk(SelfCheckingCode({18432000, 115200, 1, 200})).value());
  // 115200 at 20 MHz: divider 1 comes closest (-1.36 %), which auto fixes.
  const support::ProcessRun automatic =
      support::RunCli({"code", "--crystal", "20M", "--baud", "115200", "--divider", "auto", "--self-check", "1.5"});
  EXPECT_EQ(automatic.status, 0);
  EXPECT_EQ(automatic.out, SelfCheckingCode({20000000, 115200, 1, 150}));
  // The link as the budget's options give it, a bridge and a margin among them.
  const support::ProcessRun link = support::RunCli({"code", "--crystal", "18.432M", "--baud", "115200", "--frame", "8E1",
                                                    "--crystal-ppm", "50", "--peer-chip", "ft232r", "--peer-sampling",
                                                    "8x3", "--min-margin", "0.5", "--self-check", "link"});
  EXPECT_EQ(link.status, 0) << link.err;
  SelfCheckLink expected{*ReadBudget("8E1", "50", "0", "ft232r", "8x3").budget, 0.5};
  EXPECT_EQ(link.out, SelfCheckingCode({18432000, 115200, 1, 0}, expected));
  EXPECT_NE(link.out.find("对端 FT232R 实际 115384.6154 bit/s ±0 ppm，采样 8 倍 三取二，余量至少 0.5 %"), std::string::npos)
      << link.out;
}

}  // namespace
}  // namespace tolmira
