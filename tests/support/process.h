// A program run as a process, the way scripts and build systems run tolmira-cli: its arguments,
// then its exit status and everything it wrote to standard output and standard error. POSIX.
#pragma once

#include <string>
#include <vector>

namespace tolmira::support {

struct ProcessRun {
  int status = -1;  // -1 when it did not end by itself within 300 seconds, or was killed
  std::string out;
  std::string err;
};

// Runs `program` (found on PATH when it has no slash) with `args`, standard input empty.
ProcessRun RunProgram(const std::string& program, const std::vector<std::string>& args);

#ifdef TOLMIRA_CLI
// tolmira-cli of this build (the test target names it).
inline ProcessRun RunCli(const std::vector<std::string>& args) { return RunProgram(TOLMIRA_CLI, args); }
// Through the shell, for redirections: "$0" is tolmira-cli.
inline ProcessRun RunCliInShell(const std::string& script) {
  return RunProgram("sh", {"-c", script, TOLMIRA_CLI});
}
#endif

}  // namespace tolmira::support
