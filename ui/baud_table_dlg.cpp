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

#include "res/resource.h"
#include "ui/fit_to_list.h"
#include "ui/view_list.h"

namespace tolmira::ui {
namespace {

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

BaudTableDlg::BaudTableDlg(double crystalHz, QWidget* parent)
    : TemplateDialog(res::IDD_BAUD_TABLE, parent), view_(crystalHz) {
  QTableWidget* list = table();
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->verticalHeader()->setVisible(false);
  SetColumns(*list, view_.columns());
  list->setRowCount(static_cast<int>(view_.rowCount()));
  qobject_cast<QLabel*>(control(res::IDC_TABLE_CRYSTAL))->setText(Q(view_.heading()));
  for (const auto& [which, id] : kBudgetInputControls) {
    auto* edit = qobject_cast<QLineEdit*>(control(id));
    edit->setText(Q(view_.budgetText(which)));
    connect(edit, &QLineEdit::textChanged, this, [this, which](const QString& text) { OnBudgetEdited(which, text); });
  }
  connect(qobject_cast<QAbstractButton*>(control(res::IDC_TABLE_COPY)), &QAbstractButton::clicked, this,
          &BaudTableDlg::CopyRows);
  Draw();
}

QTableWidget* BaudTableDlg::table() const { return qobject_cast<QTableWidget*>(control(res::IDC_TABLE_LIST)); }

QLineEdit* BaudTableDlg::input(BudgetInput which) const {
  return qobject_cast<QLineEdit*>(control(kBudgetInputControls[static_cast<std::size_t>(which)].second));
}

QLabel* BaudTableDlg::budgetNote() const { return qobject_cast<QLabel*>(control(res::IDC_TABLE_NOTE)); }

bool BaudTableDlg::OnInitDialog() {
  table()->setFocus(Qt::TabFocusReason);  // the arrows reach the rows first
  return false;
}

void BaudTableDlg::Draw() {
  QTableWidget* list = table();
  for (std::size_t r = 0; r < view_.rowCount(); ++r) SetRow(*list, static_cast<int>(r), view_.row(r), view_.columns());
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
