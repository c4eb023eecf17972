// The crystal planner: template 104 over the core's view of it (core/crystal_plan_view.h). The
// bit rates, the link budget and the range above; the standard crystals ranked in the list, each
// row coloured and signed as the table rates its worst rate; the exact frequencies below. 使用,
// Enter or a double click puts the chosen crystal into the calculator's 晶振频率 box.
#pragma once

#include <optional>

#include "core/crystal_plan_view.h"
#include "ui/template_dialog.h"

class QLabel;
class QLineEdit;
class QTableWidget;

namespace tolmira::ui {

class CrystalPlannerDlg : public TemplateDialog {
  Q_OBJECT

 public:
  explicit CrystalPlannerDlg(QWidget* parent = nullptr);

  QTableWidget* list() const;
  QLineEdit* input(PlanInput which) const;
  QLabel* note() const;
  QLabel* exact() const;
  const CrystalPlanView& view() const { return view_; }
  // The crystal 使用 chose, once the window has ended with it.
  std::optional<double> chosen() const { return chosen_; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void showEvent(QShowEvent* event) override;

 private:
  void Draw();
  void FitToList();

  CrystalPlanView view_;
  std::optional<double> chosen_;
};

}  // namespace tolmira::ui
