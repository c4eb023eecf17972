// tolmira-cli's commands. Each reads its texts exactly as the calculator's boxes do and
// returns what to print; nothing here writes anywhere.
#pragma once

#include <optional>
#include <string>

#include "core/uart_settings.h"

#include "cli/exit_status.h"
#include "cli/arguments.h"

namespace tolmira::cli {

struct Outcome {
  int status = kDone;
  std::string output;  // for standard output or the -o file; written only when status is kDone
  std::string errors;  // for standard error, whole lines
};

Outcome RunSolve(const Arguments& args);
Outcome RunCode(const Arguments& args);
// The record code writes for: the boxes read as the calculator reads them, the divider auto
// picks (with its warning where even that one is rated bad), the count --baud solves; the
// refusal where there is none.
std::optional<Outcome> CodeSetting(const Arguments& args, UartSettings& settings, std::string& warning);
Outcome RunTable(const Arguments& args);
Outcome RunCrystals(const Arguments& args);
Outcome RunFrame(const Arguments& args);
Outcome RunTiming(const Arguments& args);
Outcome RunPeer(const Arguments& args);
Outcome RunBoard(const Arguments& args);
Outcome RunCheck(const Arguments& args);
Outcome RunReport(const Arguments& args);

}  // namespace tolmira::cli
