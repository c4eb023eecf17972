// The words of tolmira-cli's command line as UTF-8, and standard output and error set up to pass
// bytes through unchanged.
#pragma once

#include <string>
#include <vector>

namespace tolmira::platform {

// The arguments after the program's name. On Windows they come from the wide command line, so
// that Chinese texts arrive whole.
std::vector<std::string> CommandLineWords(int argc, char** argv);

// On Windows: no "\n" becomes "\r\n" on the way out, and a console shows UTF-8. Elsewhere nothing.
void PrepareOutput();

}  // namespace tolmira::platform
