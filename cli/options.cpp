#include "cli/options.h"

#include <algorithm>
#include <string_view>

#include "cli/quantity_text.h"
#include "core/number_reading.h"

namespace tolmira::cli {
namespace {

constexpr unsigned Bit(Command command) { return 1U << static_cast<unsigned>(command); }
constexpr unsigned kSolve = Bit(Command::kSolve);
constexpr unsigned kCode = Bit(Command::kCode);
constexpr unsigned kTable = Bit(Command::kTable);

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return lower;
}

// Stores an option's value in the arguments; returns why it was refused, or an empty string.
using Apply = std::string (*)(Arguments&, Command, const std::string& value);

struct Option {
  std::string_view name;   // the long form
  char shortName;          // '\0' where there is none
  std::string_view value;  // as the help shows it; empty for an option that takes none
  unsigned commands;
  std::string_view help;
  Apply apply;
};

std::string Quantity(std::string& into, const std::string& value) {
  QuantityText text = WithUnit(value);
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

std::string MaxError(Arguments& a, Command, const std::string& value) {
  std::string_view number = value;
  if (!number.empty() && number.back() == '%') number.remove_suffix(1);
  const auto read = FieldExchange::ParseReal(number);
  if (!read.accepted || !(read.value >= 0.0) || read.value > 100000.0) {
    return "--max-error takes a percentage from 0 up, not '" + value + "'";
  }
  a.maxErrorPercent = read.value;
  return {};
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
};

struct CommandInfo {
  std::string_view name;
  Command command;
  std::string_view operands;
  std::string_view description;
};

const CommandInfo kCommands[] = {
    {"solve", Command::kSolve, " crystal|baud|brg",
     "Reads the texts as the calculator's boxes do, solves one quantity and prints the five\n"
     "shown texts as name=value lines (or JSON). Unset texts take the start values 20000000,\n"
     "1, 1 and 9600.\n"},
    {"code", Command::kCode, "",
     "Prints the UART0 initialisation code for the crystal, divider and division count, or for\n"
     "the count that --baud solves as the U0BRG button does.\n"},
    {"table", Command::kTable, "",
     "Prints for each bit rate and divider the division count, the register value, the bit rate\n"
     "it really gives and the error, the best usable divider marked; the common rates by default.\n"},
};

constexpr std::string_view kExitStatuses =
    "Exit status: 0 done, 1 the output could not be written, 2 a usage error or a text the\n"
    "calculator rejects, 3 a check that failed (--max-error, --divider auto).\n";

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

// Whether `arg` names an option of any command, so that it cannot stand as another's value.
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

std::string OptionSynopsis(const Option& option) {
  std::string text = "--";
  text.append(option.name);
  if (!option.value.empty()) text.append(1, ' ').append(option.value);
  return text;
}

// An option's line of the help, its text wrapped at 79 columns below column 26.
std::string Wrapped(std::string line, std::string_view help) {
  constexpr std::size_t kColumn = 26;
  constexpr std::size_t kWidth = 79;
  std::string text;
  if (line.size() + 2 > kColumn) {
    text = line + "\n";
    line.clear();
  }
  line.resize(kColumn, ' ');
  std::size_t wordsOnLine = 0;
  while (!help.empty()) {
    const std::size_t space = help.find(' ');
    const std::string_view word = help.substr(0, space);
    // Chinese characters take two columns; their UTF-8 bytes count three each, near enough.
    if (wordsOnLine > 0 && line.size() + 1 + word.size() > kWidth) {
      text += line + "\n";
      line.assign(kColumn, ' ');
      wordsOnLine = 0;
    }
    if (wordsOnLine > 0) line += ' ';
    line.append(word);
    ++wordsOnLine;
    help.remove_prefix(space == std::string_view::npos ? help.size() : space + 1);
  }
  return text + line + "\n";
}

std::string Synopsis(const CommandInfo& info) {
  return "tolmira-cli " + std::string(info.name) + std::string(info.operands) + " [OPTION]...\n";
}

// Reads the words after the command into `a`; returns why they were refused, or "".
std::string ReadWords(const CommandInfo& info, const std::vector<std::string>& words,
                      Arguments& a) {
  std::vector<std::string> operands;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (optionsEnded || word.size() < 2 || word[0] != '-') {
      operands.push_back(word);
      continue;
    }
    if (word == "--") {
      optionsEnded = true;
      continue;
    }
    const bool isLong = word[1] == '-';
    const std::size_t equals = isLong ? word.find('=') : std::string::npos;
    const std::string name = isLong ? word.substr(2, equals - 2) : word.substr(0, 2);
    const Option* option = FindOption(isLong ? std::string_view(name) : std::string_view(),
                                      isLong ? '\0' : word[1], info.command);
    if (option == nullptr) {
      return "unknown option '" + (isLong ? "--" + name : name) + "' for " + std::string(info.name);
    }
    const std::string shown = "--" + std::string(option->name);
    std::string value;
    if (option->value.empty()) {
      if (equals != std::string::npos || (!isLong && word.size() > 2)) {
        return "option '" + shown + "' takes no value";
      }
    } else if (equals != std::string::npos) {
      value = word.substr(equals + 1);
    } else if (!isLong && word.size() > 2) {
      value = word.substr(2);
    } else if (i + 1 < words.size() && !IsOptionName(words[i + 1])) {
      value = words[++i];
    } else if (i + 1 < words.size()) {
      return "option '" + shown + "' needs a value, not the option '" + words[i + 1] + "'";
    } else {
      return "option '" + shown + "' needs a value";
    }
    if (std::string refused = option->apply(a, info.command, value); !refused.empty()) {
      return refused;
    }
  }

  std::size_t wanted = info.command == Command::kSolve ? 1 : 0;
  if (operands.size() < wanted) return "solve needs crystal, baud or brg";
  if (operands.size() > wanted) return "unexpected argument '" + operands[wanted] + "'";
  if (info.command == Command::kSolve) {
    const std::string& target = operands[0];
    if (target == "crystal") {
      a.target = SolveTarget::kCrystal;
    } else if (target == "baud") {
      a.target = SolveTarget::kBaud;
    } else if (target == "brg") {
      a.target = SolveTarget::kBrg;
    } else {
      return "solve needs crystal, baud or brg, not '" + target + "'";
    }
  }
  if (info.command == Command::kTable && a.crystals && a.crystalGiven) {
    return "--crystals lists the common crystals: leave out --crystal";
  }
  if (info.command == Command::kCode) {
    if (a.brgGiven && a.baudGiven) return "--brg and --baud are alternatives: give one of them";
    if (a.autoDivider && !a.baudGiven) return "--divider auto needs the bit rate: give --baud";
  }
  return {};
}

}  // namespace

