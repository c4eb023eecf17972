// The command line of tolmira-cli: its commands and options, read the GNU way (--opt=value or
// --opt value, -o FILE or -oFILE, -- ends the options), and the usage texts, all from one table.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/arguments.h"

namespace tolmira::cli {

struct ParseOutcome {
  std::optional<Arguments> arguments;
  std::string error;  // why the command line was refused, when it was
};

ParseOutcome ParseArguments(const std::vector<std::string>& args);

// The help of a command ("" for the overview, with the exit statuses).
std::string UsageText(const std::string& topic);
// The synopsis lines alone, for the end of a usage error.
std::string SynopsisText();

}  // namespace tolmira::cli
