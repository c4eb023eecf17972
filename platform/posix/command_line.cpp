/*
 * Copies argv past the program's name; argc 0 gives an empty list.
 */
#include "platform/command_line.h"

namespace tolmira::platform {

std::vector<std::string> CommandLineWords(int argc, char** argv) {
  return {argv + (argc > 0 ? 1 : 0), argv + argc};
}

void PrepareOutput() {}

}  // namespace tolmira::platform
