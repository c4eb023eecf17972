// tolmira-cli's manual page and shell completions, written from its option table when it is
// built: the manual page's option list and the bash, zsh and fish completions, so that none of
// them can drift from the parser.
#pragma once

#include <string>
#include <string_view>

#include "cli/option_table.h"

namespace tolmira::cli {

// The manual page: `page` with its line "@OPTIONS@" replaced by an entry for every option and
// "@PROJECT_VERSION@" by the program's version.
std::string ManualPage(std::string_view page);

std::string BashCompletion();
std::string ZshCompletion();
std::string FishCompletion();

// What the writers share: the commands of a mask by name ("solve code"), and whether an option
// takes a value from a fixed set of words for `command`, which it returns ("" where not).
std::string CommandNames(unsigned commands);
std::string_view ChoicesFor(const Option& option, unsigned commandBit);
// The value's name as the manual and zsh's messages show it: "HZ" -> "hz".
std::string ValueName(const Option& option);

}  // namespace tolmira::cli
