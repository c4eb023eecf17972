/*
 * Ties the crystal view to the template's widgets through the follower, and ends the window once a
 * frequency is chosen; an activated row takes the same path as OK.
 */
#include "ui/crystal_planner_dlg.h"

#include <QLineEdit>
#include <QTableWidget>

#include "res/resource.h"

namespace tolmira::ui {

CrystalPlannerDlg::CrystalPlannerDlg(BudgetTexts& budget, QWidget* parent)
    : TemplateDialog(res::IDD_CRYSTAL_PLANNER, parent), view_(&budget), follower_(*this, view_) {
  list()->setSelectionMode(QAbstractItemView::SingleSelection);
  exact()->setSelectionMode(QAbstractItemView::SingleSelection);
  connect(&follower_, &ViewFollower::rowActivated, this, &CrystalPlannerDlg::OnOK);
}

bool CrystalPlannerDlg::OnInitDialog() {
  input(PlanInput::kRates)->setFocus(Qt::TabFocusReason);
  input(PlanInput::kRates)->selectAll();
  return false;
}

void CrystalPlannerDlg::OnOK() {
  const std::optional<double> crystal = follower_.Chosen();
  // With nothing chosen the window stays open and chosen_ keeps its value.
  if (!crystal) return;
  chosen_ = crystal;
  done(res::IDOK);
}

}  // namespace tolmira::ui
