// The field exchange through the real window: what the boxes show after opening and after each
// command, what a rejected text leaves behind, and how texts pass through the core.
#include <QInputMethodEvent>
#include <QTest>

#include "core/uart_init_code.h"
#include "core/uart_settings.h"
#include "res/resource.h"
#include "tests/support/qt/calculator_fixture.h"
#include "ui/core_text.h"

using namespace tolmira;
using support::SeenMessage;

// Drives the calculator dialog with typed text and button clicks, then checks the boxes, the
// message shown and the text the dialog holds. Qt Test runs init and cleanup around every test
// function and every data row, so each starts from a newly opened window with the default values.
// The tests set two places against each other: the text in a box, and the value the dialog keeps
// from the last good read. A failed solve refills the boxes from the kept values, while a failed
// generation leaves the typed text alone.
class CalculatorExchangeTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() { f_.Open(); }
  void cleanup() { f_.Close(); }

  void openingShowsTheZeroRecordThenTheDefaults();
  void failedSolveRestoresTheBoxes();
  void failedGenerateKeepsTheLetters();
  void codeTextSurvivesAValidSolveAndIsPutBackAfterAFailedOne();
  void textOutsideCodePage936SurvivesTheExchange();
  void numberBoxesAreReadTo31Bytes();
  // Qt Test pairs this slot with the next by the _data suffix; renaming one without the other
  // leaves the test without its rows.
  void solveButtonsComputeTheirField_data();
  void solveButtonsComputeTheirField();

 private:
  support::CalculatorFixture f_;
};

void CalculatorExchangeTest::openingShowsTheZeroRecordThenTheDefaults() {
  // A second dialog, because the fixture's is already open and its first texts have gone by. The
  // spies must be connected before show(), which is when the boxes are filled.
  ui::CCalculatorDlg fresh;
  auto* crystal = qobject_cast<QLineEdit*>(fresh.control(res::IDC_CRYSTAL));
  auto* divider = qobject_cast<QLineEdit*>(fresh.control(res::IDC_CLKDIV));
  auto* code = qobject_cast<QPlainTextEdit*>(fresh.control(res::IDC_CODE));
  QSignalSpy crystalTexts(crystal, &QLineEdit::textChanged);
  QSignalSpy dividerTexts(divider, &QLineEdit::textChanged);
  QSignalSpy codeChanges(code, &QPlainTextEdit::textChanged);
  fresh.show();
  QVERIFY(QTest::qWaitForWindowExposed(&fresh));
  // A line edit signals only real changes, so empty to "0" to "20000000" gives exactly two.
  QCOMPARE(crystalTexts.size(), 2);
  QCOMPARE(crystalTexts[0][0].toString(), QStringLiteral("0"));
  QCOMPARE(crystalTexts[1][0].toString(), QStringLiteral("20000000"));
  QCOMPARE(dividerTexts.size(), 2);
  QCOMPARE(dividerTexts[1][0].toString(), QStringLiteral("1"));
  QCOMPARE(codeChanges.size(), 0);  // the empty code box is left alone both times
}

void CalculatorExchangeTest::failedSolveRestoresTheBoxes() {
  f_.type(res::IDC_BAUD, QStringLiteral("abc"));
  // Takes the focus off the baud box, so the last check proves that the failed read sent it back
  // there.
  f_.button(res::IDC_SOLVE_BRG)->setFocus();
  const SeenMessage seen =
      f_.expectMessage([&] { QTest::mouseClick(f_.button(res::IDC_SOLVE_BRG), Qt::LeftButton); });
  QCOMPARE(seen.text, support::kNumberMessage);
  // The solve still runs after the message, with the kept baud rate: 20000000 / (16 x 1 x 9600) =
  // 130.208.
  QCOMPARE(f_.line(res::IDC_BRG)->text(), QStringLiteral("130.208"));
  QCOMPARE(f_.line(res::IDC_BAUD)->text(), QStringLiteral("9600"));
  QCOMPARE(f_.dialog().focusWidget(), f_.line(res::IDC_BAUD));
}