std::string SynopsisText() {
  std::string text;
  for (const CommandInfo& info : kCommands) text += (text.empty() ? "usage: " : "       ") + Synopsis(info);
  return text + "       tolmira-cli --version | --help | COMMAND --help\n";
}

std::string UsageText(const std::string& topic) {
  const CommandInfo* info = FindCommand(topic);
  if (info == nullptr) {
    return SynopsisText() +
           "\nThe calculator's solvers, code generator and bit-rate table for scripts, reading\n"
           "every text as the window's boxes do. 'tolmira-cli COMMAND --help' lists a command's\n"
           "options.\n\n" +
           std::string(kExitStatuses);
  }
  std::string text = "usage: " + Synopsis(*info) + std::string(info->description) + "\nOptions:\n";
  for (const Option& option : kOptions) {
    if ((option.commands & Bit(info->command)) == 0) continue;
    std::string left = "  ";
    left += option.shortName != '\0' ? std::string("-") + option.shortName + ", " : "    ";
    left += OptionSynopsis(option);
    text += Wrapped(left, option.help);
  }
  return text + "  -h, --help              this help\n\n" + std::string(kExitStatuses);
}

ParseOutcome ParseArguments(const std::vector<std::string>& args) {
  Arguments parsed;
  if (args.empty()) return {std::nullopt, "a command is missing"};
  const std::string& first = args[0];
  if (IsHelp(first) || first == "help") {
    if (args.size() == 1) return {parsed, ""};
    if (first == "help" && args.size() == 2 && FindCommand(args[1]) != nullptr) {
      parsed.helpTopic = args[1];
      return {parsed, ""};
    }
    return {std::nullopt, "--help takes no other arguments"};
  }
  if (IsVersion(first)) {
    if (args.size() != 1) return {std::nullopt, "--version takes no other arguments"};
    parsed.command = Command::kVersion;
    return {parsed, ""};
  }
  const CommandInfo* info = FindCommand(first);
  if (info == nullptr) {
    return {std::nullopt, (first[0] == '-' ? "unknown option '" : "unknown command '") + first + "'"};
  }

  const std::vector<std::string> words(args.begin() + 1, args.end());
  const auto endOfOptions = std::find(words.begin(), words.end(), "--");
  if (std::any_of(words.begin(), endOfOptions, IsHelp)) {
    if (words.size() != 1) return {std::nullopt, "--help takes no other arguments"};
    parsed.helpTopic = first;
    return {parsed, ""};
  }
  parsed.command = info->command;
  if (std::string refused = ReadWords(*info, words, parsed); !refused.empty()) {
    return {std::nullopt, std::move(refused)};
  }
  return {parsed, ""};
}

}  // namespace tolmira::cli
