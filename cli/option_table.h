// The one table of tolmira-cli's commands and options: what the parser reads, what the help
// lists, and what the manual page's option list and the shell completions are written from.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "cli/arguments.h"
#include "cli/commands.h"

namespace tolmira::cli {

// The commands an option belongs to, one bit each; kOverview stands for the words before any
// command (where only --help and --version are read).
constexpr unsigned Bit(Command command) { return 1U << static_cast<unsigned>(command); }
constexpr unsigned kSolve = Bit(Command::kSolve);
constexpr unsigned kCode = Bit(Command::kCode);
constexpr unsigned kTable = Bit(Command::kTable);
constexpr unsigned kCrystals = Bit(Command::kCrystals);
constexpr unsigned kFrame = Bit(Command::kFrame);
constexpr unsigned kTiming = Bit(Command::kTiming);
constexpr unsigned kPeer = Bit(Command::kPeer);
constexpr unsigned kBoard = Bit(Command::kBoard);
constexpr unsigned kCheck = Bit(Command::kCheck);
constexpr unsigned kReport = Bit(Command::kReport);
// The commands that judge a link, and so take its budget.
constexpr unsigned kLinkCommands = kSolve | kCode | kTable | kCrystals | kFrame;
constexpr unsigned kEveryCommand = kLinkCommands | kTiming | kPeer;
constexpr unsigned kOverview = Bit(Command::kHelp);

// Stores an option's value in the arguments; returns why it was refused, or an empty string.
using Apply = std::string (*)(Arguments&, Command, const std::string& value);

// The words an option's value may be, for some of its commands (the shells complete them).
struct Choices {
  unsigned commands;
  std::string_view words;  // separated by single spaces
};

// One option: its names, the value it takes, the commands that have it, and its texts.
struct Option {
  std::string_view name;   // the long form
  char shortName;          // '\0' where there is none
  std::string_view value;  // as the help shows it; empty for an option that takes none
  unsigned commands;
  std::string help;        // its line of --help
  std::string_view summary;  // a few words for the shells' menus
  std::string manual;      // its paragraphs in the manual page, in roff
  std::span<const Choices> choices = {};
  bool takesFile = false;  // the shells complete file names
  unsigned repeats = 0;    // the commands where each use adds a value
  Apply apply = nullptr;   // nullptr for --help and --version, which are read before the table
};

struct CommandInfo {
  std::string_view name;
  Command command;
  Outcome (*run)(const Arguments&);  // what the command does
  std::string_view operands;  // as the synopsis shows them
  std::string_view operandChoices;  // the words an operand may be, separated by single spaces
  std::string_view summary;   // a few words for the shells' menus
  std::string description;
  std::string_view requiredOption;  // an option the synopsis names, as crystals' --baud; "" for none
  std::string manual;               // its entry in the manual page's list of commands, in roff
};

// Every option in the order the help and the manual list them, --help and --version last.
std::span<const Option> Options();
std::span<const CommandInfo> Commands();
// The closing paragraph of the overview's and every command's help.
extern const std::string_view kExitStatuses;

const CommandInfo* FindCommand(std::string_view name);
const CommandInfo* FindCommand(Command command);
// The option of `command` with that long name, or with `shortName` where that is not '\0'.
const Option* FindOption(std::string_view name, char shortName, Command command);
bool IsHelp(std::string_view arg);
bool IsVersion(std::string_view arg);
// Whether `arg` names an option of any command, so that it cannot stand as another's value.
bool IsOptionName(std::string_view arg);

}  // namespace tolmira::cli
