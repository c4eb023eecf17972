// Where tolmira-cli's results go: standard output, or a file replaced whole.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "baud_table.h"
#include "arguments.h"

namespace tolmira::cli {

// Writes `bytes` to `path` through a temporary file beside it and a rename, so that the file is
// either the old one or the new one whole. Returns an empty string or what went wrong.
std::string WriteFileAtomically(const std::string& path, std::string_view bytes);

std::string FormatTable(double crystalHz, const std::vector<BaudTableRow>& rows, TableFormat format);

}  // namespace tolmira::cli
