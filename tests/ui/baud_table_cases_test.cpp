// The bit-rate table's shared cases in the Qt window: opened from the calculator's menu for each
// crystal typed in, each budget typed into its inputs, every header and cell read back from the
// table widget (text, colour, alignment, tooltip) against the core's view of the same.
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "core/baud_table_text.h"
#include "core/rating_marks.h"
#include "res/resource.h"
#include "tests/support/qt/calculator_fixture.h"
#include "tests/support/table_view_cases.h"
#include "ui/view_dialog.h"

using namespace tolmira;
using support::ModalWatch;

namespace {

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

Qt::Alignment Horizontal(const QVariant& alignment) {
  return Qt::Alignment(alignment.toInt()) & Qt::AlignHorizontal_Mask;
}

Qt::Alignment Expected(CellAlignment alignment) {
  return alignment == CellAlignment::kRight ? Qt::AlignRight : Qt::AlignLeft;
}

// Every header and cell of the widget as the view has it; the first difference fails.
void CompareWithView(const ui::ViewDialog& dialog, const BaudTableView& view, const QString& label) {
  const QByteArray where = label.toUtf8();
  QTableWidget* table = dialog.list(0);
  QCOMPARE(qobject_cast<QLabel*>(dialog.control(res::IDC_TABLE_CRYSTAL))->text(), Q(view.heading()));
  QCOMPARE(dialog.note()->text(), Q(view.note()));
  QCOMPARE(table->columnCount(), static_cast<int>(view.columns().size()));
  QCOMPARE(table->rowCount(), static_cast<int>(view.rowCount()));
  for (int c = 0; c < table->columnCount(); ++c) {
    const TableColumn& column = view.columns()[static_cast<std::size_t>(c)];
    QCOMPARE(table->horizontalHeaderItem(c)->text(), Q(column.caption));
    QCOMPARE(Horizontal(table->horizontalHeaderItem(c)->data(Qt::TextAlignmentRole)), Expected(column.alignment));
  }
  for (int r = 0; r < table->rowCount(); ++r) {
    const std::span<const TableCell> cells = view.row(static_cast<std::size_t>(r));
    for (int c = 0; c < table->columnCount(); ++c) {
      const TableCell& cell = cells[static_cast<std::size_t>(c)];
      const QTableWidgetItem* item = table->item(r, c);
      QVERIFY2(item != nullptr, where.constData());
      const QByteArray at = where + " row " + QByteArray::number(r) + " column " + QByteArray::number(c);
      QVERIFY2(item->text() == Q(cell.text), (at + ": " + item->text().toUtf8()).constData());
      QVERIFY2(item->toolTip() == Q(cell.tip), (at + " tip: " + item->toolTip().toUtf8()).constData());
      QVERIFY2(Horizontal(item->data(Qt::TextAlignmentRole)) == Expected(view.columns()[static_cast<std::size_t>(c)].alignment),
               at.constData());
      if (cell.rating) {
        const CellColour colour = RatingColour(*cell.rating);
        QVERIFY2(item->background().color() == QColor(colour.red, colour.green, colour.blue), at.constData());
      } else {
        QVERIFY2(item->background().style() == Qt::NoBrush, at.constData());
      }
    }
  }
}

// Replaces an input's text as a user does: all of it selected, then each character typed.
void Type(QLineEdit* input, const std::string& text) {
  input->setFocus();
  input->selectAll();
  QTest::keyClicks(input, Q(text));
}

}  // namespace

class BaudTableCasesTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() { f_.Open(); }
  void cleanup() { f_.Close(); }
  void eachCrystalAndBudgetAsTheViewHasIt_data();
  void eachCrystalAndBudgetAsTheViewHasIt();
  void tabLeavesTheListAndTheArrowsMoveInIt();

 private:
  support::CalculatorFixture f_;
};

void BaudTableCasesTest::eachCrystalAndBudgetAsTheViewHasIt_data() {
  QTest::addColumn<int>("crystal");
  const support::TableCases cases = support::ReadTableCases();
  for (std::size_t i = 0; i < cases.crystals.size(); ++i) {
    QTest::newRow(cases.crystals[i].name.c_str()) << static_cast<int>(i);
  }
}

void BaudTableCasesTest::eachCrystalAndBudgetAsTheViewHasIt() {
  QFETCH(int, crystal);
  const support::TableCases cases = support::ReadTableCases();
  const support::TableCrystal& c = cases.crystals[static_cast<std::size_t>(crystal)];
  f_.type(res::IDC_CRYSTAL, Q(c.typed));
  bool inspected = false;
  ModalWatch watch(
      [&](QWidget* modal) {
        auto* dialog = qobject_cast<ui::ViewDialog*>(modal);
        QVERIFY(dialog != nullptr);
        BaudTableView view(c.hz);
        for (const BudgetInput input : support::kBudgetInputs) {
          QCOMPARE(dialog->input(support::At(input))->text(), Q(view.budgetText(input)));  // the starting texts
        }
        CompareWithView(*dialog, view, QStringLiteral("on opening"));
        for (const support::TableBudget& budget : cases.budgets) {
          for (std::size_t i = 0; i < std::size(support::kBudgetInputs); ++i) {
            Type(dialog->input(support::At(support::kBudgetInputs[i])), budget.texts[i]);
          }
          support::TypeBudget(view, budget);
          CompareWithView(*dialog, view, Q(budget.name));
        }
        inspected = true;
        QTest::keyClick(dialog->list(0), Qt::Key_Escape);
      },
      &f_.dialog());
  f_.chooseFromContextMenu(1);
  QTRY_VERIFY(watch.fired());
  QVERIFY(inspected);
}

// From the keyboard alone: the table opens with the focus in its list, the arrows move the chosen
// row, Tab goes on to the controls after the list (复制 among them) and Shift+Tab comes back.
void BaudTableCasesTest::tabLeavesTheListAndTheArrowsMoveInIt() {
  bool inspected = false;
  ModalWatch watch(
      [&](QWidget* modal) {
        auto* dialog = qobject_cast<ui::ViewDialog*>(modal);
        QVERIFY(dialog != nullptr);
        QTableWidget* table = dialog->list(0);
        QCOMPARE(QApplication::focusWidget(), table);
        const int row = table->currentRow();
        QTest::keyClick(table, Qt::Key_Down);
        QCOMPARE(table->currentRow(), row + 1);
        QTest::keyClick(table, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != table);
        QVERIFY(dialog->isAncestorOf(QApplication::focusWidget()));
        // Tab by Tab to 复制: a few presses, never one for each cell.
        int presses = 1;
        while (QApplication::focusWidget() != dialog->control(res::IDC_TABLE_COPY) && presses < 10) {
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
          ++presses;
        }
        QCOMPARE(QApplication::focusWidget(), dialog->control(res::IDC_TABLE_COPY));
        for (int i = 0; i < presses; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), table);
        QCOMPARE(table->currentRow(), row + 1);  // the chosen row kept
        inspected = true;
        QTest::keyClick(table, Qt::Key_Escape);
      },
      &f_.dialog());
  f_.pressInWindowMenu('t');
  QTRY_VERIFY(watch.fired());
  QVERIFY(inspected);
}

TOLMIRA_UI_TEST_MAIN(BaudTableCasesTest)
#include "baud_table_cases_test.moc"
