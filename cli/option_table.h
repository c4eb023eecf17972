// The one table of tolmira-cli's commands and options: what the parser reads, what the help
// lists, and what the manual page and the shell completions are checked against.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "cli/options.h"

namespace tolmira::cli {

// The commands an option belongs to, one bit each.
constexpr unsigned Bit(Command command) { return 1U << static_cast<unsigned>(command); }
constexpr unsigned kSolve = Bit(Command::kSolve);
constexpr unsigned kCode = Bit(Command::kCode);
constexpr unsigned kTable = Bit(Command::kTable);

// Stores an option's value in the arguments; returns why it was refused, or an empty string.
using Apply = std::string (*)(Arguments&, Command, const std::string& value);

// One option: its names, the value it takes, the commands that have it and its line of help.
struct Option {
  std::string_view name;   // the long form
  char shortName;          // '\0' where there is none
  std::string_view value;  // as the help shows it; empty for an option that takes none
  unsigned commands;
  std::string_view help;
  Apply apply;
};

struct CommandInfo {
  std::string_view name;
  Command command;
  std::string_view operands;
  std::string_view description;
};

std::span<const Option> Options();
std::span<const CommandInfo> Commands();
// The closing paragraph of the overview's and every command's help.
extern const std::string_view kExitStatuses;

const CommandInfo* FindCommand(std::string_view name);
// The option of `command` with that long name, or with `shortName` where that is not '\0'.
const Option* FindOption(std::string_view name, char shortName, Command command);
bool IsHelp(std::string_view arg);
bool IsVersion(std::string_view arg);
// Whether `arg` names an option of any command, so that it cannot stand as another's value.
bool IsOptionName(std::string_view arg);

}  // namespace tolmira::cli
