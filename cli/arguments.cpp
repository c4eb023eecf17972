/*
 * Turns the command line's words into an Arguments record, or into a message saying what is wrong
 * with them. The first word picks the command, and the command then decides which options the loop
 * accepts, each followed by its value. Parsing stops at the first error or request for help.
 * Crystal, divider, count and bit-rate values stay as text and are not checked here.
 */
#include "arguments.h"

#include <map>
#include <set>

namespace tolmira::cli {
namespace {

// Keyed by the command word that ParseArguments stores as helpTopic. The general entry must stay,
// since UsageText falls back on it through at(), which throws when the key is absent.
const std::map<std::string, std::string> kUsage = {
    {"", "usage: tolmira-cli solve crystal|baud|brg [--crystal T] [--divider T] [--brg T] [--baud T]\n"
         "       tolmira-cli code [--crystal T] [--divider T] [--brg T] [--encoding utf8|gbk] [-o FILE]\n"
         "       tolmira-cli table [--crystal T] [--baud T ...] [--format text|csv|json]\n"
         "       tolmira-cli --version | --help | COMMAND --help\n"},
    {"solve", "usage: tolmira-cli solve crystal|baud|brg [--crystal T] [--divider T] [--brg T] [--baud T]\n"
              "Reads the texts as the calculator's boxes do, solves one quantity and prints the\n"
              "five shown texts as name=value lines. Unset texts take the start values\n"
              "20000000, 1, 1 and 9600. A rejected text exits with status 2.\n"},
    {"code", "usage: tolmira-cli code [--crystal T] [--divider T] [--brg T] [--encoding utf8|gbk] [-o FILE]\n"
             "Prints the UART0 initialisation code, in UTF-8 by default or in the calculator's\n"
             "own GBK bytes; -o writes it to FILE, replacing it whole or not at all.\n"},
    {"table", "usage: tolmira-cli table [--crystal T] [--baud T ...] [--format text|csv|json]\n"
              "Prints for each bit rate and each divider 1, 8, 32 the division count, the register\n"
              "value, the bit rate it really gives and the error; the common rates by default.\n"},
};

// Every option takes a value.
const std::map<Command, std::set<std::string>> kOptions = {
    {Command::kSolve, {"--crystal", "--divider", "--brg", "--baud"}},
    {Command::kCode, {"--crystal", "--divider", "--brg", "--encoding", "-o"}},
    {Command::kTable, {"--crystal", "--baud", "--format"}},
};

}  // namespace

std::string UsageText(const std::string& topic) {
  const auto found = kUsage.find(topic);
  return found != kUsage.end() ? found->second : kUsage.at("");
}

ParseOutcome ParseArguments(const std::vector<std::string>& args) {
  Arguments parsed;
  if (args.empty()) return {std::nullopt, "a command is missing"};
  const std::string& command = args[0];
  // Returned untouched, so the defaults of Arguments decide what a plain request for help means;
  // words after it are not read.
  if (command == "--help" || command == "-h" || command == "help") return {parsed, ""};
  if (command == "--version") {
    parsed.command = Command::kVersion;
    return {parsed, ""};
  }

  // Index of the next unread word. For "solve baud --brg 5" the target is read at 1, the option at
  // 2 and its value at 3.
  std::size_t i = 1;
  if (command == "solve") {
    parsed.command = Command::kSolve;
    // Tested before the target is read, or "solve --help" would be refused as an unknown target.
    if (i < args.size() && (args[i] == "--help" || args[i] == "-h")) {
      parsed.command = Command::kHelp;
      parsed.helpTopic = command;
      return {parsed, ""};
    }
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
  } else if (command == "code") {
    parsed.command = Command::kCode;
  } else if (command == "table") {
    parsed.command = Command::kTable;
  } else {
    return {std::nullopt, "unknown command '" + command + "'"};
  }

  for (; i < args.size(); ++i) {
    const std::string& option = args[i];
    // Comes before the lookup because kOptions does not list the help words. An error in an
    // earlier option is still reported first.
    if (option == "--help" || option == "-h") {
      parsed.command = Command::kHelp;
      parsed.helpTopic = command;
      return {parsed, ""};
    }
    // Only solve, code and table get this far, and each has an entry, so at() does not throw; a
    // new command with options needs one too.
    if (!kOptions.at(parsed.command).contains(option)) {
      return {std::nullopt, "unknown option '" + option + "' for " + command};
    }
    if (i + 1 >= args.size()) return {std::nullopt, "option '" + option + "' needs a value"};
    // Whatever follows is the value, even if it looks like an option: "--crystal --help" sets the
    // crystal to "--help".
    const std::string& value = args[++i];
    if (option == "--crystal") {
      parsed.crystal = value;
    } else if (option == "--divider") {
      parsed.divider = value;
    } else if (option == "--brg") {
      parsed.brg = value;
    } else if (option == "--baud") {
      // The table gathers repeated rates in the order given, duplicates included; for solve the
      // last one wins.
      if (parsed.command == Command::kTable) {
        parsed.tableBauds.push_back(value);
      } else {
        parsed.baud = value;
      }
    } else if (option == "--encoding") {
      if (value != "gbk" && value != "utf8" && value != "utf-8") {
        return {std::nullopt, "--encoding takes utf8 or gbk, not '" + value + "'"};
      }
      // Both spellings of UTF-8 clear the flag, so a later --encoding overrides an earlier gbk.
      parsed.gbk = value == "gbk";
    } else if (option == "-o") {
      if (value.empty()) return {std::nullopt, "option '-o' needs a file name"};
      parsed.outputFile = value;
    } else {
      // Only --format is left here, as kOptions has refused everything else. An option added there
      // needs its own branch above, or its value would be read as a format.
      if (value == "text") {
        parsed.format = TableFormat::kText;
      } else if (value == "csv") {
        parsed.format = TableFormat::kCsv;
      } else if (value == "json") {
        parsed.format = TableFormat::kJson;
      } else {
        return {std::nullopt, "--format takes text, csv or json, not '" + value + "'"};
      }
    }
  }
  return {parsed, ""};
}

}  // namespace tolmira::cli
