// The fish completion: the commands before any command, then each option under the commands
// that take it, with its choices or file names.
#include <string>
#include <string_view>

#include "cli/man_and_completions/writers.h"
#include "cli/option_table.h"

namespace tolmira::cli {
namespace {

// A single-quoted fish word.
std::string Quoted(std::string_view text) {
  std::string out = "'";
  for (const char c : text) {
    if (c == '\'' || c == '\\') out += '\\';
    out += c;
  }
  return out + "'";
}

// The condition of a line for the commands in `commands`, kOverview standing for none yet.
std::string Condition(unsigned commands) {
  const bool before = (commands & kOverview) != 0;
  const bool after = (commands & kEveryCommand) == kEveryCommand;
  if (before && after) return "";
  if (before) return " -n \"not __fish_seen_subcommand_from $commands\"";
  return " -n \"__fish_seen_subcommand_from " + CommandNames(commands) + "\"";
}

std::string Line(const Option& option, unsigned commands, std::string_view choices) {
  std::string line = "complete -c tolmira-cli" + Condition(commands);
  if (option.shortName != '\0') line += std::string(" -s ") + option.shortName;
  line += " -l " + std::string(option.name);
  if (option.takesFile) {
    line += " -r -F";
  } else if (!option.value.empty()) {
    line += " -x";
    if (!choices.empty()) line += " -a " + Quoted(choices);
  }
  return line + " -d " + Quoted(option.summary) + "\n";
}

}  // namespace

std::string FishCompletion() {
  std::string text =
      "# fish completion for tolmira-cli, written from its option table\n"
      "set -l commands " + CommandNames(kEveryCommand) + "\n"
      "complete -c tolmira-cli -f\n";
  for (const CommandInfo& info : Commands()) {
    text += "complete -c tolmira-cli" + Condition(kOverview) + " -a " + std::string(info.name) +
            " -d " + Quoted(info.summary) + "\n";
    if (!info.operandChoices.empty()) {
      text += "complete -c tolmira-cli" + Condition(Bit(info.command)) + " -a " +
              Quoted(info.operandChoices) + "\n";
    }
  }
  for (const Option& option : Options()) {
    // A line for each set of choices, and one for the commands that have none.
    unsigned plain = option.commands;
    for (const Choices& choices : option.choices) {
      const unsigned commands = choices.commands & option.commands;
      if (commands == 0) continue;
      text += Line(option, commands, choices.words);
      plain &= ~commands;
    }
    if (plain != 0) text += Line(option, plain, {});
  }
  return text;
}

}  // namespace tolmira::cli
