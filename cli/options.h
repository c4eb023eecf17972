// The command line of tolmira-cli: its commands, its options and the usage texts, all from one
// table of options.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tolmira::cli {

enum class Command { kSolve, kCode, kTable, kHelp, kVersion };
enum class SolveTarget { kCrystal, kBaud, kBrg };
enum class TableFormat { kText, kCsv, kJson };

struct Arguments {
  Command command = Command::kHelp;
  std::string helpTopic;  // the subcommand whose help was asked for; empty for the overview
  SolveTarget target = SolveTarget::kBrg;
  // The texts as the user would type them into the boxes; unset ones take the start values.
  std::string crystal = "20000000";
  std::string divider = "1";
  std::string brg = "1";
  std::string baud = "9600";
  std::vector<std::string> tableBauds;  // empty: the common bit rates
  bool gbk = false;
  std::optional<std::string> outputFile;
  TableFormat format = TableFormat::kText;
};

struct ParseOutcome {
  std::optional<Arguments> arguments;
  std::string error;  // why the command line was refused, when it was
};

ParseOutcome ParseArguments(const std::vector<std::string>& args);

// The usage text of a subcommand ("" for the overview).
std::string UsageText(const std::string& topic);

}  // namespace tolmira::cli
