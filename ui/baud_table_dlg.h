// The bit-rate error table for one crystal frequency: template 103 over the core's view of it
// (core/baud_table_view.h), followed as every such window is (ui/follow_view.h). The list holds
// the matrix, each setting coloured and signed by its rating, the error cells' tooltips giving
// the real bit rate and the link's margin; above it the link budget's inputs, shared with the
// program's other windows, which rate the table anew as they are typed.
#pragma once

#include "core/baud_table_view.h"
#include "ui/follow_view.h"
#include "ui/template_dialog.h"

class QLabel;
class QLineEdit;
class QTableWidget;

namespace tolmira::ui {

class BaudTableDlg : public TemplateDialog {
  Q_OBJECT

 public:
  // The table for `crystalHz`, its budget's inputs starting from and written back to `budget`.
  BaudTableDlg(double crystalHz, BudgetTexts& budget, QWidget* parent = nullptr);

  QTableWidget* table() const { return follower_.list(0); }
  QLineEdit* input(BudgetInput which) const { return follower_.input(static_cast<std::size_t>(which)); }
  QLabel* budgetNote() const { return follower_.note(); }
  const BaudTableView& view() const { return view_; }
  // What 复制 gives: the selected bit rates (all where none is selected) in the long form.
  QString RowsAsText() const { return follower_.CopyText(); }

 protected:
  bool OnInitDialog() override;

 private:
  void ShowTiming();

  BaudTableView view_;
  BudgetTexts& budget_;
  ViewFollower follower_;
};

}  // namespace tolmira::ui
