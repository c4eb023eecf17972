#include "ui/view_list.h"

#include <QColor>
#include <QString>
#include <QTableWidget>

#include "core/baud_table_text.h"

namespace tolmira::ui {
namespace {

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

Qt::Alignment Aligned(CellAlignment alignment) {
  return (alignment == CellAlignment::kRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

}  // namespace

void SetColumns(QTableWidget& list, std::span<const TableColumn> columns) {
  list.setColumnCount(static_cast<int>(columns.size()));
  for (std::size_t c = 0; c < columns.size(); ++c) {
    auto* header = new QTableWidgetItem(Q(columns[c].caption));
    header->setTextAlignment(Aligned(columns[c].alignment));
    list.setHorizontalHeaderItem(static_cast<int>(c), header);
  }
}

void SetRow(QTableWidget& list, int row, std::span<const TableCell> cells, std::span<const TableColumn> columns) {
  for (std::size_t c = 0; c < cells.size(); ++c) {
    auto* item = new QTableWidgetItem(Q(cells[c].text));
    item->setTextAlignment(Aligned(columns[c].alignment));
    if (cells[c].rating) {
      const CellColour colour = RatingColour(*cells[c].rating);
      item->setBackground(QColor(colour.red, colour.green, colour.blue));
      item->setForeground(QColor(Qt::black));  // legible on the light colours in any style
    }
    if (!cells[c].tip.empty()) item->setToolTip(Q(cells[c].tip));
    list.setItem(row, static_cast<int>(c), item);
  }
}

}  // namespace tolmira::ui
