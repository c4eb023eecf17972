// The option table's data: every command and option of tolmira-cli with its texts for --help,
// the manual page and the shells, and the reader of its value (cli/option_readers.h).
#include "cli/option_readers.h"
#include "cli/option_table.h"
#include "core/board_file.h"
#include "cli/output_formats.h"
#include "cli/far_end_options.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "core/baud_table.h"
#include "core/crystal_plan.h"
#include "core/field_exchange.h"
#include "core/link_budget.h"
#include "core/number_writing.h"
#include "core/protocol_times.h"
#include "core/quoted_text.h"
#include "core/self_check_code.h"
#include "core/unit_text.h"

namespace tolmira::cli {
namespace {

// The frames the shells offer: every one --frame reads, the common 8N1 first.
const std::string kFrames = [] {
  // Built once, before the option table further down that offers it. The space goes in front of
  // each name but the first, so the result has no blank at either end for the shells to split on.
  std::string words;
  for (const Frame& frame : EveryFrame()) words += (words.empty() ? "" : " ") + FrameName(frame);
  return words;
}();

// The dividers one at a time; for table, every list of them, the whole list first, then by size.
const std::string kDividers = [] {
  // The dividers keep the order of kClockDividers. This string has to stay above kCodeDividers and
  // kDividerChoices, because objects in one source file are initialised from top to bottom and
  // both read it while they are being built.
  std::string words;
  for (const std::int32_t d : kClockDividers) words += (words.empty() ? "" : " ") + std::to_string(d);
  return words;
}();
// Only code reads the word auto as a choice of divider, so it gets a list of its own instead of a
// longer shared one.
const std::string kCodeDividers = kDividers + " auto";
const std::string kDividerLists = [] {
  // The count comes from the array itself, so a divider added there enters the lists without a
  // change here. Each one added doubles the number of subsets, and with it roughly the length of
  // the completion.
  const std::size_t n = std::size(kClockDividers);
  // One bit for each divider, all set: three dividers give 7. The shift is defined only while n is
  // smaller than the number of bits in an unsigned.
  const unsigned all = (1U << n) - 1;
  // Each list as the places of its dividers, by size and then in the order they stand.
  std::vector<std::vector<std::size_t>> lists;
  // Every mask stands for one subset. Starting at 1 leaves out the empty list, which --divider
  // refuses, and stopping before `all` leaves out the full list, which is put in front after the
  // sort. With three dividers the masks run from 1 to 6.
  for (unsigned mask = 1; mask < all; ++mask) {
    std::vector<std::size_t> places;
    // Bit i stands for the divider at place i, so mask 5, binary 101, gives places 0 and 2.
    // Because i rises, the places in a list rise too, and the sort below relies on that when it
    // compares lists of one size.
    for (std::size_t i = 0; i < n; ++i) {
      if ((mask >> i) & 1U) places.push_back(i);
    }
    lists.push_back(places);
  }
  // Shorter lists come first, and lists of one size compare place by place, so {0,2} stands before
  // {1,2}. No two masks give the same list, so there are no ties and the order is the same on
  // every run although std::sort is not stable.
  std::sort(lists.begin(), lists.end(), [](const auto& a, const auto& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  });
  // The full list holds the places 0 to n - 1, the one subset the mask loop did not make.
  std::vector<std::size_t> whole(n);
  for (std::size_t i = 0; i < n; ++i) whole[i] = i;
  // This has to follow the sort, which would otherwise move the longest list to the end. For
  // dividers 1, 8 and 32 the finished text is "1,8,32 1 8 32 1,8 1,32 8,32".
  lists.insert(lists.begin(), whole);
  std::string words;
  for (const auto& places : lists) {
    std::string text;
    // Places become divider values only here. Commas join the dividers of one list, as --divider
    // reads them for table, while the spaces added below separate one whole list from the next, so
    // the two must not be swapped.
    for (const std::size_t i : places) text += (text.empty() ? "" : ",") + std::to_string(kClockDividers[i]);
    words += (words.empty() ? "" : " ") + text;
  }
  return words;
}();

// Each entry pairs a mask of commands with the words offered to them, and ChoicesFor takes the
// first entry that matches. A command found in no mask gets an empty result, and zsh then shows
// the value's name without any words to pick from.
const Choices kDividerChoices[] = {{kSolve | kFrame, kDividers}, {kCode, kCodeDividers}, {kTable, kDividerLists}};
// The reader also takes "utf-8" and either case; the shells offer one spelling of each encoding.
const Choices kEncodingChoices[] = {{kCode, "utf8 gbk"}};
// All commands that take --frame share one list, so a single entry with their combined mask is
// enough.
const Choices kFrameChoices[] = {{kLinkCommands | kTiming | kBoard, kFrames}};


// Every option, in the order the help and the manual list them.
const Option kOptions[] = {
    {"crystal", '\0', "HZ", kSolve | kCode | kTable | kFrame | kTiming | kBoard,
     "crystal frequency, as the 晶振频率 box reads it, or with a unit: 20M, 11.0592MHz, 32.768k",
     "crystal frequency, e.g. 20M",
     R"(The crystal frequency (solve, code, table).
A unit may follow the number: k or M in either case, with an optional Hz
.RB ( 20M ", " 11.0592MHz ", " 32.768k ).)",
     {}, false, 0,
     [](Arguments& a, Command, const std::string& v) {
       // The flag records that the option was typed, not that its value was good: it is set before
       // the value is read and stays set when Quantity refuses.
       a.crystalGiven = true;
       // What is kept is text for the calculator's box, not a number: 20M is stored as 20e6. A
       // refusal leaves the earlier text in place, and its reason goes straight back to the
       // caller.
       return Quantity(a.crystal, v);
     }},
    {"divider", '\0', "N", kSolve | kCode | kTable | kFrame | kTiming | kBoard,
     "clock divider, as the U0C0_CLK box reads it; code: auto picks the best for --baud; "
     "table: a list such as 1,8",
     "clock divider",
     R"(The clock divider (solve, code).
With code,
.B auto
picks the divider whose register value misses
.B \-\-baud
least (under a budget, the one with the largest margin), and says so on standard error when even
that one is rated bad; the code is written all the same, unless
.B \-\-max\-error
or
.B \-\-min\-margin
fails.
With table, a comma-separated list of the dividers to show, such as
.BR 1,8 .)",
     kDividerChoices, false, 0, Divider},
    {"brg", '\0', "COUNT", kSolve | kCode | kFrame | kTiming, "division count, as the U0BRG box reads it",
     "division count", "The division count (solve, code, frame).", {}, false, 0,
     [](Arguments& a, Command, const std::string& v) {
       a.brgGiven = true;
       // The comma operator stores the text first and then gives an empty string, which means
       // accepted. This reader never refuses, and it does no unit conversion, so a wrong count
       // passes this point as typed.
       return a.brg = v, std::string();
     }},
    {"baud", '\0', "BPS", kSolve | kCode | kTable | kCrystals | kFrame | kTiming | kPeer | kBoard,
     "bit rate, as the 波特率 box reads it, or with a unit: 115.2k; code and frame: solve the count "
     "for it instead of --brg; table: once for each rate to list, up to " + std::to_string(kMostTableRates) +
         "; crystals: once for each rate the board needs, 1 to " + std::to_string(kMostPlannedRates) +
         "; peer: the whole rate asked of the bridge",
     "bit rate, e.g. 115.2k",
     R"(The bit rate (solve, code), with a unit as for
.B \-\-crystal
.RB ( 115.2k ).
With table, once for each rate to list, up to )" + std::to_string(kMostTableRates) + R"( rates.
With crystals, once for each rate the board needs, a whole number, from one to )" +
         std::to_string(kMostPlannedRates) + " rates. With peer, the whole rate asked of the bridge.",
     {}, false, kTable | kCrystals | kBoard,
     [](Arguments& a, Command command, const std::string& v) {
       // These two commands work with the rate as a number, so it is converted here. The other
       // commands keep text, which is why the command is tested before anything is stored.
       if (command == Command::kCrystals || command == Command::kPeer) {
         std::optional<double> rate;
         std::string refused = Number(rate, v, "--baud takes " + RateRange());
         // Number fills `rate` only when it accepts the text, so this return has to come before
         // `rate` is dereferenced below.
         if (!refused.empty()) return refused;
         if (command == Command::kPeer) {
           // Writing the range as a negated "inside" test also refuses a value that is not a
           // number, since every comparison with one is false. The floor test refuses fractions:
           // 115.2k reads as 115200 and passes, while 1.5 has a floor of 1 and does not.
           if (!(*rate >= 1 && *rate <= kHighestPlannedHz) || *rate != std::floor(*rate)) {
             return "--baud takes " + RateRange() + ", not " + Quoted(v);
           }
           // The checks above have to come first: converting a double that the integer type cannot
           // hold is undefined, and a fraction would be cut off silently. After them the rate is
           // whole and at least 1.
           a.peerBaud = static_cast<std::uint64_t>(*rate);
         } else {
           // The two lists grow together, so one index finds both a rate and the text it was typed
           // as. A refused value has already returned and adds to neither.
           a.planBauds.push_back(*rate);
           a.planBaudTexts.push_back(v);
         }
         // The string is empty by now, so this reports success for both commands.
         return refused;
       }
       if (command != Command::kTable) {
         // As with the crystal, the flag is set even when the value is then refused, so it cannot
         // stand for a usable rate. The text itself changes only on success.
         a.baudGiven = true;
         return Quantity(a.baud, v);
       }
       // Table collects one text for each --baud. The value is read into a local first, so a
       // refused one leaves no entry behind, and the rates already collected stay in the order
       // they were typed.
       std::string text;
       std::string refused = Quantity(text, v);
       if (refused.empty()) a.tableBauds.push_back(text);
       return refused;
     }},
    {"crystals", '\0', "", kTable, "list the common crystals for the bit rates instead",
     "list the common crystals",
     R"(With table: list the common crystals from 4 MHz to 24 MHz instead of one crystal, with each
divider's count and error for the bit rates (9600 when none is given), so that one can pick a
crystal that gives no error.)",
     {}, false, 0,
     [](Arguments& a, Command, const std::string&) { return a.crystals = true, std::string(); }},
    {"encoding", '\0', "utf8|gbk", kCode,
     "the text's encoding: UTF-8 (the default) or the window's own GBK bytes", "text encoding",
     R"(With code: write UTF-8 (the default) or the window's own GBK bytes; the name may be in either
case.)",
     kEncodingChoices, false, 0,
     [](Arguments& a, Command, const std::string& v) {
       // Lowering the name once lets the comparisons below be exact and still take GBK or Utf8.
       // The refusal quotes the value as it was typed, not the lowered copy.
       const std::string name = Lower(v);
       if (name != "gbk" && name != "utf8" && name != "utf-8") {
         return "--encoding takes utf8 or gbk, not " + Quoted(v);
       }
       // The field is assigned for both encodings, not only set for GBK, so the last --encoding
       // wins: gbk followed by utf8 ends with false.
       a.gbk = name == "gbk";
       return std::string();
     }},
    {"board", '\0', "FILE", kSolve | kCode | kTable | kCrystals | kFrame | kTiming | kCheck | kReport,
     "the board's record, as board writes it: its settings, which the options given override; check and report: the "
     "record to check or to review",
     "board's record",
     R"(A board's record, a JSON file as board writes it, read only where it is a plain file of at most
)" + std::to_string(kMostBoardBytes) + R"( bytes. Its settings come first, as if given before the options typed, which
override them: a far end given replaces the record's far end, and
.B \-\-baud
given replaces its rates; a command that takes one bit rate takes the record's first, and only
code takes its divider auto. With check and report: the record to check or to review.)",
     {}, true, 0,
     [](Arguments& a, Command, const std::string& v) {
       // Only an empty name is refused here; the file is neither opened nor looked for. Both
       // returns spell out std::string because a lambda without a stated return type needs the
       // same type from each of its returns.
       if (v.empty()) return std::string("--board needs a file name");
       a.boardFile = v;
       return std::string();
     }},
    {"output", 'o', "FILE", kCode | kFrame | kTiming | kPeer | kBoard | kReport, "write to FILE, replaced whole or not at all; - is standard output",
     "output file",
     R"(With code, frame and timing: write to
.I file
instead of standard output.
A plain file is replaced whole or not at all and keeps its permissions; a symbolic link writes
the file it points to; a device or FIFO is written to, never replaced; a directory is refused.
.B \-
is standard output.)",
     {}, true, 0,
     [](Arguments& a, Command, const std::string& v) {
       // The name is stored as typed, "-" included, and nothing is created or opened at this
       // stage. A second --output replaces the first.
       if (v.empty()) return std::string("--output needs a file name");
       a.outputFile = v;
       return std::string();
     }},
    {"format", 'f', "FORMAT", kSolve | kTable | kCrystals | kFrame | kTiming | kPeer,
     FormatHelp(),
     "output format",
     FormatManual() + R"(Every JSON output carries the keys
.B version
(the program's) and
.B formatVersion
(2 since the link's keys
.BR frame ,
.BR crystalPpm ,
.BR peerErrorPercent ,
.B marginPercent
and
.B linkWorks
were added, 3 since the far end's
.RB ( farEnd
with its
.BR chip ,
.B chipPpm
and
.BR sampling ,
and each setting's
.B farEndRateHz
and
.BR farEndNominal );
an output without it is of format 1), and a table row keeps every key, null where
the rate is not reached.
CSV and text add the margin and whether the link works at the end of each row.)",
     FormatChoices(), false, 0, Format},
    {"max-error", '\0', "PERCENT", kSolve | kCode | kTable,
     "exit with status 3 when the register value misses the bit rate by more, or does not fit",
     "fail with status 3 beyond this error",
     R"(Checks the result for a build: the command fails with status 3, writes nothing and names the
error it reached on standard error when the count does not fit the register (1 to 256) or the
bit rate its register value really gives is further off than
.IR percent .
For table, each listed rate needs one divider within the limit.)",
     {}, false, 0, MaxError},
    {"self-check", '\0', "PERCENT|link", kCode | kBoard,
     "code: precede it with a check at build time that fails where the bit rate misses --baud by more, "
     "or (link) where the link would not work",
     "check the bit rate or the link at build time",
     R"(With code and
.BR \-\-baud :
the same initialisation code, preceded by a block of plain preprocessor C that defines the
crystal, the bit rate, the divider and the error allowed as macros a build can override
.RB ( UART0_XTAL_HZ ,
.BR UART0_BAUD ,
.BR UART0_CLOCK_DIVIDER ,
.B UART0_MAX_ERROR_BP
in hundredths of a percent), works out the division count from them as the calculator does,
and stops the build with
.B #error
where the count does not fit the register or the real bit rate is further off than
.IR percent ;
u0brg and the count source's bits are then written from the same macros.
The arithmetic holds where the preprocessor computes in 32 bits.
The crystal and the bit rate must be whole numbers of hertz, the crystal up to )" +
         Whole(kMostSelfCheckHz) + " Hz, and the divider " + DividerWords("or") + " (or auto); " + "from 0 to " +
         Whole(kMostSelfCheckBp / 100.0) + R"( percent, with at most two decimals.
