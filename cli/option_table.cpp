#include "cli/option_table.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "cli/quantity_text.h"
#include "core/link_budget_input.h"
#include "core/number_reading.h"

namespace tolmira::cli {
namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return lower;
}

std::string Quantity(std::string& into, const std::string& value) {
  UnitReading text = WithUnit(value);
  if (!text.boxText) return text.error;
  into = *text.boxText;
  return {};
}

std::string Divider(Arguments& a, Command command, const std::string& value) {
  if (command == Command::kCode && Lower(value) == "auto") {
    a.autoDivider = true;
    return {};
  }
  if (command != Command::kTable) {
    a.divider = value;
    return {};
  }
  a.tableDividers.clear();
  std::string_view rest = value;
  while (true) {
    const std::string_view item = rest.substr(0, rest.find(','));
    const std::int32_t divider = item == "1" ? 1 : item == "8" ? 8 : item == "32" ? 32 : 0;
    if (divider == 0 || std::count(a.tableDividers.begin(), a.tableDividers.end(), divider) != 0) {
      return "--divider takes a list of 1, 8 and 32, each once, not '" + value + "'";
    }
    a.tableDividers.push_back(divider);
    if (item.size() == rest.size()) return {};
    rest.remove_prefix(item.size() + 1);
  }
}

std::string Format(Arguments& a, Command command, const std::string& value) {
  const std::string format = Lower(value);
  if (format == "text") {
    a.format = OutputFormat::kText;
  } else if (format == "json") {
    a.format = OutputFormat::kJson;
  } else if (format == "csv" && command == Command::kTable) {
    a.format = OutputFormat::kCsv;
  } else {
    return std::string("--format takes ") +
           (command == Command::kTable ? "text, csv or json" : "text or json") + ", not '" + value +
           "'";
  }
  return {};
}

// A percentage from 0 to `most`, a '%' after it allowed; `refusal` says what the option takes.
std::string Percentage(std::optional<double>& into, const std::string& value, double most,
                       const char* refusal) {
  std::string_view number = value;
  if (!number.empty() && number.back() == '%') number.remove_suffix(1);
  const auto read = ParseReal(number);
  if (!read.accepted || !(read.value >= 0.0) || read.value > most) return refusal + (", not '" + value + "'");
  into = read.value;
  return {};
}

std::string MaxError(Arguments& a, Command, const std::string& value) {
  return Percentage(a.maxErrorPercent, value, 100000.0, "--max-error takes a percentage from 0 up");
}

std::string FrameOption(Arguments& a, Command, const std::string& value) {
  const std::optional<Frame> frame = ParseFrame(value);
  if (!frame) {
    return "--frame takes the data bits (7, 8 or 9), the parity (N, E or O) and the stop bits "
           "(1 or 2), such as 8N1, not '" + value + "'";
  }
  a.budget.frame = *frame;
  return {};
}

// A tolerance of the link budget read by the core's rule, a blank refused too; `wording` ends
// the refusal.
std::string Tolerance(double& into, std::optional<double> read, const std::string& value,
                      const char* wording) {
  if (!read || value.find_first_not_of(" \t") == std::string::npos) return wording + value + "'";
  into = *read;
  return {};
}

std::string CrystalPpm(Arguments& a, Command, const std::string& value) {
  return Tolerance(a.budget.crystalPpm, ReadCrystalPpm(value), value,
                   "--crystal-ppm takes a tolerance from 0 to 100000 ppm, not '");
}

std::string PeerError(Arguments& a, Command, const std::string& value) {
  return Tolerance(a.budget.peerErrorPercent, ReadPeerError(value), value,
                   "--peer-error takes a percentage from 0 to 20, not '");
}

std::string MinMargin(Arguments& a, Command, const std::string& value) {
  return Percentage(a.minMarginPercent, value, 100.0, "--min-margin takes a percentage from 0 to 100");
}

