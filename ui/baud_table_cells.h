// What the bit-rate table window shows of each setting: the texts and colours of its cells in the
// matrix, and the long form that Copy puts on the clipboard.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <span>

#include "core/baud_table.h"

namespace tolmira::ui {

struct RatedCell {
  QString text;
  QColor background;  // invalid: the table's own
  QString toolTip;
};

// The three cells of one divider in a bit rate's row: count, register value and error, each
// coloured by the rating and the error signed by it (✓, !, ×, and ★ on the best).
//   20 MHz, 9600, divider 1 -> "130", "0x81", "+0.16 % ★"      divider 8 -> ..., "+1.73 % !"
//   20 MHz, 1000000, divider 8 -> "—", "—", "太快 ×"
RatedCell CountCell(const BaudTableRow& row);
RatedCell RegisterCell(const BaudTableRow& row);
RatedCell ErrorCell(const BaudTableRow& row);
// The last cell of a bit rate's row: "分频 1", or "无可用分频".
QString BestCell(std::span<const BaudTableRow> rowsOfOneRate);

// The long form: the header, and one line per setting with every field, tab-separated.
QString CopyHeader();
QString CopyLine(const BaudTableRow& row);

}  // namespace tolmira::ui
