#include "ui/baud_table_dlg.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <span>
#include <string>
#include <vector>

#include "core/baud_table_text.h"
#include "core/help.h"
#include "core/link_budget_input.h"
#include "res/resource.h"
#include "res/table_texts.h"
#include "ui/baud_table_cells.h"
#include "ui/centring.h"
#include "ui/help.h"

namespace tolmira::ui {
namespace {

constexpr int kDividerCount = static_cast<int>(kTableDividerCount);
constexpr int kColumnsPerDivider = static_cast<int>(kTableColumnsPerDivider);

QString U(const char* utf8) { return QString::fromUtf8(utf8); }
QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

QTableWidgetItem* Item(const QString& text, Qt::Alignment alignment) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(alignment | Qt::AlignVCenter);
  return item;
}

QTableWidgetItem* Item(const RatedCell& cell) {
  QTableWidgetItem* item = Item(cell.text, Qt::AlignRight);
  if (cell.background.isValid()) {
    item->setBackground(cell.background);
    item->setForeground(QColor(Qt::black));  // legible on the light colours in any style
  }
  if (!cell.toolTip.isEmpty()) item->setToolTip(cell.toolTip);
  return item;
}

// A budget's input with its label, the label's mnemonic reaching it.
QLineEdit* BudgetInput(QWidget* parent, QHBoxLayout* row, const char* label, const QString& text, int digits) {
  auto* caption = new QLabel(U(label), parent);
  auto* input = new QLineEdit(text, parent);
  caption->setBuddy(input);
  input->setMaximumWidth(input->fontMetrics().horizontalAdvance(QString(digits, QLatin1Char('0'))) + 16);
  row->addWidget(caption);
  row->addWidget(input);
  return input;
}

}  // namespace

BaudTableDlg::BaudTableDlg(double crystalHz, QWidget* parent) : QDialog(parent), crystalHz_(crystalHz) {
  setWindowTitle(U(res::kTableCaption));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  rows_ = BaudTable(crystalHz, kCommonBaudRates);
  setProperty(kHelpContextProperty, help::DialogContext(res::IDD_BAUD_TABLE));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(Q(TableCrystalLine(crystalHz)), this));
  auto* inputs = new QHBoxLayout;
  frame_ = BudgetInput(this, inputs, res::kTableFrameLabel, Q(FrameName(budget_.frame)), 4);
  ppm_ = BudgetInput(this, inputs, res::kTablePpmLabel, QStringLiteral("0"), 7);
  peer_ = BudgetInput(this, inputs, res::kTablePeerLabel, QStringLiteral("0"), 5);
  inputs->addStretch();
  layout->addLayout(inputs);
  budgetNote_ = new QLabel(this);
  budgetNote_->setTextFormat(Qt::PlainText);
  layout->addWidget(budgetNote_);
  for (QLineEdit* input : {frame_, ppm_, peer_}) {
    connect(input, &QLineEdit::textChanged, this, &BaudTableDlg::OnBudgetEdited);
  }
  table_ = new QTableWidget(this);
  layout->addWidget(table_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* copy = new QPushButton(U(res::kTableCopy), this);
  auto* close = new QPushButton(U(res::kTableClose), this);
  copy->setAutoDefault(false);
  close->setAutoDefault(false);
  buttons->addWidget(copy);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  connect(copy, &QPushButton::clicked, this, &BaudTableDlg::CopyRows);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  SetUpTable();
  Fill();
  table_->setFocus();  // the arrows reach the rows first, as before the inputs were there
  KeepCentred(this, parent);
}

void BaudTableDlg::SetUpTable() {
  QStringList headers;
  for (const std::string& header : TableHeaders()) headers << Q(header);
  table_->setColumnCount(static_cast<int>(headers.size()));
  table_->setHorizontalHeaderLabels(headers);
  const int rates = static_cast<int>(rows_.size()) / kDividerCount;
  table_->setRowCount(rates);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->verticalHeader()->setVisible(false);
}

void BaudTableDlg::Fill() {
  const int rates = static_cast<int>(rows_.size()) / kDividerCount;
  for (int r = 0; r < rates; ++r) {
    const std::span<const BaudTableRow> settings(rows_.data() + r * kDividerCount, kDividerCount);
    table_->setItem(r, 0, Item(Q(TableBaudText(settings[0])), Qt::AlignRight));
    for (int d = 0; d < kDividerCount; ++d) {
      const BaudTableRow& setting = settings[static_cast<std::size_t>(d)];
      const int column = 1 + d * kColumnsPerDivider;
      table_->setItem(r, column, Item(CountCell(setting)));
      table_->setItem(r, column + 1, Item(RegisterCell(setting)));
      table_->setItem(r, column + 2, Item(ErrorCell(setting, budget_.frame)));
    }
    table_->setItem(r, table_->columnCount() - 1, Item(Q(TableBestText(settings)), Qt::AlignLeft));
  }
  table_->resizeColumnsToContents();
  table_->resizeRowsToContents();
}

void BaudTableDlg::OnBudgetEdited() {
  const BudgetReading reading =
      ReadBudget(frame_->text().toStdString(), ppm_->text().toStdString(), peer_->text().toStdString());
  if (!reading.budget) {
    budgetNote_->setText(Q(reading.message));  // the table stays as the last budget read
    return;
  }
  budgetNote_->clear();
  budget_ = *reading.budget;
  rows_ = BaudTable(crystalHz_, kCommonBaudRates, kClockDividers, budget_);
  Fill();
  if (isVisible()) FitToTable();
}

void BaudTableDlg::FitToTable() {
  const int width = table_->verticalHeader()->width() + table_->horizontalHeader()->length() +
                    2 * table_->frameWidth();
  const int height = table_->horizontalHeader()->height() + table_->verticalHeader()->length() +
                     2 * table_->frameWidth();
  table_->setMinimumSize(width, height);
  adjustSize();
}

void BaudTableDlg::showEvent(QShowEvent* event) {
  FitToTable();
  QDialog::showEvent(event);
}

QString BaudTableDlg::RowsAsText() const {
  std::vector<int> selected;
  for (const QModelIndex& index : table_->selectionModel()->selectedRows()) selected.push_back(index.row());
  return Q(TableCopyText(rows_, selected, budget_.frame));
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
