/*
 * Drives the About box through its widgets and checks its texts, icon, result codes and lifetime.
 * Most cases construct the box themselves; the last opens it through the calculator's
 * OnSysCommand. DoModal and OnSysCommand return only after the box has closed, so a ModalWatch is
 * set up beforehand: its callback inspects and closes the box, and fired() is read afterwards. The
 * closing case runs once for each row of its data slot, a row holding a function that closes the
 * box and the result DoModal must then return.
 */
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>

#include "res/resource.h"
#include "res/version.h"
#include "tests/support/qt/modal_helpers.h"
#include "ui/about_dlg.h"
#include "ui/app_icon.h"
#include "ui/calculator_dlg.h"

using namespace tolmira;

class AboutDlgTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void showsIconTextsAndDefaultButton();
  void compiledInIconIsTheThemesImage();
  void closesInEveryWay_data();
  void closesInEveryWay();
  void opensOnceAtATimeAndAnewEachTime();
};

void AboutDlgTest::showsIconTextsAndDefaultButton() {
  ui::CAboutDlg about;
  about.show();
  QVERIFY(QTest::qWaitForWindowExposed(&about));
  QCOMPARE(about.windowTitle(), QStringLiteral("关于 Tolmira"));
  const QList<QWidget*>& controls = about.controlsInOrder();
  QCOMPARE(controls.size(), 4);
  auto* icon = qobject_cast<QLabel*>(controls[0]);
  QVERIFY(icon != nullptr);
  const QPixmap pixmap = icon->pixmap();
  QVERIFY(!pixmap.isNull());
  // The clover: green and opaque in the middle, transparent in the corner.
  const QImage image = pixmap.toImage();
  // In a 32 x 32 image this samples (13, 10), a little left of and above the middle.
  const QColor middle = image.pixelColor(image.width() / 2 - 3, image.height() / 2 - 6);
  QVERIFY2(middle.green() > 150 && middle.red() < 150 && middle.alpha() == 255,
           qPrintable(middle.name(QColor::HexArgb)));
  QCOMPARE(image.pixelColor(0, image.height() - 1).alpha(), 0);

  QCOMPARE(qobject_cast<QLabel*>(controls[1])->text(),
           QStringLiteral("Tolmira %1 版").arg(QLatin1String(TOLMIRA_VERSION_SHORT)));
  QCOMPARE(qobject_cast<QLabel*>(controls[2])->text(), QStringLiteral("Nuvet制作 2013-02-22"));
  auto* ok = qobject_cast<QPushButton*>(controls[3]);
  QCOMPARE(ok->text(), QStringLiteral("确定"));
  QVERIFY(ok->isDefault());
  // The button is the default and also holds the focus, so Enter and Space both reach it without a
  // Tab first.
  QCOMPARE(about.focusWidget(), ok);
  QVERIFY(!about.windowIcon().isNull());
}

// The program carries the 32-pixel image as raw pixels; it must stay the image the icon theme
// installs.
void AboutDlgTest::compiledInIconIsTheThemesImage() {
  const QImage png(QStringLiteral(TOLMIRA_ICON_DIR "/tolmira-32.png"));
  QVERIFY(!png.isNull());
  QFile raw(QStringLiteral(":/icons/tolmira-32.rgba"));
  QVERIFY(raw.open(QIODevice::ReadOnly));
  const QByteArray pixels = raw.readAll();
  // The image reads 32 rows of 128 bytes straight out of `pixels` without copying them, so the
  // array has to outlive the comparison.
  const QImage compiled(reinterpret_cast<const uchar*>(pixels.constData()), 32, 32, 32 * 4,
                        QImage::Format_RGBA8888);
  // Converted first because the PNG loader chooses its own pixel format, and the comparison should
  // turn on the pixels alone.
  QCOMPARE(compiled, png.convertToFormat(QImage::Format_RGBA8888));
  QCOMPARE(ui::LoadIcon(res::IDR_MAINFRAME).availableSizes(), QList<QSize>{QSize(32, 32)});
}

