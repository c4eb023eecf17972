/*
 * Works the calculator dialog with key presses, mouse clicks and context-menu events, and checks
 * its boxes, focus, messages, results and generated code. Each case starts from a fresh, active
 * dialog and a spy that tells whether an action ended it. Cases use expectMessage or
 * expectNoMessage around an action, or their own ModalWatch where a window needs more than
 * dismissing; the watch comes first because a modal window can block the call that opens it. Menus
 * are popups, which timers operate. The help case replaces the application's help opener and
 * restores the desktop one at its end.
 */
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include <QClipboard>
#include <QTableWidget>

#include "about_dlg.h"
#include "baud_table_dlg.h"
#include "calculator_dlg.h"
#include "gbk_text.h"
#include "help.h"
#include "modal_helpers.h"
#include "resource.h"
#include "uart_init_code.h"

using namespace tolmira;
using testing::ModalWatch;
using testing::RecordAndDismiss;
using testing::SeenMessage;

namespace {

// Shown when a number box holds text that is no number. A fraction in the divider box gets another
// message, asking for a whole number.
const QString kNumberMessage = QStringLiteral("请键入一个数。");

}  // namespace

class CalculatorDlgTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // QTest runs init before and cleanup after every case and every data row, so no typed text or
  // result carries over to the next.
  void init();
  void cleanup();

  void opensWithTheDefaults();
  void openingShowsTheZeroRecordThenTheDefaults();
  void enterAtOnceExits();
  void enterInABoxWithValidFieldsEndsWithOk();
  void enterInABoxWithLettersShowsTheMessageAndStays();
  void cancelNeverReadsTheFields_data();
  void cancelNeverReadsTheFields();
  void enterAndSpaceOnAButtonPressOnlyIt();
  void enterInTheCodeBoxDoesNothingCtrlEnterBreaksTheLine();
  void failedSolveRestoresTheBoxes();
  void failedGenerateKeepsTheLetters();
  void codeTextSurvivesAValidSolveAndIsPutBackAfterAFailedOne();
  void textOutsideCodePage936SurvivesTheExchange();
  void numberBoxesAreReadTo31BytesOfGbk();
  void solveButtonsComputeTheirField_data();
  void solveButtonsComputeTheirField();
  void contextMenuOpensAbout();
  void contextMenuOpensTheBitRateTable();
  void bitRateTableNeedsAValidCrystal();
  void helpWithoutAFileSaysSo();
  void helpOpensTheFileAtTheContext();

 private:
  // The cast gives null when the control is of another class, and the callers use the result
  // unchecked, so `id` must name an edit box.
  QLineEdit* line(int id) const { return qobject_cast<QLineEdit*>(dialog_->control(id)); }
  QPlainTextEdit* code() const { return qobject_cast<QPlainTextEdit*>(dialog_->control(res::IDC_CODE)); }
  QPushButton* button(int id) const { return qobject_cast<QPushButton*>(dialog_->control(id)); }
  // Replaces the whole text, because the first key typed overwrites the selection; an empty `text`
  // sends no key and leaves the old one. keyClicks sends Latin-1 characters, so the cases with
  // Chinese text commit it through an input-method event instead.
  void type(int id, const QString& text) {
    line(id)->setFocus();
    line(id)->selectAll();
    QTest::keyClicks(line(id), text);
  }
  // Runs `action`, which must show exactly one message, and returns what it showed.
  SeenMessage expectMessage(const std::function<void()>& action) {
    SeenMessage seen;
    ModalWatch watch(RecordAndDismiss(seen), dialog_.get());
    action();
    // QVERIFY would return without a value, which this function cannot do, so the check is called
    // directly. The wait covers actions that return before their message appears.
    QTest::qVerify(QTest::qWaitFor([&] { return watch.fired(); }), "watch.fired()",
                   "a message box appeared", __FILE__, __LINE__);
    return seen;
  }
  void expectNoMessage(const std::function<void()>& action) {
    // Closes an unexpected window, so that a failing case ends and does not wait for input. The 30
    // ms afterwards catch a window that opens only once the action has returned.
    ModalWatch watch([](QWidget* modal) { modal->close(); }, dialog_.get());
    action();
    QTest::qWait(30);
    QVERIFY(!watch.fired());
  }

  // Opens the window's context menu on a button and picks entry `index`.
  void chooseFromContextMenu(int index) {
    // Queued before the event is sent, because the menu may keep sendEvent from returning until an
    // entry is chosen. Entry 0 is the About box and entry 1 the bit-rate table.
    QTimer::singleShot(0, [index] {
      QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr);
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      menu->setActiveAction(menu->actions()[index]);
      QTest::keyClick(menu, Qt::Key_Return);
    });
    QWidget* target = button(res::IDC_GENERATE);
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), target->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(target, &click);
  }

  std::unique_ptr<ui::CCalculatorDlg> dialog_;
  // Its size is 0 while the dialog has not ended and 1 once it has. It listens to dialog_, so
  // cleanup releases it first.
  std::unique_ptr<QSignalSpy> finished_;
};

