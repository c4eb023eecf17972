#include "ui/crystal_planner_dlg.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>

#include "res/resource.h"
#include "ui/fit_to_list.h"
#include "ui/view_list.h"

namespace tolmira::ui {
namespace {

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

CrystalPlannerDlg::CrystalPlannerDlg(QWidget* parent) : TemplateDialog(res::IDD_CRYSTAL_PLANNER, parent) {
  QTableWidget* table = list();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->verticalHeader()->setVisible(false);
  exact()->setTextFormat(Qt::PlainText);
  exact()->setWordWrap(true);
  for (const auto& [which, id] : kPlanInputControls) {
    QLineEdit* edit = input(which);
    edit->setText(Q(view_.inputText(which)));
    connect(edit, &QLineEdit::textChanged, this, [this, which = which](const QString& text) {
      view_.SetInputText(which, text.toStdString());
      Draw();
      if (isVisible()) FitToList();
    });
  }
  connect(table, &QTableWidget::cellDoubleClicked, this, [this](int, int) { OnOK(); });
  Draw();
}

QTableWidget* CrystalPlannerDlg::list() const { return qobject_cast<QTableWidget*>(control(res::IDC_PLAN_LIST)); }

QLineEdit* CrystalPlannerDlg::input(PlanInput which) const {
  return qobject_cast<QLineEdit*>(control(kPlanInputControls[static_cast<std::size_t>(which)].second));
}

QLabel* CrystalPlannerDlg::note() const { return qobject_cast<QLabel*>(control(res::IDC_PLAN_NOTE)); }
QLabel* CrystalPlannerDlg::exact() const { return qobject_cast<QLabel*>(control(res::IDC_PLAN_EXACT)); }

bool CrystalPlannerDlg::OnInitDialog() {
  input(PlanInput::kRates)->setFocus(Qt::TabFocusReason);
  input(PlanInput::kRates)->selectAll();
  return false;
}

void CrystalPlannerDlg::Draw() {
  note()->setText(Q(view_.note()));
  if (!view_.note().empty()) return;  // the list stays as the last inputs that read left it
  QTableWidget* table = list();
  table->clear();
  SetColumns(*table, view_.columns());
  table->setRowCount(static_cast<int>(view_.rowCount()));
  for (std::size_t r = 0; r < view_.rowCount(); ++r) SetRow(*table, static_cast<int>(r), view_.row(r), view_.columns());
  if (view_.rowCount() > 0) table->setCurrentCell(0, 0);
  table->resizeColumnsToContents();
  table->resizeRowsToContents();
  exact()->setText(Q(view_.exactText()));
}

void CrystalPlannerDlg::OnOK() {
  const int row = list()->currentRow();
  if (row < 0 || static_cast<std::size_t>(row) >= view_.rowCount()) return;
  chosen_ = view_.crystalHz(static_cast<std::size_t>(row));
  done(res::IDOK);
}

// The list as wide as its columns and a dozen rows high (it scrolls beyond), the controls below
// it and the window following, as the table does.
void CrystalPlannerDlg::FitToList() {
  QTableWidget* table = list();
  const int rows = std::min(table->rowCount(), 12);  // more scroll
  int tall = table->horizontalHeader()->height() + 2 * table->frameWidth();
  for (int r = 0; r < rows; ++r) tall += table->rowHeight(r);
  const int width = table->horizontalHeader()->length() + 2 * table->frameWidth() +
                    (table->rowCount() > rows ? table->verticalScrollBar()->sizeHint().width() : 0);
  FitDialogToList(*this, table, QSize(width, tall));
}

void CrystalPlannerDlg::showEvent(QShowEvent* event) {
  FitToList();
  TemplateDialog::showEvent(event);
}

}  // namespace tolmira::ui
