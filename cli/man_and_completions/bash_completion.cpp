// The bash completion: the commands, then each command's options and operands, and after an
// option its choices or file names.
#include <string>

#include "cli/man_and_completions/writers.h"
#include "cli/option_table.h"

namespace tolmira::cli {
namespace {

// The option's names as a case pattern and as words: "-o | --output", "--output -o".
std::string Pattern(const Option& option) {
  std::string pattern;
  if (option.shortName != '\0') pattern = std::string("-") + option.shortName + " | ";
  return pattern + "--" + std::string(option.name);
}

std::string Words(unsigned commandBit) {
  std::string words;
  for (const Option& option : Options()) {
    if ((option.commands & commandBit) == 0) continue;
    if (!words.empty()) words += ' ';
    words += "--" + std::string(option.name);
    if (option.shortName != '\0') words += std::string(" -") + option.shortName;
  }
  return words;
}

// The words offered at `commandBit`'s turn: its operands' choices and options, or after an
// option that takes a value, what that value may be.
std::string CommandCase(const CommandInfo& info) {
  const unsigned bit = Bit(info.command);
  std::string text = "    " + std::string(info.name) + ")\n      case $prev in\n";
  std::string free;  // the options whose value nothing completes
  for (const Option& option : Options()) {
    if ((option.commands & bit) == 0 || option.value.empty()) continue;
    if (option.takesFile) {
      text += "        " + Pattern(option) +
              ") mapfile -t COMPREPLY < <(compgen -f -- \"$cur\"); return ;;\n";
    } else if (const std::string_view choices = ChoicesFor(option, bit); !choices.empty()) {
      text += "        " + Pattern(option) + ") words=\"" + std::string(choices) + "\" ;;\n";
    } else {
      free += (free.empty() ? "" : " | ") + Pattern(option);
    }
  }
  if (!free.empty()) text += "        " + free + ") return ;;\n";
  std::string words = std::string(info.operandChoices);
  const std::string options = Words(bit);
  if (!words.empty() && !options.empty()) words += ' ';
  words += options;
  return text + "        *) words=\"" + words + "\" ;;\n      esac ;;\n";
}

}  // namespace

std::string BashCompletion() {
  std::string commands;
  std::string pattern;
  std::string cases;
  for (const CommandInfo& info : Commands()) {
    commands += (commands.empty() ? "" : " ") + std::string(info.name);
    pattern += (pattern.empty() ? "" : " | ") + std::string(info.name);
    cases += CommandCase(info);
  }
  return "# bash completion for tolmira-cli, written from its option table\n"
         "_tolmira_cli() {\n"
         "  local cur prev command words i\n"
         "  cur=${COMP_WORDS[COMP_CWORD]}\n"
         "  prev=${COMP_WORDS[COMP_CWORD - 1]}\n"
         "  command=\"\"\n"
         "  for ((i = 1; i < COMP_CWORD; i++)); do\n"
         "    case ${COMP_WORDS[i]} in\n"
         "      " + pattern + ") command=${COMP_WORDS[i]}; break ;;\n"
         "    esac\n"
         "  done\n"
         "  case $command in\n"
         "    \"\") words=\"" + commands + " " + Words(kOverview) + "\" ;;\n" +
         cases +
         "  esac\n"
         "  mapfile -t COMPREPLY < <(compgen -W \"$words\" -- \"$cur\")\n"
         "}\n"
         "complete -F _tolmira_cli tolmira-cli\n";
}

}  // namespace tolmira::cli
