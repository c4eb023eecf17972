// The parts of the core's table views (the bit-rate table's, the crystal planner's) as the page's
// scripts read them: the columns with their captions and alignment, a row's cells with text,
// rating (-1 for none) and tip, and the three ratings' colours.
#pragma once

#include <span>
#include <string>

#include "core/window_view.h"

namespace tolmira::web {

std::string ColumnsJson(std::span<const TableColumn> columns);
std::string CellsJson(std::span<const TableCell> cells);
// [good, marginal, bad], each [red, green, blue].
std::string ColoursJson();

}  // namespace tolmira::web
