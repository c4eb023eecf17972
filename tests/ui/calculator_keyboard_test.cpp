// The calculator window from the keyboard: the focus when it opens, Enter, Esc and Space, and the
// code box's own Enter.
#include <QTest>

#include "res/resource.h"
#include "tests/support/qt/calculator_fixture.h"

using namespace tolmira;
using support::SeenMessage;

// Drives the calculator dialog with simulated keys and reads back what a user would notice: field
// text, focus, message boxes, the result code and how many times the dialog finished. The tests
// share one fixture, opened before and closed after each of them, so the finish count and default
// fields they check belong to that opening alone. A finish count of 0 means the key left the
// dialog running, 1 that it ended it.
class CalculatorKeyboardTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // QTest runs init and cleanup around each row of a data-driven test too, so every way of
  // cancelling gets its own dialog.
  void init() { f_.Open(); }
  void cleanup() { f_.Close(); }

  void opensWithTheDefaults();
  void enterAtOnceExits();
  void enterInABoxWithValidFieldsEndsWithOk();
  void enterInABoxWithLettersShowsTheMessageAndStays();
  void cancelNeverReadsTheFields_data();
  void cancelNeverReadsTheFields();
  void enterAndSpaceOnAButtonPressOnlyIt();
  void enterInTheCodeBoxDoesNothingCtrlEnterBreaksTheLine();

 private:
  support::CalculatorFixture f_;
};

