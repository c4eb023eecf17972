// The crystal planner: template 104 over the core's view of it (core/crystal_plan_view.h),
// followed as every such window is (ui/follow_view.h). The bit rates, the link budget (shared
// with the program's other windows) and the range above; the standard crystals ranked in the
// list, each row coloured and signed by the worst of its rates' ratings; the exact frequencies
// below. 使用, Enter or a double click puts the chosen crystal or frequency into the
// calculator's 晶振频率 box.
#pragma once

#include <optional>

#include "core/crystal_plan_view.h"
#include "ui/follow_view.h"
#include "ui/template_dialog.h"

class QLabel;
class QLineEdit;
class QTableWidget;

namespace tolmira::ui {

class CrystalPlannerDlg : public TemplateDialog {
  Q_OBJECT

 public:
  explicit CrystalPlannerDlg(BudgetTexts& budget, QWidget* parent = nullptr);

  QTableWidget* list() const { return follower_.list(CrystalPlanView::kRankedList); }
  QTableWidget* exact() const { return follower_.list(CrystalPlanView::kExactList); }
  QLineEdit* input(PlanInput which) const { return follower_.input(static_cast<std::size_t>(which)); }
  QLabel* note() const { return follower_.note(); }
  const CrystalPlanView& view() const { return view_; }
  const ViewFollower& follower() const { return follower_; }
  // The crystal 使用 chose, once the window has ended with it.
  std::optional<double> chosen() const { return chosen_; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  CrystalPlanView view_;
  ViewFollower follower_;
  std::optional<double> chosen_;
};

}  // namespace tolmira::ui
