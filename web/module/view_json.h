// A window's view as the page's scripts read it, in the core's JSON: its inputs, note, labels,
// lists (the columns with their captions and alignment, each row's cells with text, rating (-1 for
// none) and tip, the chosen row), buttons, picture and copy, and the three ratings' colours.
#pragma once

#include <span>
#include <string>

#include "core/window_view.h"

namespace tolmira::web {

std::string ColumnsJson(std::span<const TableColumn> columns);
std::string CellsJson(std::span<const TableCell> cells);
// [good, marginal, bad], each [red, green, blue].
std::string ColoursJson();
// The whole view.
std::string ViewJson(const WindowView& view);

}  // namespace tolmira::web
