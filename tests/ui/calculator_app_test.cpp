/*
 * Checks the application object: its name, version and icon, the calculator it runs, the Chinese
 * button texts and the help file's path. The main at the end builds the application from an
 * argument list of its own and passes the real command line to QTest, so the object exists before
 * the first case. InitInstance blocks while the calculator is open, so a ModalWatch set up
 * beforehand closes it with a key.
 */
#include <QTest>

#include "res/version.h"
#include "tests/support/qt/modal_helpers.h"
#include "ui/calculator_app.h"
#include "ui/calculator_dlg.h"

using namespace tolmira;

class CalculatorAppTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void ignoresTheCommandLine();
  void nameComesFromTheExecutable();
  void initInstanceRunsTheCalculatorAndReturnsFalse_data();
  void initInstanceRunsTheCalculatorAndReturnsFalse();
  void chineseTextsForTheFrameworksOwnButtons();
  void helpFileSitsBesideTheExecutable_data();
  void helpFileSitsBesideTheExecutable();
};

void CalculatorAppTest::ignoresTheCommandLine() {
  // main() below passes "-reverse", which Qt would otherwise act on.
  QCOMPARE(QCoreApplication::arguments().size(), 1);
  // Had Qt acted on "-reverse", the direction would be right to left.
  QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

void CalculatorAppTest::nameComesFromTheExecutable() {
  QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("calculator_app_test"));
  QCOMPARE(QCoreApplication::applicationVersion(), QString::fromUtf8(res::kVersion));
  QVERIFY(!QApplication::windowIcon().isNull());
}

void CalculatorAppTest::initInstanceRunsTheCalculatorAndReturnsFalse_data() {
  QTest::addColumn<int>("key");
  QTest::newRow("Enter on 退出") << int{Qt::Key_Return};
  QTest::newRow("Esc") << int{Qt::Key_Escape};
}

void CalculatorAppTest::initInstanceRunsTheCalculatorAndReturnsFalse() {
  QFETCH(int, key);
  bool sawCalculator = false;
  support::ModalWatch watch([&](QWidget* modal) {
    sawCalculator = qobject_cast<ui::CCalculatorDlg*>(modal) != nullptr;
    QTest::keyClick(modal->focusWidget(), static_cast<Qt::Key>(key));
  });
  QCOMPARE(ui::CCalculatorApp::instance()->InitInstance(), false);
  QVERIFY(watch.fired());
  QVERIFY(sawCalculator);
}

void CalculatorAppTest::chineseTextsForTheFrameworksOwnButtons() {
  // Both contexts are ones Qt itself looks up, so these texts reach buttons and menus the program
  // does not create.
  QCOMPARE(QCoreApplication::translate("QPlatformTheme", "OK"), QStringLiteral("确定"));
  QCOMPARE(QCoreApplication::translate("QWidgetTextControl", "&Undo"), QStringLiteral("撤消(&U)"));
}

void CalculatorAppTest::helpFileSitsBesideTheExecutable_data() {
  QTest::addColumn<QString>("executable");
  QTest::addColumn<QString>("help");
  QTest::newRow("extension replaced") << "/opt/t/Tolmira.EXE" << "/opt/t/Tolmira.HLP";
  QTest::newRow("no extension") << "/usr/bin/Tolmira" << "/usr/bin/Tolmira.HLP";
  QTest::newRow("last extension only") << "/a.b/calc.v1.bin" << "/a.b/calc.v1.HLP";
  // Only a dot after the last slash starts an extension; cutting at the last dot of the whole path
  // would give "/a.HLP".
  QTest::newRow("dot in the folder only") << "/a.b/calc" << "/a.b/calc.HLP";
}

void CalculatorAppTest::helpFileSitsBesideTheExecutable() {
  QFETCH(QString, executable);
  QFETCH(QString, help);
  QCOMPARE(ui::HelpFilePath(executable), help);
}

int main(int argc, char** argv) {
  // The application object sees the command line only as its program name.
  char reverse[] = "-reverse";
  // Qt takes char* arguments, so the option is a writable array and not a string literal.
  char* appArgs[] = {argv[0], reverse, nullptr};
  ui::CCalculatorApp app(2, appArgs);
  CalculatorAppTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "calculator_app_test.moc"
