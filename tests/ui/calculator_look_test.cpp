// The calculator as a person sees it: a long result shows its leading digits, the text is dark
// enough to read, every box has a name a screen reader can announce, and the message boxes look
// like the program's own dialogs.
#include <QAccessible>
#include <QMessageBox>
#include <QTest>

#include <algorithm>
#include <vector>

#include "res/resource.h"
#include "tests/support/qt/calculator_fixture.h"

using namespace tolmira;
using support::ModalWatch;

class CalculatorLookTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() { f_.Open(); }
  void cleanup() { f_.Close(); }

  void aLongResultShowsItsLeadingDigits();
  void boxDigitsAreDarkAndCrisp();
  void everyBoxHasAnAccessibleName_data();
  void everyBoxHasAnAccessibleName();
  void messageBoxesHaveOnlyACloseBoxAndAPlainButton();

 private:
  support::CalculatorFixture f_;
};

void CalculatorLookTest::aLongResultShowsItsLeadingDigits() {
  f_.type(res::IDC_CRYSTAL, QStringLiteral("123456789012345678901234567890"));
  f_.expectNoMessage([&] { QTest::mouseClick(f_.button(res::IDC_SOLVE_BRG), Qt::LeftButton); });
  QLineEdit* crystal = f_.line(res::IDC_CRYSTAL);
  QCOMPARE(crystal->text(), QStringLiteral("1.23456789012346e+029"));
  QVERIFY(crystal->fontMetrics().horizontalAdvance(crystal->text()) > crystal->width());
  // The caret at the start, and the start in view.
  QCOMPARE(crystal->cursorPosition(), 0);
  const QRect caret = crystal->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  QVERIFY2(caret.left() < crystal->width() / 4, qPrintable(QString::number(caret.left())));
  QVERIFY(crystal->selectedText().isEmpty());
}

// Of the pixels of the digits darker than grey 200 on the white box, the typical one must be
// nearly black, not the light grey of thin antialiased strokes.
void CalculatorLookTest::boxDigitsAreDarkAndCrisp() {
  QLineEdit* crystal = f_.line(res::IDC_CRYSTAL);
  QCOMPARE(crystal->text(), QStringLiteral("20000000"));
  crystal->clearFocus();  // no caret in the picture
  const QImage image = crystal->grab().toImage();
  std::vector<int> ink;
  const int frame = 3;  // leave out the border
  for (int y = frame; y < image.height() - frame; ++y) {
    for (int x = frame; x < image.width() - frame; ++x) {
      const int grey = qGray(image.pixel(x, y));
      if (grey < 200) ink.push_back(grey);
    }
  }
  QVERIFY2(ink.size() > 40, "the digits are drawn");
  std::nth_element(ink.begin(), ink.begin() + static_cast<std::ptrdiff_t>(ink.size() / 2), ink.end());
  const int median = ink[ink.size() / 2];
  QVERIFY2(median < 100, qPrintable(QStringLiteral("median grey %1").arg(median)));
}

void CalculatorLookTest::everyBoxHasAnAccessibleName_data() {
  QTest::addColumn<int>("box");
  QTest::addColumn<QString>("name");
  QTest::newRow("crystal") << int{res::IDC_CRYSTAL} << QStringLiteral("晶振频率");
  QTest::newRow("bit rate") << int{res::IDC_BAUD} << QStringLiteral("波特率");
  QTest::newRow("count") << int{res::IDC_BRG} << QStringLiteral("U0BRG");
  QTest::newRow("divider") << int{res::IDC_CLKDIV} << QStringLiteral("U0C0_CLK");
  QTest::newRow("code") << int{res::IDC_CODE} << QStringLiteral("C 程序");
}

void CalculatorLookTest::everyBoxHasAnAccessibleName() {
  QFETCH(int, box);
  QFETCH(QString, name);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(f_.dialog().control(box));
  QVERIFY(accessible != nullptr);
  QCOMPARE(accessible->text(QAccessible::Name), name);
}

void CalculatorLookTest::messageBoxesHaveOnlyACloseBoxAndAPlainButton() {
  f_.type(res::IDC_BAUD, QStringLiteral("abc"));
  Qt::WindowFlags flags;
  bool plainButton = false;
  ModalWatch watch(
      [&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box != nullptr);
        flags = box->windowFlags();
        plainButton = box->button(QMessageBox::Ok)->icon().isNull();
        box->button(QMessageBox::Ok)->click();
      },
      &f_.dialog());
  QTest::mouseClick(f_.button(res::IDC_SOLVE_BRG), Qt::LeftButton);
  QTRY_VERIFY(watch.fired());
  QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
  QVERIFY(plainButton);
}

TOLMIRA_UI_TEST_MAIN(CalculatorLookTest)
#include "calculator_look_test.moc"
