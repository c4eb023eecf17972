// The bit-rate error table for one crystal frequency, as a matrix: a row for each common bit rate,
// three columns for each divider (the count, the register value, the error), each setting coloured
// and signed by its rating, and the best usable divider of the row last. Above it the link
// budget's inputs (frame, crystal ppm, the other end's error): the ratings follow them as they
// are typed, and a text they do not accept is named with its range below them.
#pragma once

#include <QDialog>

#include <vector>

#include "core/baud_table.h"

class QLabel;
class QLineEdit;
class QTableWidget;

namespace tolmira::ui {

class BaudTableDlg : public QDialog {
  Q_OBJECT

 public:
  explicit BaudTableDlg(double crystalHz, QWidget* parent = nullptr);

  QTableWidget* table() const { return table_; }
  QLineEdit* frameInput() const { return frame_; }
  QLineEdit* ppmInput() const { return ppm_; }
  QLineEdit* peerInput() const { return peer_; }
  QLabel* budgetNote() const { return budgetNote_; }
  // The selected bit rates (all where none is selected) in the long form, every field of every
  // divider, as tab-separated lines with a header.
  QString RowsAsText() const;
  void CopyRows() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void SetUpTable();
  void Fill();
  void OnBudgetEdited();
  // Large enough for every row and column, so that nothing needs scrolling.
  void FitToTable();

  double crystalHz_;
  LinkBudget budget_;
  std::vector<BaudTableRow> rows_;  // three for each bit rate, dividers 1, 8, 32
  QTableWidget* table_ = nullptr;
  QLineEdit* frame_ = nullptr;
  QLineEdit* ppm_ = nullptr;
  QLineEdit* peer_ = nullptr;
  QLabel* budgetNote_ = nullptr;
};

}  // namespace tolmira::ui
