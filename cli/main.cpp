// tolmira-cli: the calculator's solvers, code generator and bit-rate table for scripts and build
// systems, reading every text exactly as the calculator's boxes do.
#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/exit_status.h"
#include "cli/option_table.h"
#include "cli/options.h"
#include "core/quoted_text.h"
#include "platform/command_line.h"
#include "platform/file_output.h"
#include "res/version.h"

namespace {

using namespace tolmira::cli;
namespace platform = tolmira::platform;

Outcome Run(const Arguments& args) {
  if (args.command == Command::kHelp) return {kDone, UsageText(args.helpTopic), {}};
  if (args.command == Command::kVersion) return {kDone, "tolmira-cli " + std::string(tolmira::res::kVersion) + "\n", {}};
  const CommandInfo* command = FindCommand(args.command);
  return command != nullptr ? command->run(args) : Outcome{kUsageError, {}, {}};
}

}  // namespace

int main(int argc, char** argv) {
  platform::PrepareOutput();
  const std::vector<std::string> words = platform::CommandLineWords(argc, argv);
  const ParseOutcome parsed = ParseArguments(words);
  if (!parsed.arguments) {
    std::cerr << "tolmira-cli: " << parsed.error << "\n" << SynopsisText();
    return kUsageError;
  }
  const Arguments& args = *parsed.arguments;
  const Outcome outcome = Run(args);
  std::cerr << outcome.errors;
  if (outcome.status != kDone) return outcome.status;
  const bool toFile = args.outputFile && *args.outputFile != "-";
  const std::string failure = toFile ? platform::WriteFileSafely(*args.outputFile, outcome.output)
                                     : platform::WriteStandardOutput(outcome.output);
  if (!failure.empty()) {
    // The path is the user's text: shown so that no byte of it acts on the terminal.
    std::cerr << "tolmira-cli: " << tolmira::PrintableText(failure) << "\n";
    return kWriteFailed;
  }
  return kDone;
}
