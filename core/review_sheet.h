// The review sheet of a board: one self-contained HTML page (no script, nothing fetched, laid out
// for A4) that a design review can read and print: the board's settings, then for each rate its
// setting with the table's figures, the link's margin in words, its frame picture (the core's
// SVG, inline, with its heading and legend) and the self-checking code.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/baud_table.h"
#include "core/frame_timing.h"

namespace tolmira {

struct ReviewRate {
  BaudTableRow setting;  // the record the code loads, rated under the board's budget
  std::optional<FrameTiming> timing;  // nothing where the far end makes no rate
  std::string code;  // the self-checking code, empty where it would stop its build
  std::string stop;  // why it would, empty where it builds
};

struct ReviewSheetInput {
  std::string board;  // the record's name, as the user gave it
  // The settings as typed, each with its label: 晶振 18.432M, 分频 auto, ...
  std::vector<std::pair<std::string, std::string>> settings;
  LinkBudget budget;
  std::vector<ReviewRate> rates;
};

// The page, UTF-8, well-formed XML as well as HTML, so that any XML reader takes it apart. Each
// rate's figures carry a class of their own (count, register, actual, error, far-end, margin,
// verdict, rating) for the programs that read them back.
std::string ReviewSheet(const ReviewSheetInput& input);

}  // namespace tolmira
