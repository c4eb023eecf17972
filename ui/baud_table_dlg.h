// The bit-rate error table for one crystal frequency: template 103 over the core's view of it
// (core/baud_table_view.h). The list holds the matrix, each setting coloured and signed by its
// rating, the error cells' tooltips giving the real bit rate and the link's margin; above it
// the link budget's inputs, which rate the table anew as they are typed. The window sizes the
// list and itself to the whole matrix.
#pragma once

#include "core/baud_table_view.h"
#include "ui/template_dialog.h"

class QLabel;
class QLineEdit;
class QTableWidget;

namespace tolmira::ui {

class BaudTableDlg : public TemplateDialog {
  Q_OBJECT

 public:
  explicit BaudTableDlg(double crystalHz, QWidget* parent = nullptr);

  QTableWidget* table() const;
  QLineEdit* input(BudgetInput which) const;
  QLabel* budgetNote() const;
  const BaudTableView& view() const { return view_; }
  // The selected bit rates (all where none is selected) in the long form, as tab-separated
  // lines with a header.
  QString RowsAsText() const;
  void CopyRows() const;

 protected:
  bool OnInitDialog() override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Draw();
  void OnBudgetEdited(BudgetInput which, const QString& text);
  // The list as large as the matrix, the controls below and the window around it following.
  void FitToTable();

  BaudTableView view_;
};

}  // namespace tolmira::ui
