#include "cli/options.h"

#include <iterator>
#include <string_view>

namespace tolmira::cli {
namespace {

constexpr unsigned Bit(Command command) { return 1U << static_cast<unsigned>(command); }
constexpr unsigned kSolveBit = Bit(Command::kSolve);
constexpr unsigned kCodeBit = Bit(Command::kCode);
constexpr unsigned kTableBit = Bit(Command::kTable);

// Stores an option's value; returns why it was refused, or an empty string.
using Apply = std::string (*)(Arguments&, const std::string& value);

struct Option {
  std::string_view name;
  std::string_view value;  // as the usage line shows it
  unsigned commands;
  Apply apply;
};

// Every option takes a value; the usage lines list them in this order.
const Option kOptions[] = {
    {"--crystal", "T", kSolveBit | kCodeBit | kTableBit,
     [](Arguments& a, const std::string& v) { return a.crystal = v, std::string(); }},
    {"--divider", "T", kSolveBit | kCodeBit,
     [](Arguments& a, const std::string& v) { return a.divider = v, std::string(); }},
    {"--brg", "T", kSolveBit | kCodeBit,
     [](Arguments& a, const std::string& v) { return a.brg = v, std::string(); }},
    {"--baud", "T", kSolveBit, [](Arguments& a, const std::string& v) { return a.baud = v, std::string(); }},
    {"--baud", "T ...", kTableBit,
     [](Arguments& a, const std::string& v) { return a.tableBauds.push_back(v), std::string(); }},
    {"--encoding", "utf8|gbk", kCodeBit,
     [](Arguments& a, const std::string& v) {
       if (v != "gbk" && v != "utf8" && v != "utf-8") {
         return "--encoding takes utf8 or gbk, not '" + v + "'";
       }
       a.gbk = v == "gbk";
       return std::string();
     }},
    {"-o", "FILE", kCodeBit,
     [](Arguments& a, const std::string& v) {
       if (v.empty()) return std::string("option '-o' needs a file name");
       a.outputFile = v;
       return std::string();
     }},
    {"--format", "text|csv|json", kTableBit,
     [](Arguments& a, const std::string& v) {
       if (v == "text") {
         a.format = TableFormat::kText;
       } else if (v == "csv") {
         a.format = TableFormat::kCsv;
       } else if (v == "json") {
         a.format = TableFormat::kJson;
       } else {
         return "--format takes text, csv or json, not '" + v + "'";
       }
       return std::string();
     }},
};

struct CommandInfo {
  std::string_view name;
  Command command;
  std::string_view operands;  // before the options in the usage line
  std::string_view description;
};

const CommandInfo kCommands[] = {
    {"solve", Command::kSolve, " crystal|baud|brg",
     "Reads the texts as the calculator's boxes do, solves one quantity and prints the\n"
     "five shown texts as name=value lines. Unset texts take the start values\n"
     "20000000, 1, 1 and 9600. A rejected text exits with status 2.\n"},
    {"code", Command::kCode, "",
     "Prints the UART0 initialisation code, in UTF-8 by default or in the calculator's\n"
     "own GBK bytes; -o writes it to FILE, replacing it whole or not at all.\n"},
    {"table", Command::kTable, "",
     "Prints for each bit rate and each divider 1, 8, 32 the division count, the register\n"
     "value, the bit rate it really gives and the error; the common rates by default.\n"},
};

std::string UsageLine(const CommandInfo& info) {
  std::string line = "tolmira-cli " + std::string(info.name) + std::string(info.operands);
  for (const Option& option : kOptions) {
    if ((option.commands & Bit(info.command)) == 0) continue;
    line += " [" + std::string(option.name) + " " + std::string(option.value) + "]";
  }
  return line + "\n";
}

const CommandInfo* FindCommand(std::string_view name) {
  for (const CommandInfo& info : kCommands) {
    if (info.name == name) return &info;
  }
  return nullptr;
}

const Option* FindOption(std::string_view name, Command command) {
  for (const Option& option : kOptions) {
    if (option.name == name && (option.commands & Bit(command)) != 0) return &option;
  }
  return nullptr;
}

bool IsHelp(const std::string& arg) { return arg == "--help" || arg == "-h"; }

}  // namespace

std::string UsageText(const std::string& topic) {
  if (const CommandInfo* info = FindCommand(topic)) {
    return "usage: " + UsageLine(*info) + std::string(info->description);
  }
  std::string text;
  for (const CommandInfo& info : kCommands) {
    text += (text.empty() ? "usage: " : "       ") + UsageLine(info);
  }
  return text + "       tolmira-cli --version | --help | COMMAND --help\n";
}

ParseOutcome ParseArguments(const std::vector<std::string>& args) {
  Arguments parsed;
  if (args.empty()) return {std::nullopt, "a command is missing"};
  const std::string& name = args[0];
  if (IsHelp(name) || name == "help") return {parsed, ""};
  if (name == "--version") {
    parsed.command = Command::kVersion;
    return {parsed, ""};
  }
  const CommandInfo* info = FindCommand(name);
  if (info == nullptr) return {std::nullopt, "unknown command '" + name + "'"};
  parsed.command = info->command;

  std::size_t i = 1;
  if (parsed.command == Command::kSolve && !(i < args.size() && IsHelp(args[i]))) {
    if (i >= args.size()) return {std::nullopt, "solve needs crystal, baud or brg"};
    const std::string& target = args[i++];
    if (target == "crystal") {
      parsed.target = SolveTarget::kCrystal;
    } else if (target == "baud") {
      parsed.target = SolveTarget::kBaud;
    } else if (target == "brg") {
      parsed.target = SolveTarget::kBrg;
    } else {
      return {std::nullopt, "solve needs crystal, baud or brg, not '" + target + "'"};
    }
  }

  for (; i < args.size(); ++i) {
    if (IsHelp(args[i])) {
      parsed.command = Command::kHelp;
      parsed.helpTopic = name;
      return {parsed, ""};
    }
    const Option* option = FindOption(args[i], parsed.command);
    if (option == nullptr) return {std::nullopt, "unknown option '" + args[i] + "' for " + name};
    if (i + 1 >= args.size()) return {std::nullopt, "option '" + args[i] + "' needs a value"};
    const std::string refused = option->apply(parsed, args[++i]);
    if (!refused.empty()) return {std::nullopt, refused};
  }
  return {parsed, ""};
}

}  // namespace tolmira::cli
