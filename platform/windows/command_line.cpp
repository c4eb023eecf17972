/*
 * Takes the arguments from Windows' own UTF-16 command line as UTF-8, and lets the output streams
 * pass UTF-8 bytes through unchanged.
 */
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <shellapi.h>

#include <cstdio>

#include "platform/command_line.h"
#include "platform/windows/wide_text.h"

namespace tolmira::platform {

std::vector<std::string> CommandLineWords(int, char**) {
  int count = 0;
  LPWSTR* words = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> result;
  // Starts at 1 to skip the program's name; a failed split gives an empty list.
  for (int i = 1; words != nullptr && i < count; ++i) result.push_back(WideToUtf8(words[i]));
  LocalFree(words);
  return result;
}

void PrepareOutput() {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  SetConsoleOutputCP(CP_UTF8);  // fails harmlessly where there is no console
}

}  // namespace tolmira::platform
