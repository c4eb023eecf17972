// The bit-rate error table for one crystal frequency: every common bit rate with each divider,
// how far the generated setting misses it, and which divider misses least.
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
  // The selected rows (all rows where none is selected) as tab-separated lines with a header.
  QString RowsAsText() const;
  void CopyRows() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Fill();

  std::vector<BaudTableRow> rows_;
  QTableWidget* table_ = nullptr;
};

}  // namespace tolmira::ui
