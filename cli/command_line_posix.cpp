/*
 * Hands over the argument words as strings, without the program's name.
 */
#include "cli/command_line.h"

namespace tolmira::cli {

std::vector<std::string> CommandLineWords(int argc, char** argv) {
  return {argv + (argc > 0 ? 1 : 0), argv + argc};
}

void PrepareOutput() {}

}  // namespace tolmira::cli
