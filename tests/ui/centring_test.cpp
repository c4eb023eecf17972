// Centring a window by its frame: again whenever the frame's size changes (the decoration
// arriving, a box fitting its text), and never again once the user has moved the window.
#include <QDialog>
#include <QScreen>
#include <QTest>

#include "tests/support/qt/modal_helpers.h"
#include "ui/centring.h"

using namespace tolmira;

namespace {

bool CentredOnScreen(const QWidget& window) {
  const QPoint offset =
      window.frameGeometry().center() - window.screen()->availableGeometry().center();
  return offset.manhattanLength() <= 2;
}

}  // namespace

class CentringTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void centresAgainWhenTheFrameChangesSize();
  void staysWhereTheUserPutsIt();
};

void CentringTest::centresAgainWhenTheFrameChangesSize() {
  QDialog window;
  window.resize(200, 100);
  ui::KeepCentred(&window, nullptr);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QTRY_VERIFY(CentredOnScreen(window));
  for (const QSize size : {QSize(320, 240), QSize(120, 60)}) {
    window.resize(size);
    QTRY_COMPARE(window.size(), size);
    QTRY_VERIFY2(CentredOnScreen(window), qPrintable(QStringLiteral("at %1 x %2")
                                                         .arg(size.width())
                                                         .arg(size.height())));
  }
}

void CentringTest::staysWhereTheUserPutsIt() {
  QDialog window;
  window.resize(200, 100);
  ui::KeepCentred(&window, nullptr);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QTRY_VERIFY(CentredOnScreen(window));
  const QPoint putByUser(10, 20);
  window.move(putByUser);
  QTRY_COMPARE(window.frameGeometry().topLeft(), putByUser);
  window.resize(320, 240);
  QTRY_COMPARE(window.size(), QSize(320, 240));
  QCoreApplication::processEvents();  // anything the resize set going
  QCOMPARE(window.frameGeometry().topLeft(), putByUser);
}

TOLMIRA_UI_TEST_MAIN(CentringTest)
#include "centring_test.moc"