void CalculatorExchangeTest::failedGenerateKeepsTheLetters() {
  f_.type(res::IDC_BAUD, QStringLiteral("abc"));
  const SeenMessage seen =
      f_.expectMessage([&] { QTest::mouseClick(f_.button(res::IDC_GENERATE), Qt::LeftButton); });
  QCOMPARE(seen.text, support::kNumberMessage);
  // Made from the start values: 20000000 Hz, divider 1, count 1.
  const std::string code = f_.dialog().GetFieldText(res::IDC_CODE, FieldHost::kNoLimit);
  // The rejected "abc" never reached the kept settings, so the code equals one generated from
  // untouched defaults.
  QCOMPARE(code, GenerateUartInitCode([] {
             UartSettings start;
             SetDefaults(start);
             return start;
           }()));
  QCOMPARE(f_.dialog().codeText(), code);
  QVERIFY(f_.code()->toPlainText().startsWith(QStringLiteral("//晶振频率：20000000Hz    \n")));
  QVERIFY(f_.code()->toPlainText().contains(QStringLiteral("\n   u0brg = 1-1; //分频器\n")));
  // Unlike a solve, a generation does not write the number boxes back.
  QCOMPARE(f_.line(res::IDC_BAUD)->text(), QStringLiteral("abc"));
}

void CalculatorExchangeTest::codeTextSurvivesAValidSolveAndIsPutBackAfterAFailedOne() {
  f_.code()->setFocus();
  QTest::keyClicks(f_.code(), QStringLiteral("my notes"));
  // A good solve reads the code box into the dialog's text and writes it back, which makes "my
  // notes" the kept text for the second half.
  f_.expectNoMessage([&] { QTest::mouseClick(f_.button(res::IDC_SOLVE_BRG), Qt::LeftButton); });
  QCOMPARE(f_.code()->toPlainText(), QStringLiteral("my notes"));

  f_.code()->selectAll();
  QTest::keyClicks(f_.code(), QStringLiteral("other"));
  // A valid number but not an integer, so the divider is refused. "other" is therefore never kept,
  // and the refill brings back "my notes" and divider 1.
  f_.type(res::IDC_CLKDIV, QStringLiteral("1.5"));
  const SeenMessage seen =
      f_.expectMessage([&] { QTest::mouseClick(f_.button(res::IDC_SOLVE_BAUD), Qt::LeftButton); });
  QCOMPARE(seen.text, QStringLiteral("请键入一个整数。"));
  QCOMPARE(f_.code()->toPlainText(), QStringLiteral("my notes"));
  QCOMPARE(f_.line(res::IDC_CLKDIV)->text(), QStringLiteral("1"));

  // A generation replaces it.
  f_.expectNoMessage([&] { QTest::mouseClick(f_.button(res::IDC_GENERATE), Qt::LeftButton); });
  QVERIFY(f_.code()->toPlainText().startsWith(QStringLiteral("//晶振频率")));
}

void CalculatorExchangeTest::textOutsideCodePage936SurvivesTheExchange() {
  const QString text = QStringLiteral("UART 🍀 ünïcödé ₩ 한글\n第二行");
  f_.code()->setFocus();
  // Commits the whole text at once as an input method would; simulated key clicks cannot produce
  // these characters.
  QInputMethodEvent commit;
  commit.setCommitString(text);
  QCoreApplication::sendEvent(f_.code(), &commit);
  QCOMPARE(f_.code()->toPlainText(), text);
  f_.expectNoMessage([&] { QTest::mouseClick(f_.button(res::IDC_SOLVE_CRYSTAL), Qt::LeftButton); });
  QCOMPARE(f_.code()->toPlainText(), text);
  // The box separates lines with \n, the dialog's own text with \r\n.
  QCOMPARE(ui::FromCore(f_.dialog().codeText()), QString(text).replace(u'\n', QStringLiteral("\r\n")));
}

