// The words and figures every report of tolmira-cli writes alike: a rating's word, a bit rate or
// frequency as plainly as it reads back, the link budget in words, and a line of CSV.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/baud_table.h"
#include "core/link_budget.h"
#include "core/window_view.h"

namespace tolmira::cli {

// "good", "marginal", "bad".
const char* RatingWord(Rating rating);
// "yes", "no".
const char* YesNo(bool yes);
// One line of CSV (RFC 4180), its fields quoted where they need it, ended by CR LF.
std::string CsvLine(const std::vector<std::string>& cells);

// A bit rate or frequency as plainly as it reads back: "9600", "0.1", "11059200"; the boxes'
// own format where that would be very long ("1e+300").
std::string QuantityText(double value);

// Rows of cells as lines of aligned columns, two blanks apart, each column as its alignment says
// (a column beyond them to the left); no blank at a line's end.
std::vector<std::string> AlignedLines(const std::vector<std::vector<std::string>>& rows,
                                      std::span<const CellAlignment> alignments);

// The budget in words, for the tables' headings and the checks' messages:
//   "8N1 against ±1 % at the other end, crystal ±100 ppm"
//   "8N1 against a cp2102 at ±0 ppm sampling 8x3, crystal ±0 ppm"
std::string BudgetText(const LinkBudget& budget);
// Where the far end is a bridge, its rate for a wanted one: "cp2102 makes 38400.00 bit/s
// (nominal)", "cp2104 makes no rate for 3000000 bit/s"; "" for any other far end.
std::string FarEndRateWords(const std::optional<ChipRate>& made, const LinkBudget& budget, double wantedBaud);

}  // namespace tolmira::cli
