/*
 * Looks up commands and options by linear scan of the shared tables and tells option names from
 * ordinary words, so that a parser can settle what a word is before it takes it as a value.
 */
#include "cli/option_table.h"

#include <algorithm>

namespace tolmira::cli {

const CommandInfo* FindCommand(Command command) {
  for (const CommandInfo& info : Commands()) {
    if (info.command == command) return &info;
  }
  return nullptr;
}

const CommandInfo* FindCommand(std::string_view name) {
  for (const CommandInfo& info : Commands()) {
    if (info.name == name) return &info;
  }
  return nullptr;
}

const Option* FindOption(std::string_view name, char shortName, Command command) {
  for (const Option& option : Options()) {
    // Entries without an apply function are passed over, so a non-null result can have its apply
    // called unchecked.
    if ((option.commands & Bit(command)) == 0 || option.apply == nullptr) continue;
    if (shortName != '\0' ? option.shortName == shortName : option.name == name) return &option;
  }
  return nullptr;
}

bool IsHelp(std::string_view arg) { return arg == "--help" || arg == "-h"; }
bool IsVersion(std::string_view arg) { return arg == "--version" || arg == "-V"; }

bool IsOptionName(std::string_view arg) {
  if (arg == "--" || IsHelp(arg) || IsVersion(arg)) return true;
  if (arg.size() >= 3 && arg.substr(0, 2) == "--") {
    // For "--baud=9600" the '=' is at 6, giving 4 characters, "baud"; without '=' the count is
    // huge and substr stops at the end.
    const std::string_view name = arg.substr(2, arg.find('=') - 2);
    return std::ranges::any_of(Options(),
                       [&](const Option& o) { return o.name == name; });
  }
  return arg.size() == 2 && arg[0] == '-' &&
         std::ranges::any_of(Options(),
                     [&](const Option& o) { return o.shortName != '\0' && o.shortName == arg[1]; });
}

}  // namespace tolmira::cli
