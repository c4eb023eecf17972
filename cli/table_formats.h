// The bit-rate table as tolmira-cli prints it: aligned text, CSV or JSON.
#pragma once

#include <string>
#include <vector>

#include "cli/options.h"
#include "core/baud_table.h"

namespace tolmira::cli {

std::string FormatTable(double crystalHz, const std::vector<BaudTableRow>& rows, TableFormat format);

}  // namespace tolmira::cli
