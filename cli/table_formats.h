// The bit-rate table as tolmira-cli prints it: aligned text, CSV (RFC 4180) or JSON.
#pragma once

#include <string>
#include <vector>

#include "cli/arguments.h"
#include "core/baud_table.h"

namespace tolmira::cli {

struct TableReport {
  std::vector<BaudTableRow> rows;  // grouped by crystal and bit rate, as BaudTable makes them
  bool manyCrystals = false;       // the common crystals for each rate, not one crystal
  LinkBudget budget;               // that the rows were rated under
};

std::string FormatTable(const TableReport& report, OutputFormat format);

}  // namespace tolmira::cli
