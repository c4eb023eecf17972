/*
 * Builds the command-line help from the command and option tables, so the synopses and option
 * lists follow those tables. A topic that names a command gets its synopsis, description and the
 * options whose command mask includes it; any other topic gets the synopses of all commands.
 * Option texts pass through a word wrapper that keeps the descriptions in one column.
 */
#include <string>
#include <string_view>

#include "cli/option_table.h"
#include "cli/options.h"

namespace tolmira::cli {
namespace {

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
  // A left part of more than 24 characters leaves no two-space gap before column 26, so it gets a
  // line of its own.
  if (line.size() + 2 > kColumn) {
    text = line + "\n";
    line.clear();
  }
  line.resize(kColumn, ' ');
  // A line is broken only once it holds a word, so a word too long for the width overruns it
  // rather than leaving an empty line.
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

}  // namespace

std::string SynopsisText() {
  std::string text;
  for (const CommandInfo& info : Commands()) text += (text.empty() ? "usage: " : "       ") + Synopsis(info);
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
  for (const Option& option : Options()) {
    if ((option.commands & Bit(info->command)) == 0) continue;
    std::string left = "  ";
    // Four spaces take the place of "-x, ", so long names line up with or without a short one.
    left += option.shortName != '\0' ? std::string("-") + option.shortName + ", " : "    ";
    left += OptionSynopsis(option);
    text += Wrapped(left, option.help);
  }
  return text + "\n" + std::string(kExitStatuses);
}

}  // namespace tolmira::cli
