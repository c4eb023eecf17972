// The bit-rate table as tolmira-cli prints it: aligned text, CSV (RFC 4180) or JSON.
#pragma once

#include <string>
#include <vector>

#include "cli/options.h"
#include "core/baud_table.h"

namespace tolmira::cli {

struct TableReport {
  std::vector<BaudTableRow> rows;  // grouped by crystal and bit rate, as BaudTable makes them
  bool manyCrystals = false;       // the common crystals for each rate, not one crystal
  LinkBudget budget;               // that the rows were rated under
};

std::string FormatTable(const TableReport& report, OutputFormat format);

// "good", "marginal", "bad".
const char* RatingWord(Rating rating);
// One line of CSV (RFC 4180), its fields quoted where they need it, ended by CR LF.
std::string CsvLine(const std::vector<std::string>& cells);

// A bit rate or frequency as plainly as it reads back: "9600", "0.1", "11059200"; the boxes'
// own format where that would be very long ("1e+300").
std::string QuantityText(double value);

}  // namespace tolmira::cli
