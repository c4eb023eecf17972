// A Qt list filled from one of the core's views (the bit-rate table's, the crystal planner's):
// the columns' captions aligned as the view has them, and each cell's text, colour and tip, its
// rating's sign drawn in a slot of its own at the cell's end, in a font that has every sign, so
// that the numbers above one another line up.
#pragma once

#include <span>

#include "core/window_view.h"

class QTableWidget;

namespace tolmira::ui {

// The list's columns, as many as `columns`, with their captions.
void SetColumns(QTableWidget& list, std::span<const TableColumn> columns);

// Row `row` of the list from `cells`, one a column. The item holds the cell's whole text; the
// list draws its sign apart.
void SetRow(QTableWidget& list, int row, std::span<const TableCell> cells, std::span<const TableColumn> columns);

// The whole list from `list`: its columns, its rows, each column as wide as its texts.
void FillList(QTableWidget& widget, const ViewList& list);

// Draws the list greyed (its colours half way to the window's, its text grey) or as it is.
void SetGreyed(QTableWidget& widget, bool greyed);
bool IsGreyed(const QTableWidget& widget);

}  // namespace tolmira::ui
