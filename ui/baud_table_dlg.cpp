#include "ui/baud_table_dlg.h"

#include <QLabel>
#include <QTableWidget>

#include "res/resource.h"

namespace tolmira::ui {

BaudTableDlg::BaudTableDlg(double crystalHz, BudgetTexts& budget, QWidget* parent)
    : TemplateDialog(res::IDD_BAUD_TABLE, parent), view_(crystalHz, &budget), follower_(*this, view_) {
  qobject_cast<QLabel*>(control(res::IDC_TABLE_CRYSTAL))->setText(QString::fromStdString(view_.heading()));
}

bool BaudTableDlg::OnInitDialog() {
  table()->setFocus(Qt::TabFocusReason);  // the arrows reach the rows first
  return false;
}

}  // namespace tolmira::ui
