// A board's record as command-line words: what --board puts before the words the user typed,
// so that every option given overrides the record's.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "core/board_file.h"

namespace tolmira::cli {

// The record's options that `command` takes, each as "--name=value", leaving out those the user
// gave (`given`, long names): a far end given replaces the record's whole far end, a --baud given
// all its rates. A command that takes one bit rate takes the record's first.
std::vector<std::string> BoardWords(const BoardTexts& board, Command command, const std::set<std::string>& given);

// The words of the record `path` names for `command`, or why it does not read.
struct BoardExpansion {
  std::vector<std::string> words;
  std::string error;
};
BoardExpansion ReadBoardWords(const std::string& path, Command command, const std::set<std::string>& given);

}  // namespace tolmira::cli
