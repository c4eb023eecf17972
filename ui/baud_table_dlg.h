// The bit-rate error table for one crystal frequency, as a matrix: a row for each common bit rate,
// three columns for each divider (the count, the register value, the error), each setting coloured
// and signed by its rating, and the best usable divider of the row last.
#pragma once

#include <QDialog>

#include <vector>

#include "core/baud_table.h"

class QTableWidget;

namespace tolmira::ui {

class BaudTableDlg : public QDialog {
  Q_OBJECT

 public:
  explicit BaudTableDlg(double crystalHz, QWidget* parent = nullptr);

  QTableWidget* table() const { return table_; }
  // The selected bit rates (all where none is selected) in the long form, every field of every
  // divider, as tab-separated lines with a header.
  QString RowsAsText() const;
  void CopyRows() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Fill();
  // Large enough for every row and column, so that nothing needs scrolling.
  void FitToTable();

  std::vector<BaudTableRow> rows_;  // three for each bit rate, dividers 1, 8, 32
  QTableWidget* table_ = nullptr;
};

}  // namespace tolmira::ui
