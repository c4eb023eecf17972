/*
 * Turns option-table entries into the short strings that the manual and completion writers paste
 * together. Each function only reads the table, and an empty result means nothing matched.
 */
#include "cli/man_and_completions/writers.h"
#include "cli/option_table.h"

namespace tolmira::cli {

std::string CommandNames(unsigned commands) {
  std::string names;
  for (const CommandInfo& info : Commands()) {
    if ((commands & Bit(info.command)) == 0) continue;
    if (!names.empty()) names += ' ';
    names += info.name;
  }
  return names;
}

std::string_view ChoicesFor(const Option& option, unsigned commandBit) {
  for (const Choices& choices : option.choices) {
    // The first match ends the search, so entry order matters wherever masks overlap.
    if ((choices.commands & commandBit) != 0) return choices.words;
  }
  return {};
}

std::string ValueName(const Option& option) {
  std::string name(option.value);
  for (char& c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return name;
}

}  // namespace tolmira::cli