// Bytes, not characters: "中" takes three. From byte 31 on only its first byte is read, which
// makes the text invalid; one digit more in front and it lies wholly beyond the limit, unseen.
void CalculatorExchangeTest::numberBoxesAreReadTo31Bytes() {
  const auto typeInto = [&](int box, const QString& text) {
    f_.line(box)->setFocus();
    f_.line(box)->clear();
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(f_.line(box), &commit);
  };
  // 4 digits + 26 spaces = 30 bytes, so byte 31 is the first of the three that make up the last
  // character.
  typeInto(res::IDC_BAUD, QStringLiteral("9600") + QString(26, u' ') + QStringLiteral("中"));
  QCOMPARE(f_.dialog().GetFieldText(res::IDC_BAUD, 31).size(), 31U);
  QCOMPARE(f_.dialog().GetFieldText(res::IDC_BAUD, 31).back(), '\xE4');  // the first byte of 中
  QCOMPARE(f_.expectMessage([&] { QTest::mouseClick(f_.button(res::IDC_SOLVE_BRG), Qt::LeftButton); }).text,
           support::kNumberMessage);

  // 5 + 26 = 31 bytes fill the limit exactly. The spaces after the digits do no harm, and the
  // refill drops them along with the unread character.
  typeInto(res::IDC_BAUD, QStringLiteral("19200") + QString(26, u' ') + QStringLiteral("中"));
  f_.expectNoMessage([&] { QTest::mouseClick(f_.button(res::IDC_SOLVE_BRG), Qt::LeftButton); });
  QCOMPARE(f_.line(res::IDC_BAUD)->text(), QStringLiteral("19200"));
  QCOMPARE(f_.line(res::IDC_BRG)->text(), QStringLiteral("65.1041"));
}

// Each row follows crystal = 16 x divider x count x baud, solved for one field. The int{} around
// the ids matters: Qt Test checks a value's type against its column at run time. In the 1e44 row
// the count would be about 6.5e38, above the largest single.
void CalculatorExchangeTest::solveButtonsComputeTheirField_data() {
  QTest::addColumn<int>("buttonId");
  QTest::addColumn<QString>("crystal");
  QTest::addColumn<QString>("divider");
  QTest::addColumn<QString>("count");
  QTest::addColumn<QString>("baud");
  QTest::addColumn<int>("resultBox");
  QTest::addColumn<QString>("shown");
  QTest::newRow("U0BRG 20 MHz / 8") << int{res::IDC_SOLVE_BRG} << "20000000" << "8" << "1"
                                    << "9600" << int{res::IDC_BRG} << "16.276";
  // 11059200 / (16 x 1 x 72) = 9600 exactly.
  QTest::newRow("波特率 11.0592 MHz, 72") << int{res::IDC_SOLVE_BAUD} << "11059200" << "1"
                                          << "72" << "1" << int{res::IDC_BAUD} << "9600";
  // 20000000 / 16 = 1250000 has seven digits, and the baud box shows six at most, so it turns to
  // an exponent, written with three digits.
  QTest::newRow("波特率 from the defaults") << int{res::IDC_SOLVE_BAUD} << "20000000" << "1"
                                            << "1" << "9600" << int{res::IDC_BAUD}
                                            << "1.25e+006";
  // Beyond the single range the count is held as the largest single, which reads back.
  QTest::newRow("U0BRG 1e44 Hz: the largest single") << int{res::IDC_SOLVE_BRG} << "1e44" << "1"
                                                    << "1" << "9600" << int{res::IDC_BRG}
                                                    << "3.40282e+038";
  // 16 x 1 x 130 x 9600 = 19968000. The typed 0 plays no part in the result, and the crystal box
  // shows all eight digits.
  QTest::newRow("晶振频率 130 x 9600") << int{res::IDC_SOLVE_CRYSTAL} << "0" << "1" << "130"
                                       << "9600" << int{res::IDC_CRYSTAL} << "19968000";
}

void CalculatorExchangeTest::solveButtonsComputeTheirField() {
  QFETCH(int, buttonId);
  QFETCH(QString, crystal);
  QFETCH(QString, divider);
  QFETCH(QString, count);
  QFETCH(QString, baud);
  QFETCH(int, resultBox);
  QFETCH(QString, shown);
  f_.type(res::IDC_CRYSTAL, crystal);
  f_.type(res::IDC_CLKDIV, divider);
  // The box to be solved gets a readable number as well; the click then overwrites it.
  f_.type(res::IDC_BRG, count);
  f_.type(res::IDC_BAUD, baud);
  f_.expectNoMessage([&] { QTest::mouseClick(f_.button(buttonId), Qt::LeftButton); });
  QCOMPARE(f_.line(resultBox)->text(), shown);
  // What a solve shows, the next command reads back without complaint.
  f_.expectNoMessage([&] { QTest::mouseClick(f_.button(res::IDC_GENERATE), Qt::LeftButton); });
}

TOLMIRA_UI_TEST_MAIN(CalculatorExchangeTest)
#include "calculator_exchange_test.moc"