// Every option, in the order the help lists them.
const Option kOptions[] = {
    {"crystal", '\0', "HZ", kSolve | kCode | kTable,
     "crystal frequency, as the 晶振频率 box reads it, or with a unit: 20M, 11.0592MHz, 32.768k",
     [](Arguments& a, Command, const std::string& v) {
       a.crystalGiven = true;
       return Quantity(a.crystal, v);
     }},
    {"divider", '\0', "N", kSolve | kCode | kTable,
     "clock divider, as the U0C0_CLK box reads it; code: auto picks the best for --baud; "
     "table: a list such as 1,8",
     Divider},
    {"brg", '\0', "COUNT", kSolve | kCode, "division count, as the U0BRG box reads it",
     [](Arguments& a, Command, const std::string& v) {
       a.brgGiven = true;
       return a.brg = v, std::string();
     }},
    {"baud", '\0', "BPS", kSolve | kCode | kTable,
     "bit rate, as the 波特率 box reads it, or with a unit: 115.2k; code: solve the count for it "
     "instead of --brg; table: once for each rate to list",
     [](Arguments& a, Command command, const std::string& v) {
       if (command != Command::kTable) {
         a.baudGiven = true;
         return Quantity(a.baud, v);
       }
       std::string text;
       std::string refused = Quantity(text, v);
       if (refused.empty()) a.tableBauds.push_back(text);
       return refused;
     }},
    {"crystals", '\0', "", kTable, "list the common crystals for the bit rates instead",
     [](Arguments& a, Command, const std::string&) { return a.crystals = true, std::string(); }},
    {"encoding", '\0', "utf8|gbk", kCode,
     "the text's encoding: UTF-8 (the default) or the window's own GBK bytes",
     [](Arguments& a, Command, const std::string& v) {
       const std::string name = Lower(v);
       if (name != "gbk" && name != "utf8" && name != "utf-8") {
         return "--encoding takes utf8 or gbk, not '" + v + "'";
       }
       a.gbk = name == "gbk";
       return std::string();
     }},
    {"output", 'o', "FILE", kCode, "write to FILE, replaced whole or not at all; - is standard output",
     [](Arguments& a, Command, const std::string& v) {
       if (v.empty()) return std::string("--output needs a file name");
       a.outputFile = v;
       return std::string();
     }},
    {"format", 'f', "FORMAT", kSolve | kTable, "solve: text or json; table: text, csv or json",
     Format},
    {"max-error", '\0', "PERCENT", kSolve | kCode | kTable,
     "exit with status 3 when the register value misses the bit rate by more, or does not fit",
     MaxError},
    {"frame", '\0', "FRAME", kSolve | kCode | kTable,
     "the frame the link carries: data bits, parity and stop bits, such as 8N1 (the default), "
     "7E1, 9O2",
     FrameOption},
    {"crystal-ppm", '\0', "PPM", kSolve | kCode | kTable,
     "our crystal's tolerance, plus or minus, from 0 (the default) to 100000 ppm", CrystalPpm},
    {"peer-error", '\0', "PERCENT", kSolve | kCode | kTable,
     "the other end's bit-rate error, plus or minus, from 0 (the default) to 20 %; with it or "
     "--crystal-ppm the ratings follow the link's margin",
     PeerError},
    {"min-margin", '\0', "PERCENT", kSolve | kCode | kTable,
     "exit with status 3 when the link's margin is smaller, or the link does not work", MinMargin},
};

const CommandInfo kCommands[] = {
    {"solve", Command::kSolve, " crystal|baud|brg",
     "Reads the texts as the calculator's boxes do, solves one quantity and prints the five\n"
     "shown texts as name=value lines (or JSON), then the link's frame, margin and verdict.\n"
     "Unset texts take the start values 20000000, 1, 1 and 9600.\n"},
    {"code", Command::kCode, "",
     "Prints the UART0 initialisation code for the crystal, divider and division count, or for\n"
     "the count that --baud solves as the U0BRG button does.\n"},
    {"table", Command::kTable, "",
     "Prints for each bit rate and divider the division count, the register value, the bit rate\n"
     "it really gives, the error and the link's margin, the best usable divider marked; the\n"
     "common rates by default.\n"},
};

}  // namespace

const std::string_view kExitStatuses =
    "Exit status: 0 done, 1 the output could not be written, 2 a usage error or a text the\n"
    "calculator rejects, 3 a check that failed (--max-error, --min-margin, --divider auto).\n";

std::span<const Option> Options() { return kOptions; }
std::span<const CommandInfo> Commands() { return kCommands; }

const CommandInfo* FindCommand(std::string_view name) {
  for (const CommandInfo& info : kCommands) {
    if (info.name == name) return &info;
  }
  return nullptr;
}

const Option* FindOption(std::string_view name, char shortName, Command command) {
  for (const Option& option : kOptions) {
    if ((option.commands & Bit(command)) == 0) continue;
    if (shortName != '\0' ? option.shortName == shortName : option.name == name) return &option;
  }
  return nullptr;
}

bool IsHelp(std::string_view arg) { return arg == "--help" || arg == "-h"; }
bool IsVersion(std::string_view arg) { return arg == "--version" || arg == "-V"; }

bool IsOptionName(std::string_view arg) {
  if (arg == "--" || IsHelp(arg) || IsVersion(arg)) return true;
  if (arg.size() >= 3 && arg.substr(0, 2) == "--") {
    const std::string_view name = arg.substr(2, arg.find('=') - 2);
    return std::any_of(std::begin(kOptions), std::end(kOptions),
                       [&](const Option& o) { return o.name == name; });
  }
  return arg.size() == 2 && arg[0] == '-' &&
         std::any_of(std::begin(kOptions), std::end(kOptions),
                     [&](const Option& o) { return o.shortName != '\0' && o.shortName == arg[1]; });
}

}  // namespace tolmira::cli
