// The calculator's window menu: the About box and the bit-rate error table it opens.
#include <QClipboard>
#include <QTableWidget>
#include <QTest>

#include "res/resource.h"
#include "tests/support/qt/calculator_fixture.h"
#include "ui/baud_table_dlg.h"

using namespace tolmira;
using support::ModalWatch;
using support::SeenMessage;

class CalculatorMenuTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() { f_.Open(); }
  void cleanup() { f_.Close(); }

  void contextMenuOpensAbout();
  void contextMenuOpensTheBitRateTable();
  void bitRateTableNeedsAValidCrystal();

 private:
  support::CalculatorFixture f_;
};

void CalculatorMenuTest::contextMenuOpensAbout() {
  const QString aboutEntry = QStringLiteral("关于 Tolmira(&A)...");
  const auto chooseAbout = [&](bool& menuSeen, QPointer<QWidget>& aboutSeen) {
    // The menu is a popup, not a modal window: watch for it separately.
    auto* timer = new QTimer(&f_.dialog());
    timer->setInterval(10);
    connect(timer, &QTimer::timeout, [&, timer] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr) return;
      timer->stop();
      timer->deleteLater();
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
        &f_.dialog());
  };

  // A right click on a button (outside the edit boxes).
  {
    bool menuSeen = false;
    QPointer<QWidget> aboutSeen;
    auto watch = chooseAbout(menuSeen, aboutSeen);
    QWidget* target = f_.button(res::IDC_SOLVE_BAUD);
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
    f_.button(res::IDC_GENERATE)->setFocus();
    QTest::keyClick(f_.button(res::IDC_GENERATE), Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(watch->fired());
    QVERIFY(menuSeen);
  }
  QVERIFY(f_.dialog().isVisible());
}

void CalculatorMenuTest::contextMenuOpensTheBitRateTable() {
  f_.type(res::IDC_CRYSTAL, QStringLiteral("11059200"));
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
        QCOMPARE(table->item(10 * 3, 2)->text(), QStringLiteral("6"));
        QCOMPARE(table->item(10 * 3, 4)->text(), QStringLiteral("0x05"));
        QCOMPARE(table->item(10 * 3, 6)->text(), QStringLiteral("+0.00 %"));
        table->selectRow(10 * 3);
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        copied = QApplication::clipboard()->text();
        QTest::keyClick(table, Qt::Key_Escape);
      },
      &f_.dialog());
  f_.chooseFromContextMenu(1);
  QTRY_VERIFY(watch.fired());
  QCOMPARE(rows, 17 * 3);
  QVERIFY(bestFor115200.contains(QStringLiteral("★")));
  QCOMPARE(copied, QStringLiteral("波特率\t分频\t计数\tU0BRG\t十六进制\t实际波特率\t误差\t评价\n"
                                  "115200\t1\t6\t5\t0x05\t115200.00\t+0.00 %\t好  ★ 最佳\n"));
  QVERIFY(f_.dialog().isVisible());
}

void CalculatorMenuTest::bitRateTableNeedsAValidCrystal() {
  f_.type(res::IDC_CRYSTAL, QStringLiteral("20 MHz"));
  const SeenMessage seen = f_.expectMessage([&] { f_.chooseFromContextMenu(1); });
  QCOMPARE(seen.text, support::kNumberMessage);
  QTest::qWait(30);
  QCOMPARE(QApplication::activeModalWidget(), nullptr);  // and no table after it
  QCOMPARE(f_.dialog().focusWidget(), f_.line(res::IDC_CRYSTAL));
}

TOLMIRA_UI_TEST_MAIN(CalculatorMenuTest)
#include "calculator_menu_test.moc"