using Closer = std::function<void(ui::CAboutDlg&)>;
// Lets a test-data column hold a Closer; addColumn and QFETCH need the type registered.
Q_DECLARE_METATYPE(Closer)

void AboutDlgTest::closesInEveryWay_data() {
  QTest::addColumn<Closer>("close");
  QTest::addColumn<int>("result");
  // Finds the button only when called, since no box exists yet while the rows are being built.
  const auto ok = [](ui::CAboutDlg& d) { return d.control(res::IDOK); };
  QTest::newRow("click 确定") << Closer([ok](ui::CAboutDlg& d) {
    QTest::mouseClick(ok(d), Qt::LeftButton);
  }) << res::IDOK;
  QTest::newRow("Enter") << Closer([ok](ui::CAboutDlg& d) {
    QTest::keyClick(ok(d), Qt::Key_Return);
  }) << res::IDOK;
  QTest::newRow("Space") << Closer([ok](ui::CAboutDlg& d) {
    QTest::keyClick(ok(d), Qt::Key_Space);
  }) << res::IDOK;
  QTest::newRow("Esc") << Closer([ok](ui::CAboutDlg& d) {
    QTest::keyClick(ok(d), Qt::Key_Escape);
  }) << res::IDCANCEL;
  QTest::newRow("close box") << Closer([](ui::CAboutDlg& d) { d.close(); }) << res::IDCANCEL;
}

void AboutDlgTest::closesInEveryWay() {
  QFETCH(Closer, close);
  QFETCH(int, result);
  ui::CAboutDlg about;
  // Must exist before DoModal, which blocks until this callback has closed the box.
  support::ModalWatch watch([&](QWidget*) { close(about); });
  QCOMPARE(about.DoModal(), result);
  QVERIFY(watch.fired());
  QVERIFY(!about.isVisible());
}

// Opened from the calculator: centred over it, the calculator blocked meanwhile, and a new box
// for every opening, the old one gone first.
void AboutDlgTest::opensOnceAtATimeAndAnewEachTime() {
  ui::CCalculatorDlg calculator;
  calculator.show();
  QVERIFY(QTest::qWaitForWindowExposed(&calculator));
  // A QPointer turns null when its widget is destroyed, which is how each closed box is shown to
  // be gone.
  QList<QPointer<QWidget>> boxes;
  for (int opening = 0; opening < 2; ++opening) {
    support::ModalWatch watch(
        [&](QWidget* modal) {
          boxes.append(modal);
          QVERIFY(qobject_cast<ui::CAboutDlg*>(modal) != nullptr);
          QCOMPARE(QApplication::activeModalWidget(), modal);
          const QPoint offset = modal->frameGeometry().center() - calculator.frameGeometry().center();
          QVERIFY2(offset.manhattanLength() <= 2, "centred over the calculator");
          // Input to the calculator is blocked while the box is open.
          QVERIFY(QApplication::activeModalWidget() != &calculator);
          QTest::keyClick(modal, Qt::Key_Escape);
        },
        &calculator);
    // The first opening sends IDM_ABOUTBOX itself, the second a number 15 higher; both have to
    // open the box.
    calculator.OnSysCommand(res::IDM_ABOUTBOX + static_cast<unsigned>(opening) * 0xF);
    QVERIFY(watch.fired());
    QVERIFY(boxes.last().isNull());  // destroyed after it closed
  }
  QCOMPARE(boxes.size(), 2);

  // Commands of no entry open nothing (0x0040, 复制自检代码, confirms its copy in a box of its own).
  support::ModalWatch none([](QWidget* modal) { modal->close(); }, &calculator);
  calculator.OnSysCommand(0x0090);
  calculator.OnSysCommand(0xF060);
  // Gives a box that opens late the time to appear; the watch would close it, so a failure does
  // not hang the run.
  QTest::qWait(50);
  QVERIFY(!none.fired());
}

TOLMIRA_UI_TEST_MAIN(AboutDlgTest)
#include "about_dlg_test.moc"
