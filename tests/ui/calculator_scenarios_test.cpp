// The scenarios that both calculator windows run (tests/support/calculator_scenarios.h), on the
// Qt window: the start texts, each caption button on them, and a rejected text with Enter.
#include <QTest>

#include "res/resource.h"
#include "tests/support/calculator_scenarios.h"
#include "tests/support/qt/calculator_fixture.h"

using namespace tolmira;
namespace scenarios = support::scenarios;

// Plays tables of expected texts against a freshly opened dialog. Each _data slot turns table
// entries into named rows, and the slot of the same name fetches the columns by the names given
// there, so the two must agree in name and type. QtTest calls init() and cleanup() around every
// row, so what one row types or clicks does not carry over to the next.
class CalculatorScenariosTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() { f_.Open(); }
  void cleanup() { f_.Close(); }

  void opensWithTheStartTexts();
  void buttonsOnTheStartValues_data();
  void buttonsOnTheStartValues();
  void rejectedTexts_data();
  void rejectedTexts();

 private:
  // The code box is read as a multi-line editor through toPlainText(); other ids go through
  // line().
  QString Text(int box) const {
    return box == res::IDC_CODE ? f_.code()->toPlainText() : f_.line(box)->text();
  }

  support::CalculatorFixture f_;
};

void CalculatorScenariosTest::opensWithTheStartTexts() {
  for (const auto& [box, text] : scenarios::kStartTexts) {
    QCOMPARE(Text(box), QString::fromUtf8(text));
  }
  QCOMPARE(f_.dialog().focusWidget(), f_.button(scenarios::kStartFocus));
}

void CalculatorScenariosTest::buttonsOnTheStartValues_data() {
  QTest::addColumn<int>("button");
  QTest::addColumn<int>("box");
  QTest::addColumn<QString>("shown");
  for (const auto& c : scenarios::kButtonsOnStartValues) {
    QTest::newRow(c.name) << c.button << c.box << QString::fromUtf8(c.shown);
  }
}

void CalculatorScenariosTest::buttonsOnTheStartValues() {
  QFETCH(int, button);
  QFETCH(int, box);
  QFETCH(QString, shown);
  f_.expectNoMessage([&] { QTest::mouseClick(f_.button(button), Qt::LeftButton); });
  QCOMPARE(Text(box), shown);
}

void CalculatorScenariosTest::rejectedTexts_data() {
  QTest::addColumn<int>("box");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("message");
  for (const auto& c : scenarios::kRejectedTexts) {
    QTest::newRow(c.name) << c.box << QString::fromUtf8(c.typed) << QString::fromUtf8(c.message);
  }
}

void CalculatorScenariosTest::rejectedTexts() {
  QFETCH(int, box);
  QFETCH(QString, typed);
  QFETCH(QString, message);
  f_.type(box, typed);
  // Enter is pressed from the crystal box, so for a row about another box the focus check below
  // shows that the rejection moved the focus.
  f_.line(res::IDC_CRYSTAL)->setFocus();
  const support::SeenMessage seen =
      f_.expectMessage([&] { QTest::keyClick(f_.line(res::IDC_CRYSTAL), Qt::Key_Return); });
  QCOMPARE(seen.text, message);
  QCOMPARE(f_.finishedCount(), 0);
  QCOMPARE(f_.dialog().focusWidget(), f_.line(box));
  // The whole typed text must be selected, not just part of it.
  QCOMPARE(f_.line(box)->selectedText(), typed);
  // A key typed now replaces the selected text: the keyboard focus is there.
  QTest::keyClick(f_.line(box), Qt::Key_7);
  QCOMPARE(Text(box), QStringLiteral("7"));
  // The rejected box is skipped because it now holds "7"; the others must still show their start
  // texts.
  for (const auto& [other, text] : scenarios::kStartTexts) {
    if (other != box) {
      QCOMPARE(Text(other), QString::fromUtf8(text));
    }
  }
}

TOLMIRA_UI_TEST_MAIN(CalculatorScenariosTest)
#include "calculator_scenarios_test.moc"
