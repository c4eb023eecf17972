// tolmira-cli's commands. Each reads its texts exactly as the calculator's boxes do and
// returns what to print; nothing here writes anywhere.
#pragma once

#include <string>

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
Outcome RunTable(const Arguments& args);
Outcome RunCrystals(const Arguments& args);
Outcome RunFrame(const Arguments& args);
Outcome RunTiming(const Arguments& args);
Outcome RunPeer(const Arguments& args);
Outcome RunBoard(const Arguments& args);
Outcome RunCheck(const Arguments& args);

}  // namespace tolmira::cli
