// Writes tolmira-cli's manual page and shell completions from its option table, at build time:
//   make_cli_manual MANUAL_TEMPLATE MANUAL BASH ZSH FISH
// Each file is written beside its place and renamed over it, so a failed build leaves no half.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "cli/man_and_completions/writers.h"

namespace {

bool Write(const std::string& path, const std::string& text) {
  const std::string partial = path + ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
      std::cerr << "make_cli_manual: cannot write " << partial << "\n";
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(partial, path, error);
  if (error) std::cerr << "make_cli_manual: cannot rename " << partial << ": " << error.message() << "\n";
  return !error;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::cerr << "usage: make_cli_manual MANUAL_TEMPLATE MANUAL BASH ZSH FISH\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::stringstream page;
  page << in.rdbuf();
  if (!in) {
    std::cerr << "make_cli_manual: cannot read " << argv[1] << "\n";
    return 1;
  }
  using namespace tolmira::cli;
  const bool written = Write(argv[2], ManualPage(page.str())) && Write(argv[3], BashCompletion()) &&
                       Write(argv[4], ZshCompletion()) && Write(argv[5], FishCompletion());
  return written ? 0 : 1;
}
