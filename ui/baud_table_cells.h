// The bit-rate table's cells as the Qt window shows them: the core's texts and colours
// (core/baud_table_text.h) as Qt values.
#pragma once

#include <QColor>
#include <QString>

#include "core/baud_table.h"

namespace tolmira::ui {

struct RatedCell {
  QString text;
  QColor background;
  QString toolTip;
};

// The three cells of one divider in a bit rate's row: count, register value and error, each
// coloured by the rating and the error signed by it.
RatedCell CountCell(const BaudTableRow& row);
RatedCell RegisterCell(const BaudTableRow& row);
RatedCell ErrorCell(const BaudTableRow& row, const Frame& frame);  // its tip: the link under `frame`

}  // namespace tolmira::ui
