// A Qt list filled from one of the core's views (the bit-rate table's, the crystal planner's):
// the columns' captions aligned as the view has them, and each cell's text, colour and tip.
#pragma once

#include <span>

#include "core/baud_table_view.h"

class QTableWidget;

namespace tolmira::ui {

// The list's columns, as many as `columns`, with their captions.
void SetColumns(QTableWidget& list, std::span<const TableColumn> columns);

// Row `row` of the list from `cells`, one a column.
void SetRow(QTableWidget& list, int row, std::span<const TableCell> cells, std::span<const TableColumn> columns);

}  // namespace tolmira::ui
