// tolmira-cli's commands: what each runs, its synopsis and help, and its entry in the manual page.
#include <iterator>
#include <string>

#include "cli/commands.h"
#include "cli/option_readers.h"
#include "cli/option_table.h"
#include "core/board_file.h"
#include "core/baud_table.h"
#include "core/crystal_plan.h"
#include "core/field_exchange.h"
#include "core/number_writing.h"
#include "core/protocol_times.h"

namespace tolmira::cli {

// Made on first use, so that the options' help, which names the commands, finds them whatever
// the order the program's tables are made in.
std::span<const CommandInfo> Commands() {
  // Each entry pairs a command's name and enum value with the function that runs it, then its
  // texts in a fixed order: positional synopsis, accepted positional words, one-line summary,
  // help, an option's long name or an empty string, and the manual's entry. The initialiser is
  // positional, so two strings swapped by mistake would still compile. The help is plain text with
  // its own line ends; the manual's entry is roff, where a line starting with a dot is a request,
  // so rewrapping it can change its meaning. kHelp and kVersion have no entry, so a search by enum
  // value must allow for finding none.
  static const CommandInfo commands[] = {
    {"solve", Command::kSolve, RunSolve, " crystal|baud|brg", "crystal baud brg",
     "solve crystal, baud or brg from the others",
     "Reads the texts as the calculator's boxes do, solves one quantity and prints the five\n"
     "shown texts as name=value lines (or JSON), then the link's frame, margin and verdict.\n"
     "Unset texts take the start values " + FieldExchange::StartTexts().crystal + ", " +
         FieldExchange::StartTexts().divider + ", " + FieldExchange::StartTexts().brg + " and " +
         FieldExchange::StartTexts().baud + ".\n",
     "",
     R"(Solves one quantity from the others, as the window's buttons do, and prints the five texts the
boxes then show as
.IR name = value
lines, or as JSON, followed by the link's frame, margin and whether it works.)"},
    {"code", Command::kCode, RunCode, "", "", "print the UART0 initialisation code",
     "Prints the UART0 initialisation code for the crystal, divider and division count, or for\n"
     "the count that --baud solves as the U0BRG button does.\n",
     "",
     R"(Prints the initialisation code for the crystal frequency, divider and division count.
With
.B \-\-baud
instead of
.BR \-\-brg ,
the count is first solved for that bit rate as the U0BRG button solves it.)"},
    {"table", Command::kTable, RunTable, "", "", "print the bit-rate error table",
     "Prints for each bit rate and divider the division count, the register value, the bit rate\n"
     "it really gives, the error and the link's margin, the best divider marked; the common\n"
     "rates by default.\n",
     "",
     R"(Prints, for each bit rate and divider, the division count the code loads, the register value,
the bit rate that value really gives, the error, the link's margin, whether it works and a
rating; the best divider of each rate is marked, even where it is rated bad (it is the closest
setting there is), and a rate that no divider reaches says so.
Without
.B \-\-baud
it lists the common bit rates from )" + FormatReal(kCommonBaudRates[0], 15) + " to " +
         FormatReal(std::end(kCommonBaudRates)[-1], 15) + R"(.)"},
    {"crystals", Command::kCrystals, RunCrystals, "", "", "rank the standard crystals for several bit rates",
     "Ranks the standard crystals from --from to --to for every --baud the board needs, each by\n"
     "its worst rate's margin and error, with each rate's divider, register value and error;\n"
     "then the frequencies at which every rate is exact.\n",
     "baud",
     R"(Answers which crystal to put on a board that needs several bit rates at once (one
.B \-\-baud
for each, up to )" + std::to_string(kMostPlannedRates) + R"(): every standard crystal from
.B \-\-from
to
.B \-\-to
()" + Megahertz(PlanRequest{}.fromHz) + " to " + Megahertz(PlanRequest{}.toHz) +
         R"( by default), each with the setting the table marks best for every rate under
the link budget, ranked by its worst rate's margin, then its worst error, then the higher
frequency, a crystal on which a rate fails last with that rate named; then the frequencies at
which every rate is exact (a divider of )" + DividerWords("or") +
         R"( and a count of 1 to 256), lowest first, at
most ten, each marked where a crystal is stocked at it, or the lowest above the range where none
lies in it.
With
.BR \-\-min\-margin ,
the command fails with status 3 and writes nothing when no standard crystal in the range gives
every rate that margin.)"},
    {"frame", Command::kFrame, RunFrame, "", "", "draw the frame and the receiver's samples under the link budget",
     "Draws the frame on the wire and where each end's receiver samples it, in the four worst cases\n"
     "of the link budget (each end sending, at its fastest and at its slowest against the other),\n"
     "each with its margin, for the crystal, divider and count (or the count --baud solves): as\n"
     "text, JSON or an SVG picture.\n",
     "",
     R"(Draws the frame on the wire and where each end's receiver samples it, for the crystal
frequency, divider and division count (or the count that
.B \-\-baud
solves) under the link budget: the four worst cases (each end sending, at its fastest and at its
slowest against the other), each with its ratio, its margin and the sample offsets of every bit,
as text or JSON, or as a standalone SVG picture with
.BR "\-\-format svg" ;
a case that fails names the first sample that falls outside its bit.
With
.BR \-\-min\-margin ,
the command fails with status 3 when a case leaves less.)"},
    {"timing", Command::kTiming, RunTiming, "", "", "the times a protocol needs at the real bit rate",
     "Prints, from the bit rate the register really gives (the count --baud solves, or --brg's), a\n"
     "character's time, the Modbus RTU silences t1.5 and t3.5 and the LIN break; with --break, the\n"
     "divider and count at which sending 0x00 makes a break that long.\n",
     "",
     R"(Prints the times a protocol over the UART needs, from the bit rate the register really gives
(the count that
.B \-\-baud
solves, or
.BR \-\-brg ),
not the one wanted: a character's time (start, data, parity and stop bits); Modbus RTU's silences
between characters (t1.5) and between frames (t3.5), 1.5 and 3.5 characters up to 19200 bit/s and
750 and 1750 microseconds above it, with a note where the frame is not one RTU mode allows (8E1,
8O1 or 8N2); and LIN's break of 13 bit times.
With
.BR \-\-break ,
also the divider and count at the same crystal at which sending 0x00 makes a break of at least
that many microseconds followed by a mark of at least )" + std::to_string(kLeastMarkMicroseconds) + R"(, the fastest such setting.)"},
    {"peer", Command::kPeer, RunPeer, "", "", "the rate a USB-serial bridge makes for a requested one",
     "Prints the bit rate a USB-serial bridge really makes when asked for --baud, by the divisor rule\n"
     "its maker documents, and its error; a rate from the chip's fixed table is marked nominal.\n",
     "chip",
     R"(Prints the bit rate that the USB-serial bridge
.B \-\-chip
really makes when asked for
.BR \-\-baud ,
by the divisor rule its maker documents, and its error against the rate asked for. A bridge
that takes its rate from a fixed table (CP2102, and PL2303 for the rates of its driver's list)
gives the table's value as it stands: the output marks it nominal. A rate the chip cannot make
fails with status 3.)"},
    {"board", Command::kBoard, RunBoard, "", "", "write a board's record",
     "Writes the board's record: the crystal, the divider (or auto), every rate the board uses\n"
     "(--baud once for each), the link budget, --min-margin and --self-check (link by default),\n"
     "each as typed, as one JSON document.\n",
     "baud",
     R"(Writes a board's record, one JSON document a board: the crystal, the divider (or
.BR auto ),
every UART0 rate the board uses
.RB ( \-\-baud
once for each, the boot loader's and the application's, 1 to )" + std::to_string(kMostBoardRates) + R"(), the frame, both
tolerances, the far end and its sampling,
.B \-\-min\-margin
and
.B \-\-self\-check
.RB ( link
unless another is given), each kept as it was typed, with its format version. Every text is first
read as code reads it for each rate: one it refuses is refused here, with status 2.
With
.BR \-o ,
the file is replaced whole or not at all.)"},
    {"check", Command::kCheck, RunCheck, "", "", "check every rate of a board's record",
     "Checks every rate of the board's record --board: each must reach its rate, its link must\n"
     "work with the record's margin, and its self-checking code must build; exits 3 naming each\n"
     "rate that fails and why.\n",
     "board",
     R"(Checks every rate of the board's record
.B \-\-board
as code checks one: each rate's count must fit the register, its link must work with the record's
minimum margin, and the self-checking code the record asks for must build for it. Exits 0 and says
so when every rate passes; exits 3, naming each rate that fails and why, on standard error,
otherwise: a gate for a build or CI. A file that is not a board's record (not JSON, a newer
format, a member of the wrong kind, more rates than )" + std::to_string(kMostBoardRates) + R"(, a text code refuses, or larger
than )" + std::to_string(kMostBoardBytes) + R"( bytes) is refused with status 2, naming where and what was expected.)"},
    {"report", Command::kReport, RunReport, "", "", "write a board's review sheet",
     "Writes the review sheet of the board's record --board: one self-contained HTML page (no\n"
     "script, nothing fetched, laid out for A4) with the settings and, for each rate, its setting\n"
     "with the table's figures, the link's margin in words, its frame picture and the\n"
     "self-checking code.\n",
     "board",
     R"(Writes the review sheet of the board's record
.BR \-\-board :
one self-contained HTML page, with no script and nothing fetched, laid out to print on A4: the
board's settings as typed, then for each rate the setting code writes (divider, count, register
value, the bit rate it really gives, the error, the far end's real rate), the link's margin in
words, the frame picture with its heading and legend, and the self-checking code, or why it would
stop its build. A record that does not read is refused as check refuses it.)"},
};
  // The span does not own the entries; it stays valid after the return because the array is static
  // and is built once, on the first call. A plain local array here would leave every caller with a
  // dangling view. Limits such as kMostBoardRates were joined into the texts from their constants,
  // but figures typed out in them, such as the exit statuses or "1 to 256", have to be changed by
  // hand along with the code they describe.
  return commands;
}

}  // namespace tolmira::cli