void CalculatorKeyboardTest::opensWithTheDefaults() {
  QCOMPARE(f_.line(res::IDC_CRYSTAL)->text(), QStringLiteral("20000000"));
  QCOMPARE(f_.line(res::IDC_BAUD)->text(), QStringLiteral("9600"));
  QCOMPARE(f_.line(res::IDC_BRG)->text(), QStringLiteral("1"));
  QCOMPARE(f_.line(res::IDC_CLKDIV)->text(), QStringLiteral("1"));
  QVERIFY(f_.code()->toPlainText().isEmpty());
  // The dialog's own focusWidget() is asked, not the application's, so the check does not depend
  // on the window being active.
  QCOMPARE(f_.dialog().focusWidget(), f_.button(res::IDCANCEL));
  QCOMPARE(f_.dialog().windowTitle(), QStringLiteral("Tolmira"));
  QVERIFY(!f_.dialog().windowIcon().isNull());
  // Equal minimum and maximum sizes mean the window cannot be resized.
  QCOMPARE(f_.dialog().minimumSize(), f_.dialog().maximumSize());
  QVERIFY(!f_.dialog().windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  QVERIFY(!f_.dialog().windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  // Centred on the screen.
  const QPoint offset = f_.dialog().frameGeometry().center() -
                        f_.dialog().screen()->availableGeometry().center();
  QVERIFY2(offset.manhattanLength() <= 2, "centred on the screen");
}

void CalculatorKeyboardTest::enterAtOnceExits() {
  // The key goes to whatever holds the focus, so this passes only while the exit button has it at
  // opening.
  f_.expectNoMessage([&] { QTest::keyClick(f_.dialog().focusWidget(), Qt::Key_Return); });
  QCOMPARE(f_.finishedCount(), 1);
  QCOMPARE(f_.dialog().result(), res::IDCANCEL);
  QVERIFY(!f_.dialog().isVisible());
}

void CalculatorKeyboardTest::enterInABoxWithValidFieldsEndsWithOk() {
  // The blanks around the number must be accepted: 19200 is read below.
  f_.type(res::IDC_BAUD, QStringLiteral(" 19200 "));
  // The keypad's Enter is a different key code from Key_Return, which the other tests send.
  f_.expectNoMessage([&] { QTest::keyClick(f_.line(res::IDC_BAUD), Qt::Key_Enter, Qt::KeypadModifier); });
  QCOMPARE(f_.finishedCount(), 1);
  QCOMPARE(f_.dialog().result(), res::IDOK);
  QCOMPARE(f_.dialog().settings().baudRate, 19200.0F);
}

void CalculatorKeyboardTest::enterInABoxWithLettersShowsTheMessageAndStays() {
  f_.type(res::IDC_BRG, QStringLiteral("abc"));
  // The focus is put on a box other than the faulty one, so that its later move to the faulty box
  // can be seen.
  f_.line(res::IDC_CRYSTAL)->setFocus();
  const SeenMessage seen =
      f_.expectMessage([&] { QTest::keyClick(f_.line(res::IDC_CRYSTAL), Qt::Key_Return); });
  QCOMPARE(seen.text, support::kNumberMessage);
  QCOMPARE(seen.title, QCoreApplication::applicationName());
  // The literal keeps the comparison above from passing on two empty strings.
  QCOMPARE(seen.title, QStringLiteral("calculator_keyboard_test"));
  QCOMPARE(seen.icon, QMessageBox::Warning);
  QCOMPARE(seen.buttons, 1);
  QVERIFY(seen.modal);
  QCOMPARE(seen.focusWhileOpen, f_.line(res::IDC_CRYSTAL));  // the focus moves only afterwards
  QCOMPARE(f_.finishedCount(), 0);
  QVERIFY(f_.dialog().isVisible());
  QCOMPARE(f_.dialog().focusWidget(), f_.line(res::IDC_BRG));
  // The rejected text is selected, so typing replaces it.
  QCOMPARE(f_.line(res::IDC_BRG)->selectedText(), QStringLiteral("abc"));
}


using Canceller = std::function<void(ui::CCalculatorDlg&)>;
// addColumn and QFETCH pass values through Qt's meta-type system, which has to know the
// std::function type.
Q_DECLARE_METATYPE(Canceller)

void CalculatorKeyboardTest::cancelNeverReadsTheFields_data() {
  QTest::addColumn<Canceller>("cancel");
  // QTest builds the rows before init() opens the dialog, so each lambda takes the dialog as an
  // argument instead of capturing it.
  QTest::newRow("Esc in a box") << Canceller([](ui::CCalculatorDlg& d) {
    QTest::keyClick(d.control(res::IDC_CRYSTAL), Qt::Key_Escape);
  });
  QTest::newRow("Esc in the code box") << Canceller([](ui::CCalculatorDlg& d) {
    d.control(res::IDC_CODE)->setFocus();
    QTest::keyClick(d.control(res::IDC_CODE), Qt::Key_Escape);
  });
  QTest::newRow("close box") << Canceller([](ui::CCalculatorDlg& d) { d.close(); });
  QTest::newRow("click 退出") << Canceller([](ui::CCalculatorDlg& d) {
    QTest::mouseClick(d.control(res::IDCANCEL), Qt::LeftButton);
  });
}

void CalculatorKeyboardTest::cancelNeverReadsTheFields() {
  QFETCH(Canceller, cancel);
  // Text that would bring up the number message if it were read; no message and an unchanged
  // 20000000 show that it was not.
  f_.type(res::IDC_CRYSTAL, QStringLiteral("not a number"));
  f_.expectNoMessage([&] { cancel(f_.dialog()); });
  QCOMPARE(f_.finishedCount(), 1);
  QCOMPARE(f_.dialog().result(), res::IDCANCEL);
  QCOMPARE(f_.dialog().settings().crystalHz, 20000000.0);
}

void CalculatorKeyboardTest::enterAndSpaceOnAButtonPressOnlyIt() {
  f_.button(res::IDC_SOLVE_BRG)->setFocus();
  // 20000000 / (16 x 9600) = 130.2083, shown as 130.208. The dialog must not take the same Return
  // as OK, hence the finish count of 0.
  f_.expectNoMessage([&] { QTest::keyClick(f_.button(res::IDC_SOLVE_BRG), Qt::Key_Return); });
  QCOMPARE(f_.line(res::IDC_BRG)->text(), QStringLiteral("130.208"));
  QCOMPARE(f_.finishedCount(), 0);

  f_.button(res::IDC_SOLVE_CRYSTAL)->setFocus();
  // A button clicks when Space is released, and keyClick sends both press and release. The
  // fraction is cut, not rounded, which would give 19999948.
  QTest::keyClick(f_.button(res::IDC_SOLVE_CRYSTAL), Qt::Key_Space);
  // 130.208, as the box now shows it, x 9600 x 16 = 19999947.65625
  QCOMPARE(f_.line(res::IDC_CRYSTAL)->text(), QStringLiteral("19999947"));
  QCOMPARE(f_.finishedCount(), 0);
}

void CalculatorKeyboardTest::enterInTheCodeBoxDoesNothingCtrlEnterBreaksTheLine() {
  f_.code()->setFocus();
  QTest::keyClicks(f_.code(), QStringLiteral("ab"));
  f_.expectNoMessage([&] { QTest::keyClick(f_.code(), Qt::Key_Return); });
  QCOMPARE(f_.code()->toPlainText(), QStringLiteral("ab"));
  QCOMPARE(f_.finishedCount(), 0);
  QTest::keyClick(f_.code(), Qt::Key_Return, Qt::ControlModifier);
  QTest::keyClicks(f_.code(), QStringLiteral("c"));
  QCOMPARE(f_.code()->toPlainText(), QStringLiteral("ab\nc"));
  // The same break reads as \n from the widget but as \r\n through GetFieldText.
  QCOMPARE(f_.dialog().GetFieldText(res::IDC_CODE, FieldHost::kNoLimit), std::string("ab\r\nc"));
}

TOLMIRA_UI_TEST_MAIN(CalculatorKeyboardTest)
#include "calculator_keyboard_test.moc"
