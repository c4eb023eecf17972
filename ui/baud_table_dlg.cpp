#include "ui/baud_table_dlg.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include <algorithm>

#include "res/resource.h"
#include "ui/frame_timing_dlg.h"

namespace tolmira::ui {

BaudTableDlg::BaudTableDlg(double crystalHz, BudgetTexts& budget, QWidget* parent)
    : TemplateDialog(res::IDD_BAUD_TABLE, parent), view_(crystalHz, &budget), budget_(budget), follower_(*this, view_) {
  connect(qobject_cast<QAbstractButton*>(control(res::IDC_TABLE_TIMING)), &QAbstractButton::clicked, this,
          &BaudTableDlg::ShowTiming);
}

// 帧时序 of the chosen row's best setting (its first where no divider reaches the rate).
void BaudTableDlg::ShowTiming() {
  const int row = std::max(0, table()->currentRow());
  FrameTimingDlg frame(view_.TimingSetting(static_cast<std::size_t>(row)), budget_, this);
  frame.DoModal();
  // The budget typed there is the table's too.
  for (std::size_t i = 0; i < kBudgetInputCount; ++i) {
    const QString text = QString::fromStdString(budget_[i]);
    if (follower_.input(i)->text() != text) follower_.input(i)->setText(text);
  }
}

bool BaudTableDlg::OnInitDialog() {
  table()->setFocus(Qt::TabFocusReason);  // the arrows reach the rows first
  return false;
}

}  // namespace tolmira::ui
