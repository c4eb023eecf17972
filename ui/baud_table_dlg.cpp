#include "ui/baud_table_dlg.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <set>

#include "core/number_writing.h"
#include "res/table_texts.h"

namespace tolmira::ui {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// A colour for the eye and a sign for everyone: the rating never rests on colour alone.
struct RatingLook {
  QString text;
  QColor background;
};

RatingLook LookOf(const BaudTableRow& row) {
  switch (RateError(row.quality)) {
    case Rating::kGood: return {QString::fromUtf8(res::kTableGood), QColor()};
    case Rating::kMarginal: return {QString::fromUtf8(res::kTableMarginal), QColor(0xFF, 0xE4, 0x9C)};
    case Rating::kBad: return {QString::fromUtf8(res::kTableBad), QColor(0xF6, 0xB0, 0xB0)};
  }
  return {};
}

}  // namespace

BaudTableDlg::BaudTableDlg(double crystalHz, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(QString::fromUtf8(res::kTableCaption));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  rows_ = BaudTable(crystalHz, kCommonBaudRates);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QString::fromUtf8(res::kTableCrystalLine)
                                   .arg(Q(FormatReal(crystalHz, 15))),
                               this));
  table_ = new QTableWidget(this);
  layout->addWidget(table_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* copy = new QPushButton(QString::fromUtf8(res::kTableCopy), this);
  auto* close = new QPushButton(QString::fromUtf8(res::kTableClose), this);
  copy->setAutoDefault(false);
  close->setAutoDefault(false);
  buttons->addWidget(copy);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  connect(copy, &QPushButton::clicked, this, &BaudTableDlg::CopyRows);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  Fill();
  resize(640, 520);
}

void BaudTableDlg::Fill() {
  QStringList headers;
  for (const char* header : res::kTableHeaders) headers << QString::fromUtf8(header);
  table_->setColumnCount(static_cast<int>(headers.size()));
  table_->setHorizontalHeaderLabels(headers);
  table_->setRowCount(static_cast<int>(rows_.size()));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->verticalHeader()->setVisible(false);

  for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
    const BaudTableRow& row = rows_[static_cast<std::size_t>(r)];
    const BaudQuality& q = row.quality;
    const bool reachable = q.reach == Reach::kReachable;
    const QString unreachable = QString::fromUtf8(q.reach == Reach::kTooFast ? res::kTableTooFast
                                                                            : res::kTableTooSlow);
    RatingLook look = LookOf(row);
    if (row.best) look.text += QStringLiteral("  ") + QString::fromUtf8(res::kTableBest);
    const QString cells[] = {
        Q(FormatFixed(q.wantedBaud, 0)),
        QString::number(q.clockDivider),
        reachable ? QString::number(q.count) : QStringLiteral("-"),
        reachable ? QString::number(q.registerValue) : QStringLiteral("-"),
        reachable ? Q(FormatHex(q.registerValue)) : QStringLiteral("-"),
        reachable ? Q(FormatFixed(q.actualBaud, 2)) : unreachable,
        reachable ? Q(FormatSignedPercent(q.errorPercent)) + QStringLiteral(" %") : QStringLiteral("-"),
        look.text,
    };
    for (int c = 0; c < static_cast<int>(std::size(cells)); ++c) {
      auto* item = new QTableWidgetItem(cells[c]);
      item->setTextAlignment(c < 7 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
      if (look.background.isValid()) item->setBackground(look.background);
      table_->setItem(r, c, item);
    }
  }
  table_->resizeColumnsToContents();
  table_->horizontalHeader()->setStretchLastSection(true);
}

QString BaudTableDlg::RowsAsText() const {
  std::set<int> selected;
  for (const QModelIndex& index : table_->selectionModel()->selectedRows()) selected.insert(index.row());
  QStringList lines;
  QStringList header;
  for (int c = 0; c < table_->columnCount(); ++c) header << table_->horizontalHeaderItem(c)->text();
  lines << header.join(QLatin1Char('\t'));
  for (int r = 0; r < table_->rowCount(); ++r) {
    if (!selected.empty() && !selected.contains(r)) continue;
    QStringList cells;
    for (int c = 0; c < table_->columnCount(); ++c) cells << table_->item(r, c)->text();
    lines << cells.join(QLatin1Char('\t'));
  }
  return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void BaudTableDlg::CopyRows() const { QApplication::clipboard()->setText(RowsAsText()); }

void BaudTableDlg::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    CopyRows();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace tolmira::ui
