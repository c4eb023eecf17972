/*
 * Fills a table widget from a core view's list and paints its cells. FillList sets the columns,
 * then the rows, then fits the sizes. SetRow stores a cell's sign under a role of its own beside
 * the whole text, and the delegate that SetColumns installs reads that role to draw the two apart.
 * Greying is a property of the widget which the delegate reads at each paint, so the items
 * themselves stay unchanged.
 */
#include "ui/view_list.h"

#include <QApplication>
#include <QColor>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QString>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "core/baud_table_text.h"
#include "core/rating_marks.h"
#include "res/table_texts.h"

namespace tolmira::ui {
namespace {

QString Q(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

constexpr int kSignRole = Qt::UserRole + 1;
constexpr char kGreyedProperty[] = "tolmiraGreyed";

// The mean of each channel, rounded down: 255 and 240 give 247.
QColor HalfWay(const QColor& a, const QColor& b) {
  return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

Qt::Alignment Aligned(CellAlignment alignment) {
  return (alignment == CellAlignment::kRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

// A font that draws every sign as the symbol it is: the dialog's CJK font draws some of them as
// marks that hardly show.
QFont SignFont(const QFont& base) {
  // Looked up once, on the first call. Where neither family is installed the name stays empty and
  // the cell's own font is used.
  static const QString family = [] {
    for (const QString& candidate : {QStringLiteral("DejaVu Sans"), QStringLiteral("Segoe UI Symbol")}) {
      if (QFontDatabase::families().contains(candidate)) return candidate;
    }
    return QString();
  }();
  QFont font = base;
  if (!family.isEmpty()) font.setFamilies({family});
  return font;
}

// Draws a cell's text without its sign, then the sign centred in a slot as wide as the widest
// sign, at the cell's end.
class SignedCells : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    // Has to follow initStyleOption, which fills in the item's own background and text colour that
    // Grey then replaces.
    if (Greyed(option)) Grey(cell);
    QStyle* style = cell.widget != nullptr ? cell.widget->style() : QApplication::style();
    const QString sign = index.data(kSignRole).toString();
    if (sign.isEmpty()) {
      style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
      return;
    }
    // The background across the whole cell, the text beside the slot, the sign in it.
    const int slot = SlotWidth(option.font);
    QStyleOptionViewItem back = cell;
    back.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &back, painter, cell.widget);
    QStyleOptionViewItem text = cell;
    // Relies on the cell's text ending with its sign: nine units with a sign of one keep the first
    // eight, and trimming drops the space between.
    text.text = cell.text.left(cell.text.size() - sign.size()).trimmed();
    // With a right edge of 99 and a slot of 20 the text ends at 79, and the sign's box below
    // covers 80 to 99.
    text.rect.setRight(cell.rect.right() - slot);
    // The first pass has drawn the background and the focus mark over the full width; drawing them
    // again would mark off the narrower text part.
    text.backgroundBrush = Qt::NoBrush;
    text.state &= ~QStyle::State_HasFocus;
    style->drawControl(QStyle::CE_ItemViewItem, &text, painter, cell.widget);
    painter->save();
    painter->setFont(SignFont(option.font));
    const bool selected = (cell.state & QStyle::State_Selected) != 0;
    painter->setPen(cell.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    const QRect box(cell.rect.right() - slot + 1, cell.rect.top(), slot, cell.rect.height());
    painter->drawText(box, Qt::AlignCenter, sign);
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QString sign = index.data(kSignRole).toString();
    if (!sign.isEmpty()) {
      // The base hint counts the sign at its width in the cell's font, so that is exchanged for
      // the slot: a hint of 100, a sign of 10 and a slot of 20 give 110.
      size.rwidth() += SlotWidth(option.font) - QFontMetrics(option.font).horizontalAdvance(sign);
    }
    return size;
  }

 private:
  static bool Greyed(const QStyleOptionViewItem& option) {
    return option.widget != nullptr && option.widget->property(kGreyedProperty).toBool();
  }
  // The colours half way to the window's, the text grey, the selection no longer shown.
  static void Grey(QStyleOptionViewItem& option) {
    const QColor face = option.palette.color(QPalette::Window);
    const QColor behind = option.backgroundBrush.style() != Qt::NoBrush ? option.backgroundBrush.color()
                                                                        : option.palette.color(QPalette::Base);
    option.backgroundBrush = HalfWay(behind, face);
    option.palette.setColor(QPalette::Text, option.palette.color(QPalette::Disabled, QPalette::Text));
    // With the state cleared, paint also takes the grey text colour for the sign instead of the
    // highlighted one.
    option.state &= ~QStyle::State_Selected;
  }

  // Measured over all four signs and not just the cell's own, so cells of one font get equal
  // slots. Widths of 9, 11, 10 and 8 with a space of 4 give 15.
  static int SlotWidth(const QFont& font) {
    const QFontMetrics metrics(SignFont(font));
    int widest = 0;
    for (const char* sign : {res::kTableBestSign, res::kTableGoodSign, res::kTableMarginalSign, res::kTableBadSign}) {
      widest = std::max(widest, metrics.horizontalAdvance(QString::fromUtf8(sign)));
    }
    return widest + metrics.horizontalAdvance(QLatin1Char(' '));
  }
};

}  // namespace

void SetColumns(QTableWidget& list, std::span<const TableColumn> columns) {
  // FillList comes here on each fill, so the delegate is made only once. The view does not own its
  // delegate; having the list as parent gets it deleted.
  if (dynamic_cast<SignedCells*>(list.itemDelegate()) == nullptr) list.setItemDelegate(new SignedCells(&list));
  list.setColumnCount(static_cast<int>(columns.size()));
  for (std::size_t c = 0; c < columns.size(); ++c) {
    auto* header = new QTableWidgetItem(Q(columns[c].caption));
    header->setTextAlignment(Aligned(columns[c].alignment));
    list.setHorizontalHeaderItem(static_cast<int>(c), header);
  }
}

// The row must already exist, and `columns` must be at least as long as `cells`. Each item is new
// and replaces the old one, which the table deletes, so no colour, tip or sign lingers from an
// earlier fill.
void SetRow(QTableWidget& list, int row, std::span<const TableCell> cells, std::span<const TableColumn> columns) {
  for (std::size_t c = 0; c < cells.size(); ++c) {
    auto* item = new QTableWidgetItem(Q(cells[c].text));
    item->setTextAlignment(Aligned(columns[c].alignment));
    item->setForeground(QColor(Qt::black));  // legible on the light colours in any style
    if (cells[c].rating) {
      const CellColour colour = RatingColour(*cells[c].rating);
      item->setBackground(QColor(colour.red, colour.green, colour.blue));
    }
    if (!cells[c].tip.empty()) item->setToolTip(Q(cells[c].tip));
    if (!cells[c].sign.empty()) item->setData(kSignRole, Q(cells[c].sign));
    list.setItem(row, static_cast<int>(c), item);
  }
}

void FillList(QTableWidget& widget, const ViewList& list) {
  widget.setUpdatesEnabled(false);
  // A different number of columns means another layout, so the old items and captions go first.
  if (widget.columnCount() != static_cast<int>(list.columns.size())) widget.clear();
  SetColumns(widget, list.columns);
  widget.setRowCount(static_cast<int>(list.rowCount()));
  for (std::size_t r = 0; r < list.rowCount(); ++r) SetRow(widget, static_cast<int>(r), list.row(r), list.columns);
  // Comes after the rows, since the widths are taken from the delegate's size hints for the cells.
  widget.resizeColumnsToContents();
  widget.resizeRowsToContents();
  widget.setUpdatesEnabled(true);
}

void SetGreyed(QTableWidget& widget, bool greyed) {
  if (IsGreyed(widget) == greyed) return;
  widget.setProperty(kGreyedProperty, greyed);
  // Qt does not repaint for a dynamic property, so the cells are asked to redraw here.
  widget.viewport()->update();
}

// A list that was never greyed lacks the property, which reads as false.
bool IsGreyed(const QTableWidget& widget) { return widget.property(kGreyedProperty).toBool(); }

}  // namespace tolmira::ui