With
.BR link ,
the block checks the link instead of an error allowed: the frame, our crystal's tolerance, the
far end
.RB ( \-\-peer\-error
or
.BR \-\-peer\-chip ,
.BR \-\-peer\-ppm ,
.BR \-\-peer\-sampling )
and
.BR \-\-min\-margin ,
judged exactly as the link is judged everywhere else, for the crystal and the divider the
build gives. The window the real bit rate must lie in is worked out when the code is written, for
the far end's rate for
.BR \-\-baud ;
the block stops the build where the rate is too slow or too fast for it, naming the receiver's
limit it misses, and where UART0_BAUD is changed.
Where the block would stop the build for the values it is written with, nothing is written and
the check fails with status 3, naming the error and the tolerance, or what the link lacks.)",
     {}, false, 0, SelfCheck},
    {"from", '\0', "HZ", kCrystals, "crystals: the lowest frequency to consider (default " + HzWithUnit(PlanRequest{}.fromHz) + ")",
     "lowest frequency, e.g. 1M",
     R"(With crystals: the lowest frequency to consider, with a unit as for
.B \-\-crystal
()" + Megahertz(PlanRequest{}.fromHz) + " by default); from 1 Hz to " + Whole(kHighestPlannedHz) + " Hz.",
     {}, false, 0,
     [](Arguments& a, Command, const std::string& v) { return Number(a.fromHz, v, "--from takes " + HzRange()); }},
    {"to", '\0', "HZ", kCrystals, "crystals: the highest frequency to consider (default " + HzWithUnit(PlanRequest{}.toHz) + ")",
     "highest frequency, e.g. 20M",
     "With crystals: the highest frequency to consider (" + Megahertz(PlanRequest{}.toHz) + R"( by default), no lower than
.BR \-\-from .)",
     {}, false, 0,
     [](Arguments& a, Command, const std::string& v) { return Number(a.toHz, v, "--to takes " + HzRange()); }},
    {"frame", '\0', "FRAME", kLinkCommands | kTiming | kBoard,
     "the frame the link carries: data bits, parity and stop bits, such as 8N1 (the default), "
     "7E1, 9O2",
     "frame of the link",
     "The frame the link carries: the data bits (" + ChoiceWords(kDataBitChoices) +
         "), the parity (N, E or O, in either case)\nand the stop bits (" + ChoiceWords(kStopBitChoices) + R"(), such as
.B 8N1
(the default),
.B 7E1
or
.BR 9O2 .)",
     kFrameChoices, false, 0, FrameOption},
    {"crystal-ppm", '\0', "PPM", kLinkCommands | kBoard,
     "our crystal's tolerance, plus or minus, " + PpmRange(), "our crystal's tolerance (ppm)",
     "Our crystal's tolerance, plus or minus, " + PpmRange() + ".", {}, false, 0, CrystalPpm},
    {"peer-error", '\0', "PERCENT", kLinkCommands | kBoard,
     "the other end's bit-rate error, plus or minus, " + PeerRange() + "; with it or "
     "--crystal-ppm the ratings follow the link's margin",
     "the other end's bit-rate error (%)",
     "How far the other end's bit rate may be off the wanted one, plus or minus, " + PeerRange() +
         R"(.
.IP
The link budget: a receiver that samples each bit 16 times reads a frame while the ratio of
the incoming bit rate to its own stays within limits set by the frame's length (95.36 % to
104.58 % for 8N1, 96.17 % to 103.78 % for 9E1).
Both ends receive, so every combination of both tolerances is tried in both directions; the
link works when all of them stay within, and the margin is how far the worst one stays inside.
Every command shows the margin and whether the link works.
With
.B \-\-crystal\-ppm
or
.B \-\-peer\-error
given, the ratings and the best divider (and
.BR "\-\-divider auto" )
follow the margin: at least 1 % good, less marginal, a link that fails bad; without them they
follow the error alone.)",
     {}, false, 0, PeerError},
    PeerChipOption(),
    PeerPpmOption(),
    PeerSamplingOption(),
    {"min-margin", '\0', "PERCENT", kLinkCommands | kBoard,
     "exit with status 3 when the link's margin is smaller, or the link does not work",
     "fail with status 3 below this margin",
     R"(Checks the link for a build: the command fails with status 3, writes nothing and names the
margin it reached when the link does not work or its margin is below
.IR percent .
For table, each listed rate needs one divider that passes; for crystals, every rate on one
standard crystal in the range.)",
     {}, false, 0, MinMargin},
    {"break", '\0', "MICROSECONDS", kTiming,
     "timing: the divider and count at which sending 0x00 holds the line low at least this long, "
     "followed by a mark of at least " + std::to_string(kLeastMarkMicroseconds) + " µs (88 is DMX512's break)",
     "break to make by sending 0x00 (µs)",
     R"(With timing: the divider and count, at the same crystal, at which sending 0x00 holds the line
low (its start and data bits) at least this many microseconds and then high (its stop bits) at
least )" + std::to_string(kLeastMarkMicroseconds) + R"( microseconds, as DMX512's break and mark after break (88 and 8) ask; of those
the fastest, so that the line is held no longer than needed.
Above 0 and at most one second; a break no setting reaches fails with status 3.)",
     {}, false, 0,
     [](Arguments& a, Command, const std::string& v) {
       // The reading goes into the arguments before it is tested, so a refused text also replaces
       // what an earlier --break had stored. The returned string, not the field's old value, tells
       // the caller whether to go on.
       a.breakLength = ReadBreakMicroseconds(v);
       if (a.breakLength) return std::string();
       // The number of decimals comes from its constant, but the limit of 1000000 is plain text
       // here and "one second" in the manual entry. A change to the range ReadBreakMicroseconds
       // accepts has to be carried into both by hand.
       return "--break takes microseconds above 0, up to 1000000, with at most " +
              std::to_string(kMostMicrosecondDecimals) + " decimals, not " + Quoted(v);
     }},
    ChipOption(),
    {"version", 'V', "", kOverview, "the version", "show the version", "Prints the version."},
    {"help", 'h', "", kOverview | kEveryCommand, "this help", "show the usage",
     R"(Prints the usage, or a command's options after the command.
It takes no other arguments.)"},
};


}  // namespace

// The view points at a string literal, which lives as long as the program and needs no start-up
// code, unlike the strings and the table above. The manual texts in the table name status 3 as
// well, so a changed number has to be changed there too.
const std::string_view kExitStatuses =
    "Exit status: 0 done, 1 the output could not be written, 2 a usage error or a text the\n"
    "calculator rejects, 3 a check that failed (--max-error, --min-margin, --divider auto).\n";

// The span refers to the table itself and copies nothing, so it stays valid for the whole run. The
// table is filled during start-up, so an initialiser of a global in another source file must not
// call this: the order between source files is not fixed.
std::span<const Option> Options() { return kOptions; }


}  // namespace tolmira::cli
