#include "ui/baud_table_dlg.h"

#include <QLabel>
#include <QTableWidget>

#include "res/resource.h"

namespace tolmira::ui {

BaudTableDlg::BaudTableDlg(double crystalHz, BudgetTexts& budget, QWidget* parent)
    : TemplateDialog(res::IDD_BAUD_TABLE, parent), view_(crystalHz, &budget), follower_(*this, view_) {}

bool BaudTableDlg::OnInitDialog() {
  table()->setFocus(Qt::TabFocusReason);  // the arrows reach the rows first
  return false;
}

}  // namespace tolmira::ui
