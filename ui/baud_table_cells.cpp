/*
 * Converts the core's texts and rating colours to Qt values, so a row's three cells share one
 * background.
 */
#include "ui/baud_table_cells.h"

#include "core/baud_table_text.h"

namespace tolmira::ui {
namespace {

QColor Background(const BaudTableRow& row) {
  const CellColour colour = RatingColour(row.rating);
  return {colour.red, colour.green, colour.blue};
}

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

// The empty braces leave the tip a null QString.
RatedCell CountCell(const BaudTableRow& row) { return {Q(TableCountText(row)), Background(row), {}}; }

RatedCell RegisterCell(const BaudTableRow& row) {
  return {Q(TableRegisterText(row)), Background(row), {}};
}

// `frame` affects the tip alone; text and colour come from `row`.
RatedCell ErrorCell(const BaudTableRow& row, const Frame& frame) {
  return {Q(TableErrorText(row)), Background(row), Q(TableErrorTip(row, frame))};
}

}  // namespace tolmira::ui
