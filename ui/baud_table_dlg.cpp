#include "ui/baud_table_dlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include <vector>

#include "core/baud_table_text.h"
#include "res/resource.h"
#include "ui/fit_to_list.h"

namespace tolmira::ui {
namespace {

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

Qt::Alignment Aligned(CellAlignment alignment) {
  return (alignment == CellAlignment::kRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

QTableWidgetItem* Item(const TableCell& cell, CellAlignment alignment) {
  auto* item = new QTableWidgetItem(Q(cell.text));
  item->setTextAlignment(Aligned(alignment));
  if (cell.rating) {
    const CellColour colour = RatingColour(*cell.rating);
    item->setBackground(QColor(colour.red, colour.green, colour.blue));
    item->setForeground(QColor(Qt::black));  // legible on the light colours in any style
  }
  if (!cell.tip.empty()) item->setToolTip(Q(cell.tip));
  return item;
}

constexpr BudgetInput kInputs[] = {BudgetInput::kFrame, BudgetInput::kCrystalPpm, BudgetInput::kPeerError};

int InputId(BudgetInput which) {
  switch (which) {
    case BudgetInput::kFrame: return res::IDC_TABLE_FRAME;
    case BudgetInput::kCrystalPpm: return res::IDC_TABLE_PPM;
    case BudgetInput::kPeerError: return res::IDC_TABLE_PEER;
  }
  return res::IDC_TABLE_FRAME;
}

}  // namespace

BaudTableDlg::BaudTableDlg(double crystalHz, QWidget* parent)
    : TemplateDialog(res::IDD_BAUD_TABLE, parent), view_(crystalHz) {
  QTableWidget* list = table();
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->verticalHeader()->setVisible(false);
  list->setColumnCount(static_cast<int>(view_.columns().size()));
  for (int c = 0; c < list->columnCount(); ++c) {
    const TableColumn& column = view_.columns()[static_cast<std::size_t>(c)];
    auto* header = new QTableWidgetItem(Q(column.caption));
    header->setTextAlignment(Aligned(column.alignment));
    list->setHorizontalHeaderItem(c, header);
  }
  list->setRowCount(static_cast<int>(view_.rowCount()));
  qobject_cast<QLabel*>(control(res::IDC_TABLE_CRYSTAL))->setText(Q(view_.heading()));
  for (const BudgetInput which : kInputs) {
    QLineEdit* edit = input(which);
    edit->setText(Q(view_.budgetText(which)));
    connect(edit, &QLineEdit::textChanged, this, [this, which](const QString& text) { OnBudgetEdited(which, text); });
  }
  connect(qobject_cast<QAbstractButton*>(control(res::IDC_TABLE_COPY)), &QAbstractButton::clicked, this,
          &BaudTableDlg::CopyRows);
  Draw();
}

QTableWidget* BaudTableDlg::table() const { return qobject_cast<QTableWidget*>(control(res::IDC_TABLE_LIST)); }

QLineEdit* BaudTableDlg::input(BudgetInput which) const { return qobject_cast<QLineEdit*>(control(InputId(which))); }

QLabel* BaudTableDlg::budgetNote() const { return qobject_cast<QLabel*>(control(res::IDC_TABLE_NOTE)); }

bool BaudTableDlg::OnInitDialog() {
  table()->setFocus(Qt::TabFocusReason);  // the arrows reach the rows first
  return false;
}

void BaudTableDlg::Draw() {
  QTableWidget* list = table();
  for (std::size_t r = 0; r < view_.rowCount(); ++r) {
    const std::span<const TableCell> cells = view_.row(r);
    for (std::size_t c = 0; c < cells.size(); ++c) {
      list->setItem(static_cast<int>(r), static_cast<int>(c), Item(cells[c], view_.columns()[c].alignment));
    }
  }
  list->resizeColumnsToContents();
  list->resizeRowsToContents();
}

void BaudTableDlg::OnBudgetEdited(BudgetInput which, const QString& text) {
  view_.SetBudgetText(which, text.toStdString());
  budgetNote()->setText(Q(view_.note()));
  Draw();
  if (isVisible()) FitToTable();
}

void BaudTableDlg::FitToTable() {
  QTableWidget* list = table();
  const QSize wanted(list->horizontalHeader()->length() + 2 * list->frameWidth(),
                     list->horizontalHeader()->height() + list->verticalHeader()->length() + 2 * list->frameWidth());
  FitDialogToList(*this, list, wanted, {control(res::IDC_TABLE_CRYSTAL)});
}

void BaudTableDlg::showEvent(QShowEvent* event) {
  FitToTable();
  TemplateDialog::showEvent(event);
}

QString BaudTableDlg::RowsAsText() const {
  std::vector<int> selected;
  for (const QModelIndex& index : table()->selectionModel()->selectedRows()) selected.push_back(index.row());
  return Q(view_.CopyText(selected));
}

void BaudTableDlg::CopyRows() const { QApplication::clipboard()->setText(RowsAsText()); }

void BaudTableDlg::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    CopyRows();
    return;
  }
  TemplateDialog::keyPressEvent(event);
}

}  // namespace tolmira::ui
