// The shared cases of how a window follows its inputs (tests/support/window_cases.json) in the Qt
// windows, driven as a user drives them: the window opened by F10 and its letter, each text typed
// over its input's selected text, and then what the window shows read back against the core's
// view after the same keys: the note, each rejected box on the colour of a bad rating, the lists
// greyed while stale, every cell and the ratings worked out by hand; 使用, Enter and a double
// click taking nothing from stale lists; an exact frequency taken by 使用.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "core/baud_table_text.h"
#include "core/rating_marks.h"
#include "tests/support/qt/calculator_fixture.h"
#include "tests/support/window_view_cases.h"
#include "ui/template_dialog.h"
#include "ui/view_list.h"

using namespace tolmira;
using support::ModalWatch;

namespace {

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

// The menu's letter as the key a person presses.
char MenuKey(std::string_view text) { return static_cast<char>(std::tolower(static_cast<unsigned char>(res::AccessLetter(text)))); }

QColor Colour(Rating rating) {
  const CellColour c = RatingColour(rating);
  return QColor(c.red, c.green, c.blue);
}

}  // namespace

class WindowCasesTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void eachCaseAsTheViewHasIt_data();
  void eachCaseAsTheViewHasIt();

 private:
  void Check(ui::TemplateDialog& dialog, const WindowView& view, const support::WindowCase& c);
};

void WindowCasesTest::eachCaseAsTheViewHasIt_data() {
  QTest::addColumn<int>("index");
  const std::vector<support::WindowCase> cases = support::ReadWindowCases();
  for (std::size_t i = 0; i < cases.size(); ++i) QTest::newRow(cases[i].name.c_str()) << static_cast<int>(i);
}

void WindowCasesTest::eachCaseAsTheViewHasIt() {
  QFETCH(int, index);
  const support::WindowCase c = support::ReadWindowCases()[static_cast<std::size_t>(index)];
  support::CalculatorFixture f;
  f.Open();
  if (!c.crystal.empty()) f.type(res::IDC_CRYSTAL, Q(c.crystal));
  const QString crystalBefore = f.line(res::IDC_CRYSTAL)->text();
  const auto opened = support::OpenedView(c);
  const std::unique_ptr<WindowView>& view = opened->view;
  support::TypeCase(*view, c);
  bool seen = false;
  ModalWatch watch(
      [&](QWidget* modal) {
        auto* dialog = qobject_cast<ui::TemplateDialog*>(modal);
        QVERIFY(dialog != nullptr);
        seen = true;
        for (const support::TypedText& typed : c.typed) {
          const ViewInput& input = view->inputs()[support::InputNamed(*view, typed.input)];
          if (auto* list = qobject_cast<QComboBox*>(dialog->control(input.control))) {
            // The first entry, then down to the one named.
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Home);
            for (const InputChoice& entry : input.choices) {
              if (entry.name == typed.text) break;
              QTest::keyClick(list, Qt::Key_Down);
            }
            continue;
          }
          auto* box = qobject_cast<QLineEdit*>(dialog->control(input.control));
          box->setFocus();
          box->selectAll();
          if (typed.text.empty()) QTest::keyClick(box, Qt::Key_Backspace);
          QTest::keyClicks(box, Q(typed.text));
        }
        Check(*dialog, *view, c);
        if (dialog->isVisible()) QTest::keyClick(dialog, Qt::Key_Escape);
        if (dialog->isVisible()) dialog->reject();
      },
      &f.dialog());
  f.pressInWindowMenu(MenuKey(c.window->menuText));
  QTRY_VERIFY(watch.fired());
  QVERIFY(seen);
  if (c.crystalAfter) {
    QCOMPARE(f.line(res::IDC_CRYSTAL)->text(), Q(*c.crystalAfter));
  } else {
    QCOMPARE(f.line(res::IDC_CRYSTAL)->text(), crystalBefore);
  }
  f.Close();
}

void WindowCasesTest::Check(ui::TemplateDialog& dialog, const WindowView& view, const support::WindowCase& c) {
  QCOMPARE(qobject_cast<QLabel*>(dialog.control(view.noteControl()))->text(), Q(view.note()));
  for (const ViewInput& input : view.inputs()) {
    QWidget* control = dialog.control(input.control);
    QVERIFY2(control->isEnabled() == input.counts, input.key.c_str());
    if (auto* list = qobject_cast<QComboBox*>(control)) {
      QCOMPARE(list->currentText(), Q(std::string(input.Shown(input.text))));
      continue;
    }
    const bool marked = control->palette().color(QPalette::Base) == Colour(Rating::kBad);
    QVERIFY2(marked == input.rejected, input.key.c_str());
  }
  for (const ViewList& list : view.lists()) {
    auto* table = qobject_cast<QTableWidget*>(dialog.control(list.control));
    QCOMPARE(ui::IsGreyed(*table), view.stale());
    QCOMPARE(table->rowCount(), static_cast<int>(list.rowCount()));
    QCOMPARE(table->columnCount(), static_cast<int>(list.columns.size()));
    for (std::size_t r = 0; r < list.rowCount(); ++r) {
      for (std::size_t col = 0; col < list.columns.size(); ++col) {
        QCOMPARE(table->item(static_cast<int>(r), static_cast<int>(col))->text(), Q(list.row(r)[col].text));
      }
    }
  }
  auto* first = qobject_cast<QTableWidget*>(dialog.control(view.lists()[0].control));
  for (const support::ExpectedCell& cell : c.cells) {
    QTableWidgetItem* item = first->item(static_cast<int>(cell.row), static_cast<int>(cell.column));
    QCOMPARE(item->text(), Q(cell.text));
    QCOMPARE(item->background().color(), Colour(cell.rating));
  }
  auto* use = qobject_cast<QPushButton*>(dialog.control(res::IDOK));
  if (c.use) {
    // 使用, Enter in the input typed last and a double click on the first row: nothing taken.
    QVERIFY(use != nullptr && !use->isEnabled());
    QTest::mouseClick(use, Qt::LeftButton);
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    const QRect cell = first->visualItemRect(first->item(0, 0));
    QTest::mouseDClick(first->viewport(), Qt::LeftButton, {}, cell.center());
    QVERIFY(dialog.isVisible());
  }
  if (c.useExact >= 0) {
    auto* exact = qobject_cast<QTableWidget*>(dialog.control(view.lists()[CrystalPlanView::kExactList].control));
    const QRect cell = exact->visualItemRect(exact->item(c.useExact, 0));
    QTest::mouseClick(exact->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseClick(use, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
  }
}

TOLMIRA_UI_TEST_MAIN(WindowCasesTest)
#include "window_cases_test.moc"