void CalculatorDlgTest::init() {
  dialog_ = std::make_unique<ui::CCalculatorDlg>();
  finished_ = std::make_unique<QSignalSpy>(dialog_.get(), &QDialog::finished);
  dialog_->show();
  dialog_->activateWindow();
  // Key presses and focus checks depend on the window being active, so no case starts before that.
  QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
}

void CalculatorDlgTest::cleanup() {
  finished_.reset();
  dialog_.reset();
}

void CalculatorDlgTest::opensWithTheDefaults() {
  QCOMPARE(line(res::IDC_CRYSTAL)->text(), QStringLiteral("20000000"));
  QCOMPARE(line(res::IDC_BAUD)->text(), QStringLiteral("9600"));
  QCOMPARE(line(res::IDC_BRG)->text(), QStringLiteral("1"));
  QCOMPARE(line(res::IDC_CLKDIV)->text(), QStringLiteral("1"));
  QVERIFY(code()->toPlainText().isEmpty());
  // The focus starts on 退出, which is why pressing Enter straight away leaves the program.
  QCOMPARE(dialog_->focusWidget(), button(res::IDCANCEL));
  QCOMPARE(dialog_->windowTitle(), QStringLiteral("Tolmira"));
  QVERIFY(!dialog_->windowIcon().isNull());
  // Equal limits mean that the window cannot be resized.
  QCOMPARE(dialog_->minimumSize(), dialog_->maximumSize());
  QVERIFY(!dialog_->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  QVERIFY(!dialog_->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  // Centred on the screen.
  const QPoint offset = dialog_->frameGeometry().center() -
                        dialog_->screen()->availableGeometry().center();
  QVERIFY2(offset.manhattanLength() <= 2, "centred on the screen");
}

void CalculatorDlgTest::openingShowsTheZeroRecordThenTheDefaults() {
  ui::CCalculatorDlg fresh;
  auto* crystal = qobject_cast<QLineEdit*>(fresh.control(res::IDC_CRYSTAL));
  auto* divider = qobject_cast<QLineEdit*>(fresh.control(res::IDC_CLKDIV));
  auto* code = qobject_cast<QPlainTextEdit*>(fresh.control(res::IDC_CODE));
  // Attached before show(), and both texts are counted after it, so the boxes have to be filled as
  // the dialog opens and not in its constructor. The crystal box must go to "0" and then to
  // "20000000", each a change of text.
  QSignalSpy crystalTexts(crystal, &QLineEdit::textChanged);
  QSignalSpy dividerTexts(divider, &QLineEdit::textChanged);
  QSignalSpy codeChanges(code, &QPlainTextEdit::textChanged);
  fresh.show();
  QVERIFY(QTest::qWaitForWindowExposed(&fresh));
  QCOMPARE(crystalTexts.size(), 2);
  QCOMPARE(crystalTexts[0][0].toString(), QStringLiteral("0"));
  QCOMPARE(crystalTexts[1][0].toString(), QStringLiteral("20000000"));
  QCOMPARE(dividerTexts.size(), 2);
  QCOMPARE(dividerTexts[1][0].toString(), QStringLiteral("1"));
  QCOMPARE(codeChanges.size(), 0);  // the empty code box is left alone both times
}

void CalculatorDlgTest::enterAtOnceExits() {
  expectNoMessage([&] { QTest::keyClick(dialog_->focusWidget(), Qt::Key_Return); });
  QCOMPARE(finished_->size(), 1);
  QCOMPARE(dialog_->result(), res::IDCANCEL);
  QVERIFY(!dialog_->isVisible());
}

void CalculatorDlgTest::enterInABoxWithValidFieldsEndsWithOk() {
  // Blanks around a number are accepted: " 19200 " is read as 19200. The keypad's Enter has to
  // work like the main one.
  type(res::IDC_BAUD, QStringLiteral(" 19200 "));
  expectNoMessage([&] { QTest::keyClick(line(res::IDC_BAUD), Qt::Key_Enter, Qt::KeypadModifier); });
  QCOMPARE(finished_->size(), 1);
  QCOMPARE(dialog_->result(), res::IDOK);
  // The value has reached the settings, so ending with OK reads the boxes, unlike cancelling.
  QCOMPARE(dialog_->settings().baudRate, 19200.0F);
}

void CalculatorDlgTest::enterInABoxWithLettersShowsTheMessageAndStays() {
  type(res::IDC_BRG, QStringLiteral("abc"));
  // The focus is put in a box whose text is valid, so the later check shows that it moves to the
  // box that was refused and does not just stay where it was.
  line(res::IDC_CRYSTAL)->setFocus();
  const SeenMessage seen =
      expectMessage([&] { QTest::keyClick(line(res::IDC_CRYSTAL), Qt::Key_Return); });
  QCOMPARE(seen.text, kNumberMessage);
  QCOMPARE(seen.title, QCoreApplication::applicationName());
  // The title is the application's name, which here is the test program's own, so renaming the
  // program changes this text.
  QCOMPARE(seen.title, QStringLiteral("calculator_dlg_test"));
  QCOMPARE(seen.icon, QMessageBox::Warning);
  QCOMPARE(seen.buttons, 1);
  QVERIFY(seen.modal);
  QCOMPARE(seen.focusWhileOpen, line(res::IDC_CRYSTAL));  // the focus moves only afterwards
  QCOMPARE(finished_->size(), 0);
  QVERIFY(dialog_->isVisible());
  QCOMPARE(dialog_->focusWidget(), line(res::IDC_BRG));
  QCOMPARE(line(res::IDC_BRG)->selectedText(), QStringLiteral("abc"));
}

using Canceller = std::function<void(ui::CCalculatorDlg&)>;
Q_DECLARE_METATYPE(Canceller)

void CalculatorDlgTest::cancelNeverReadsTheFields_data() {
  QTest::addColumn<Canceller>("cancel");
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

void CalculatorDlgTest::cancelNeverReadsTheFields() {
  QFETCH(Canceller, cancel);
  // Any reading of the boxes would bring up the number message, so its absence shows that
  // cancelling leaves them unread.
  type(res::IDC_CRYSTAL, QStringLiteral("not a number"));
  expectNoMessage([&] { cancel(*dialog_); });
  QCOMPARE(finished_->size(), 1);
  QCOMPARE(dialog_->result(), res::IDCANCEL);
  // Still the default, not something made of the refused text.
  QCOMPARE(dialog_->settings().crystalHz, 20000000.0);
}

void CalculatorDlgTest::enterAndSpaceOnAButtonPressOnlyIt() {
  // With the focus on a button, Enter presses that button and does not end the dialog. The count
  // is 20000000 / (16 x 1 x 9600) = 130.2083..., shown with six digits.
  button(res::IDC_SOLVE_BRG)->setFocus();
  expectNoMessage([&] { QTest::keyClick(button(res::IDC_SOLVE_BRG), Qt::Key_Return); });
  QCOMPARE(line(res::IDC_BRG)->text(), QStringLiteral("130.208"));
  QCOMPARE(finished_->size(), 0);

  // This solve reads back the shortened 130.208, not the full quotient. Held in single precision
  // that is 130.20799..., which accounts for the product in the next comment; the fraction is then
  // dropped, so the box ends in 47 and not 48.
  button(res::IDC_SOLVE_CRYSTAL)->setFocus();
  QTest::keyClick(button(res::IDC_SOLVE_CRYSTAL), Qt::Key_Space);
  // 130.208, as the box now shows it, x 9600 x 16 = 19999947.65625
  QCOMPARE(line(res::IDC_CRYSTAL)->text(), QStringLiteral("19999947"));
  QCOMPARE(finished_->size(), 0);
}

void CalculatorDlgTest::enterInTheCodeBoxDoesNothingCtrlEnterBreaksTheLine() {
  code()->setFocus();
  QTest::keyClicks(code(), QStringLiteral("ab"));
  expectNoMessage([&] { QTest::keyClick(code(), Qt::Key_Return); });
  QCOMPARE(code()->toPlainText(), QStringLiteral("ab"));
  QCOMPARE(finished_->size(), 0);
  // Plain Enter is swallowed without ending the dialog, so Ctrl+Enter is the key that breaks a
  // line here.
  QTest::keyClick(code(), Qt::Key_Return, Qt::ControlModifier);
  QTest::keyClicks(code(), QStringLiteral("c"));
  QCOMPARE(code()->toPlainText(), QStringLiteral("ab\nc"));
  // The widget separates lines with "\n", while the field text handed to the exchange uses "\r\n".
  QCOMPARE(dialog_->GetFieldText(res::IDC_CODE, FieldHost::kNoLimit), std::string("ab\r\nc"));
}

void CalculatorDlgTest::failedSolveRestoresTheBoxes() {
  type(res::IDC_BAUD, QStringLiteral("abc"));
  button(res::IDC_SOLVE_BRG)->setFocus();
  const SeenMessage seen =
      expectMessage([&] { QTest::mouseClick(button(res::IDC_SOLVE_BRG), Qt::LeftButton); });
  QCOMPARE(seen.text, kNumberMessage);
  // The solve goes on after the message with the last accepted values: "abc" never replaced 9600,
  // so the count is again 20000000 / (16 x 9600). Writing the record back then puts 9600 over the
  // letters.
  QCOMPARE(line(res::IDC_BRG)->text(), QStringLiteral("130.208"));
  QCOMPARE(line(res::IDC_BAUD)->text(), QStringLiteral("9600"));
  QCOMPARE(dialog_->focusWidget(), line(res::IDC_BAUD));
}

void CalculatorDlgTest::failedGenerateKeepsTheLetters() {
  type(res::IDC_BAUD, QStringLiteral("abc"));
  const SeenMessage seen =
      expectMessage([&] { QTest::mouseClick(button(res::IDC_GENERATE), Qt::LeftButton); });
  QCOMPARE(seen.text, kNumberMessage);
  // After a refused reading the code is generated from the values held before it, which in a fresh
  // dialog are the defaults.
  UartSettings expected;
  SetDefaults(expected);
  QCOMPARE(dialog_->GetFieldText(res::IDC_CODE, FieldHost::kNoLimit),
           GenerateUartInitCode(expected));
  QCOMPARE(dialog_->codeText(), GenerateUartInitCode(expected));
  QVERIFY(code()->toPlainText().startsWith(QStringLiteral("//晶振频率：20000000Hz    \n")));
  // Unlike a solve, a generation writes only the code box, so the refused letters stay for the
  // user to correct.
  QCOMPARE(line(res::IDC_BAUD)->text(), QStringLiteral("abc"));
}

void CalculatorDlgTest::codeTextSurvivesAValidSolveAndIsPutBackAfterAFailedOne() {
  code()->setFocus();
  QTest::keyClicks(code(), QStringLiteral("my notes"));
  // A successful solve takes the code box's text into the record, and that copy is what a later
  // failed solve writes back.
  expectNoMessage([&] { QTest::mouseClick(button(res::IDC_SOLVE_BRG), Qt::LeftButton); });
  QCOMPARE(code()->toPlainText(), QStringLiteral("my notes"));

  code()->selectAll();
  QTest::keyClicks(code(), QStringLiteral("other"));
  // The divider must be whole, so 1.5 is refused and the reading stops before "other" is taken.
  // The record still holds "my notes" and divider 1, and both return to their boxes.
  type(res::IDC_CLKDIV, QStringLiteral("1.5"));
  const SeenMessage seen =
      expectMessage([&] { QTest::mouseClick(button(res::IDC_SOLVE_BAUD), Qt::LeftButton); });
  QCOMPARE(seen.text, QStringLiteral("请键入一个整数。"));
  QCOMPARE(code()->toPlainText(), QStringLiteral("my notes"));
  QCOMPARE(line(res::IDC_CLKDIV)->text(), QStringLiteral("1"));

  // A generation replaces it.
  expectNoMessage([&] { QTest::mouseClick(button(res::IDC_GENERATE), Qt::LeftButton); });
  QVERIFY(code()->toPlainText().startsWith(QStringLiteral("//晶振频率")));
}

void CalculatorDlgTest::textOutsideCodePage936SurvivesTheExchange() {
  const QString text = QStringLiteral("UART 🍀 ünïcödé ₩ 한글\n第二行");
  code()->setFocus();
  // Commits the text as an input method would, since key clicks cannot carry these characters.
  QInputMethodEvent commit;
  commit.setCommitString(text);
  QCoreApplication::sendEvent(code(), &commit);
  QCOMPARE(code()->toPlainText(), text);
  expectNoMessage([&] { QTest::mouseClick(button(res::IDC_SOLVE_CRYSTAL), Qt::LeftButton); });
  QCOMPARE(code()->toPlainText(), text);
  // Some of these characters have no place in code page 936, yet the stored bytes must turn back
  // into exactly the same text, with line ends as "\r\n".
  QCOMPARE(ui::FromGbk(dialog_->codeText()), QString(text).replace(u'\n', QStringLiteral("\r\n")));
}

// Bytes, not characters: "中" takes two. At bytes 31 and 32 only its first byte is read, which
// makes the text invalid; one digit more in front and it lies wholly beyond the limit, unseen.
void CalculatorDlgTest::numberBoxesAreReadTo31BytesOfGbk() {
  // Sets the text in one commit, because 中 cannot be sent as a key click.
  const auto typeInto = [&](int box, const QString& text) {
    line(box)->setFocus();
    line(box)->clear();
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(line(box), &commit);
  };
  // Four digits and 26 blanks make 30 bytes, so 中 takes bytes 31 and 32 and the limit of 31 falls
  // between them.
  typeInto(res::IDC_BAUD, QStringLiteral("9600") + QString(26, u' ') + QStringLiteral("中"));
  QCOMPARE(dialog_->GetFieldText(res::IDC_BAUD, 31).size(), 31U);
  QCOMPARE(dialog_->GetFieldText(res::IDC_BAUD, 31).back(), '\xD6');  // the first byte of 中
  QCOMPARE(expectMessage([&] { QTest::mouseClick(button(res::IDC_SOLVE_BRG), Qt::LeftButton); }).text,
           kNumberMessage);

  // Five digits and 26 blanks fill all 31 bytes, so what is read is 19200 and blanks, a valid
  // number.
  typeInto(res::IDC_BAUD, QStringLiteral("19200") + QString(26, u' ') + QStringLiteral("中"));
  expectNoMessage([&] { QTest::mouseClick(button(res::IDC_SOLVE_BRG), Qt::LeftButton); });
  // The solve writes the record back, so the blanks and the character beyond the limit disappear
  // from the box.
  QCOMPARE(line(res::IDC_BAUD)->text(), QStringLiteral("19200"));
  // 20000000 / (16 x 19200) = 65.10416...; the expected text drops the rest after six digits,
  // where rounding would give 65.1042.
  QCOMPARE(line(res::IDC_BRG)->text(), QStringLiteral("65.1041"));
}

void CalculatorDlgTest::solveButtonsComputeTheirField_data() {
  QTest::addColumn<int>("buttonId");
  QTest::addColumn<QString>("crystal");
  QTest::addColumn<QString>("divider");
  QTest::addColumn<QString>("count");
  QTest::addColumn<QString>("baud");
  QTest::addColumn<int>("resultBox");
  QTest::addColumn<QString>("shown");
  // 20000000 / (8 x 16 x 9600) = 16.27604..., shown as 16.276. In each row the result box starts
  // with a different value, so an unchanged box cannot pass.
  QTest::newRow("U0BRG 20 MHz / 8") << int{res::IDC_SOLVE_BRG} << "20000000" << "8" << "1"
                                    << "9600" << int{res::IDC_BRG} << "16.276";
  // 11059200 / (1 x 16 x 72) is exactly 9600.
  QTest::newRow("波特率 11.0592 MHz, 72") << int{res::IDC_SOLVE_BAUD} << "11059200" << "1"
                                          << "72" << "1" << int{res::IDC_BAUD} << "9600";
  // 20000000 / 16 = 1250000 has seven digits, one more than the rate box shows, so it appears in
  // exponent form, with three exponent digits.
  QTest::newRow("波特率 from the defaults") << int{res::IDC_SOLVE_BAUD} << "20000000" << "1"
                                            << "1" << "9600" << int{res::IDC_BAUD}
                                            << "1.25e+006";
  // 130 x 1 x 16 x 9600 = 19968000. The crystal box shows all eight digits, where the rate box
  // would change to an exponent.
  QTest::newRow("晶振频率 130 x 9600") << int{res::IDC_SOLVE_CRYSTAL} << "0" << "1" << "130"
                                       << "9600" << int{res::IDC_CRYSTAL} << "19968000";
}

void CalculatorDlgTest::solveButtonsComputeTheirField() {
  QFETCH(int, buttonId);
  QFETCH(QString, crystal);
  QFETCH(QString, divider);
  QFETCH(QString, count);
  QFETCH(QString, baud);
  QFETCH(int, resultBox);
  QFETCH(QString, shown);
  type(res::IDC_CRYSTAL, crystal);
  type(res::IDC_CLKDIV, divider);
  type(res::IDC_BRG, count);
  type(res::IDC_BAUD, baud);
  expectNoMessage([&] { QTest::mouseClick(button(buttonId), Qt::LeftButton); });
  QCOMPARE(line(resultBox)->text(), shown);
}

void CalculatorDlgTest::contextMenuOpensAbout() {
  const QString aboutEntry = QStringLiteral("关于 Tolmira(&A)...");
  // Arms a timer for the menu and a watch for the box that follows. Both write through references
  // to the caller's variables, and the caller must keep the returned watch until the box has
  // closed.
  const auto chooseAbout = [&](bool& menuSeen, QPointer<QWidget>& aboutSeen) {
    // The menu is a popup, not a modal window: watch for it separately.
    auto* timer = new QTimer(dialog_.get());
    timer->setInterval(10);
    connect(timer, &QTimer::timeout, [&, timer] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr) return;
      // Stopped before the key is sent: choosing the entry may open the modal box inside this very
      // call, and the timer would otherwise keep firing during it.
      timer->stop();
      timer->deleteLater();
      // Holds only if the menu has exactly two entries and the About entry comes first;
      // chooseFromContextMenu relies on the same order.
      menuSeen = menu->actions().size() == 2 && menu->actions()[0]->text() == aboutEntry;
      menu->setActiveAction(menu->actions()[0]);
      QTest::keyClick(menu, Qt::Key_Return);
    });
    timer->start();
    return std::make_unique<ModalWatch>(
        [&aboutSeen](QWidget* modal) {
          aboutSeen = modal;
          QTest::keyClick(modal, Qt::Key_Escape);
        },
        dialog_.get());
  };

  // A right click on a button (outside the edit boxes).
  {
    bool menuSeen = false;
    QPointer<QWidget> aboutSeen;
    auto watch = chooseAbout(menuSeen, aboutSeen);
    QWidget* target = button(res::IDC_SOLVE_BAUD);
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), target->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(target, &click);
    QTRY_VERIFY(watch->fired());
    QVERIFY(menuSeen);
    QVERIFY(aboutSeen.isNull());  // the box was an About box, now gone
  }
  // Shift+F10 with the focus on a button.
  {
    bool menuSeen = false;
    QPointer<QWidget> aboutSeen;
    auto watch = chooseAbout(menuSeen, aboutSeen);
    button(res::IDC_GENERATE)->setFocus();
    // Opens the menu from the keyboard; the event goes to the focused button, as the right click
    // above did.
    QTest::keyClick(button(res::IDC_GENERATE), Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(watch->fired());
    QVERIFY(menuSeen);
  }
  QVERIFY(dialog_->isVisible());
}

void CalculatorDlgTest::contextMenuOpensTheBitRateTable() {
  type(res::IDC_CRYSTAL, QStringLiteral("11059200"));
  // Filled inside the callback and compared after it, because the table is gone once Escape has
  // closed it.
  QString copied;
  QString bestFor115200;
  int rows = 0;
  ModalWatch watch(
      [&](QWidget* modal) {
        auto* tableDialog = qobject_cast<ui::BaudTableDlg*>(modal);
        QVERIFY(tableDialog != nullptr);
        QTableWidget* table = tableDialog->table();
        rows = table->rowCount();
        // 115200 is the 11th rate; with divider 1 the count is exactly 6.
        bestFor115200 = table->item(10 * 3, 7)->text();
        // Each rate takes three rows, one for each divider, so row 30 is the first of the 11th
        // rate. The count is 11059200 / (16 x 115200) = 6, and the register holds one less, 5,
        // hence 0x05 and an error of zero.
        QCOMPARE(table->item(10 * 3, 2)->text(), QStringLiteral("6"));
        QCOMPARE(table->item(10 * 3, 4)->text(), QStringLiteral("0x05"));
        QCOMPARE(table->item(10 * 3, 6)->text(), QStringLiteral("+0.00 %"));
        table->selectRow(10 * 3);
        // Ctrl+C copies the headings and the selected row, separated by tabs. The clipboard is
        // read before Escape closes the table.
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        copied = QApplication::clipboard()->text();
        QTest::keyClick(table, Qt::Key_Escape);
      },
      dialog_.get());
  chooseFromContextMenu(1);
  QTRY_VERIFY(watch.fired());
  // 17 rates with three dividers each give 51 rows.
  QCOMPARE(rows, 17 * 3);
  QVERIFY(bestFor115200.contains(QStringLiteral("★")));
  QCOMPARE(copied, QStringLiteral("波特率\t分频\t计数\tU0BRG\t十六进制\t实际波特率\t误差\t评价\n"
                                  "115200\t1\t6\t5\t0x05\t115200.00\t+0.00 %\t好  ★ 最佳\n"));
  QVERIFY(dialog_->isVisible());
}

void CalculatorDlgTest::bitRateTableNeedsAValidCrystal() {
  // A unit after the number makes it invalid here, so the table has no crystal to work from.
  type(res::IDC_CRYSTAL, QStringLiteral("20 MHz"));
  const SeenMessage seen = expectMessage([&] { chooseFromContextMenu(1); });
  QCOMPARE(seen.text, kNumberMessage);
  // Leaves time for a table that might still open after the message is dismissed.
  QTest::qWait(30);
  QCOMPARE(QApplication::activeModalWidget(), nullptr);  // and no table after it
  QCOMPARE(dialog_->focusWidget(), line(res::IDC_CRYSTAL));
}

void CalculatorDlgTest::helpWithoutAFileSaysSo() {
  // Removed first, since the next case creates a file at this same path and one left there would
  // open the help instead of the message.
  QFile::remove(ui::HelpFilePath(QCoreApplication::applicationFilePath()));
  const SeenMessage seen =
      expectMessage([&] { QTest::keyClick(dialog_->focusWidget(), Qt::Key_F1); });
  QCOMPARE(seen.text, QStringLiteral("启动帮助失败。"));
  QCOMPARE(seen.icon, QMessageBox::Warning);
  QCOMPARE(seen.title, QCoreApplication::applicationName());
}

void CalculatorDlgTest::helpOpensTheFileAtTheContext() {
  const QString path = ui::HelpFilePath(QCoreApplication::applicationFilePath());
  QVERIFY(path.endsWith(QStringLiteral("/calculator_dlg_test.HLP")));
  QFile file(path);
  // An empty file is enough: the replaced opener only records the path and context it is given and
  // reads nothing.
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.close();
  QList<QPair<QString, unsigned>> opened;
  // Records each request and returns true for success, so that no message follows and no desktop
  // program starts.
  ui::CCalculatorApp::instance()->SetHelpOpener([&](const QString& p, unsigned context) {
    opened.append({p, context});
    return true;
  });

  expectNoMessage([&] { QTest::keyClick(dialog_->focusWidget(), Qt::Key_F1); });
  QCOMPARE(opened.size(), 1);
  QCOMPARE(opened[0].first, path);
  // A dialog's context is 0x20000 plus its template number: 102 is 0x66, which gives 0x20066.
  QCOMPARE(opened[0].second, 0x20066U);  // the calculator, template 102

  // While a message is open, F1 concerns the message.
  type(res::IDC_CRYSTAL, QStringLiteral("x"));
  ModalWatch watch(
      [&](QWidget* modal) {
        QTest::keyClick(modal, Qt::Key_F1);
        qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
      },
      dialog_.get());
  QTest::mouseClick(button(res::IDC_SOLVE_BRG), Qt::LeftButton);
  QTRY_VERIFY(watch.fired());
  QCOMPARE(opened.size(), 2);
  // A message has a base of its own, 0x30000, so its context cannot coincide with that of a
  // dialog's template.
  QCOMPARE(opened[1].second, 0x30000U + 61713U);

  // In the About box, F1 concerns the About box.
  ModalWatch about(
      [&](QWidget* modal) {
        QTest::keyClick(modal->focusWidget(), Qt::Key_F1);
        QTest::keyClick(modal->focusWidget(), Qt::Key_Escape);
      },
      dialog_.get());
  dialog_->OnSysCommand(res::IDM_ABOUTBOX);
  QVERIFY(about.fired());
  QCOMPARE(opened.size(), 3);
  // The rule used for the calculator, here with 0x64, which is 100, for the About box.
  QCOMPARE(opened[2].second, 0x20064U);

  // The recording opener refers to the local `opened`, so it has to be replaced before this
  // function returns.
  ui::CCalculatorApp::instance()->SetHelpOpener(ui::OpenWithDesktop);
  QFile::remove(path);
}

TOLMIRA_UI_TEST_MAIN(CalculatorDlgTest)
#include "calculator_dlg_test.moc"
