// The formats tolmira-cli writes and the commands that write each: the one list that --format
// reads by, that its help line and refusal name, and that the shells complete.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "cli/arguments.h"
#include "cli/option_table.h"

namespace tolmira::cli {

struct FormatChoice {
  std::string_view name;
  OutputFormat format;
  unsigned commands;
};

inline constexpr FormatChoice kOutputFormats[] = {
    {"text", OutputFormat::kText, kSolve | kTable | kCrystals | kFrame | kTiming | kPeer},
    {"csv", OutputFormat::kCsv, kTable | kCrystals},
    {"json", OutputFormat::kJson, kSolve | kTable | kCrystals | kFrame | kTiming | kPeer},
    {"svg", OutputFormat::kSvg, kFrame},
};

// The names `command` takes, in the list's order: "text, csv or json".
std::string FormatNames(Command command);
// --format's line of the help: "solve: text or json; table and crystals: text, csv or json; ..."
std::string FormatHelp();
// The same in the manual page's roff: ".B text\n(the default) or\n.B json\nfor solve and timing;\n..."
std::string FormatManual();
// The names for the shells, the commands that take the same ones together.
std::span<const Choices> FormatChoices();

}  // namespace tolmira::cli
