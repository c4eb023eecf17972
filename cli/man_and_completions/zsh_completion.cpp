// The zsh completion: the commands with their summaries, then each command's operands and
// options through _arguments, with each value's choices or file names.
#include <string>
#include <string_view>

#include "cli/man_and_completions/writers.h"
#include "cli/option_table.h"

namespace tolmira::cli {
namespace {

// Text inside a single-quoted zsh word: a quote closes, escapes and reopens it.
std::string Quoted(std::string_view text) {
  std::string out;
  for (const char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out;
}

// A description between _arguments' brackets, its brackets escaped.
std::string Described(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '[' || c == ']' || c == '\\') out += '\\';
    out += c;
  }
  return "[" + Quoted(out) + "]";
}

// What follows an option that takes a value: ":message:action".
std::string ValueTail(const Option& option, unsigned bit) {
  const std::string message =
      option.value.find('|') == std::string_view::npos ? ValueName(option) : std::string(option.name);
  if (option.takesFile) return ":" + message + ":_files";
  const std::string_view choices = ChoicesFor(option, bit);
  return ":" + message + ":" + (choices.empty() ? "" : "(" + std::string(choices) + ")");
}

// One option as _arguments takes it: '(-f --format)'{-f+,--format=}'[output format]:format:(text json)'.
std::string ArgumentOf(const Option& option, unsigned bit) {
  const bool help = option.apply == nullptr;
  const bool value = !option.value.empty();
  const std::string tail = Described(option.summary) + (value ? Quoted(ValueTail(option, bit)) : "");
  const std::string longName = "--" + std::string(option.name) + (value ? "=" : "");
  std::string exclusion;
  if (help) {
    exclusion = "(- *)";
  } else if ((option.repeats & bit) != 0) {
    exclusion = "*";
  } else if (option.shortName != '\0') {
    exclusion = std::string("(-") + option.shortName + " --" + std::string(option.name) + ")";
  }
  if (option.shortName == '\0') return "'" + exclusion + longName + tail + "'";
  const std::string shortName = std::string("-") + option.shortName + (value ? "+" : "");
  return "'" + exclusion + "'{" + shortName + "," + longName + "}'" + tail + "'";
}

std::string ArgumentsCall(const std::string& first, unsigned bit) {
  std::string text = "    _arguments" + first;
  for (const Option& option : Options()) {
    if ((option.commands & bit) != 0) text += " \\\n      " + ArgumentOf(option, bit);
  }
  return text + "\n";
}

}  // namespace

std::string ZshCompletion() {
  std::string text =
      "#compdef tolmira-cli\n"
      "# zsh completion for tolmira-cli, written from its option table\n"
      "\n"
      "local -a commands\n"
      "commands=(\n";
  for (const CommandInfo& info : Commands()) {
    text += "  '" + Quoted(std::string(info.name) + ":" + std::string(info.summary)) + "'\n";
  }
  text +=
      ")\n"
      "\n"
      "if (( CURRENT == 2 )); then\n"
      "  _describe -t commands 'tolmira-cli command' commands\n" +
      ArgumentsCall("", kOverview).substr(2) +
      "  return\n"
      "fi\n"
      "\n"
      "# The command's words alone, so that _arguments counts its operands from the command on.\n"
      "local command=$words[2]\n"
      "shift words\n"
      "(( CURRENT-- ))\n"
      "case $command in\n";
  for (const CommandInfo& info : Commands()) {
    const std::string operand =
        info.operandChoices.empty() ? "" : " \\\n      '1:operand:(" + std::string(info.operandChoices) + ")'";
    text += "  " + std::string(info.name) + ")\n" + ArgumentsCall(operand, Bit(info.command)) + "    ;;\n";
  }
  return text + "esac\n";
}

}  // namespace tolmira::cli
