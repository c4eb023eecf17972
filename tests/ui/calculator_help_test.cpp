// F1 in the calculator, in its messages, in the About box and in the bit-rate table.
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "res/resource.h"
#include "tests/support/qt/calculator_fixture.h"
#include "ui/help.h"

using namespace tolmira;
using support::ModalWatch;
using support::SeenMessage;

class CalculatorHelpTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // The help file in a folder of the test's own: a run beside this one has its own.
  void init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    helpFile_ = folder_->filePath(QStringLiteral("tolmira.HLP"));
    ui::CCalculatorApp::instance()->SetHelpFile(helpFile_);
    f_.Open();
  }
  void cleanup() {
    f_.Close();
    ui::CCalculatorApp::instance()->SetHelpFile(QString());
    ui::CCalculatorApp::instance()->SetHelpOpener(ui::OpenWithDesktop);
  }

  void helpWithoutAFileSaysSo();
  void helpOpensTheFileAtTheContext();
  void aHelpFileNothingCanOpenSaysSo();
  void withoutAHelpFileTheBooksPageOpens();
  void theBookIsFoundBesideTheProgramOrInItsPrefix();

 private:
  // Makes the help file, empty: F1 needs only that it is there.
  void makeHelpFile() const {
    QFile file(helpFile_);
    QVERIFY(file.open(QIODevice::WriteOnly));
  }

  support::CalculatorFixture f_;
  std::unique_ptr<QTemporaryDir> folder_;
  QString helpFile_;
};

void CalculatorHelpTest::helpWithoutAFileSaysSo() {
  const SeenMessage seen =
      f_.expectMessage([&] { QTest::keyClick(f_.dialog().focusWidget(), Qt::Key_F1); });
  QCOMPARE(seen.text, QStringLiteral("启动帮助失败。"));
  QCOMPARE(seen.icon, QMessageBox::Warning);
  QCOMPARE(seen.title, QCoreApplication::applicationName());
}

void CalculatorHelpTest::helpOpensTheFileAtTheContext() {
  makeHelpFile();
  const QString& path = helpFile_;
  QList<QPair<QString, unsigned>> opened;
  ui::CCalculatorApp::instance()->SetHelpOpener([&](const QString& p, unsigned context) {
    opened.append({p, context});
    return true;
  });

  f_.expectNoMessage([&] { QTest::keyClick(f_.dialog().focusWidget(), Qt::Key_F1); });
  QCOMPARE(opened.size(), 1);
  QCOMPARE(opened[0].first, path);
  QCOMPARE(opened[0].second, 0x20066U);  // the calculator, template 102

  // While a message is open, F1 concerns the message.
  f_.type(res::IDC_CRYSTAL, QStringLiteral("x"));
  ModalWatch watch(
      [&](QWidget* modal) {
        QTest::keyClick(modal, Qt::Key_F1);
        qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
      },
      &f_.dialog());
  QTest::mouseClick(f_.button(res::IDC_SOLVE_BRG), Qt::LeftButton);
  QTRY_VERIFY(watch.fired());
  QCOMPARE(opened.size(), 2);
  QCOMPARE(opened[1].second, 0x30000U + 61713U);

  // In the About box, F1 concerns the About box.
  ModalWatch about(
      [&](QWidget* modal) {
        QTest::keyClick(modal->focusWidget(), Qt::Key_F1);
        QTest::keyClick(modal->focusWidget(), Qt::Key_Escape);
      },
      &f_.dialog());
  f_.pressInWindowMenu('a');
  QTRY_VERIFY(about.fired());
  QCOMPARE(opened.size(), 3);
  QCOMPARE(opened[2].second, 0x20064U);

  // In the bit-rate table, F1 concerns the table, template 103.
  ModalWatch table(
      [&](QWidget* modal) {
        QTest::keyClick(modal->focusWidget(), Qt::Key_F1);
        QTest::keyClick(modal->focusWidget(), Qt::Key_Escape);
      },
      &f_.dialog());
  f_.pressInWindowMenu('t');
  QTRY_VERIFY(table.fired());
  QCOMPARE(opened.size(), 4);
  QCOMPARE(opened[3].second, 0x20067U);
}

// The file is there but the desktop knows no program for it: the opener would start and show
// nothing, so it counts as the help engine failing.
void CalculatorHelpTest::aHelpFileNothingCanOpenSaysSo() {
  makeHelpFile();
  // The desktop's own tools as a desktop without a program for the type has them: the opener
  // starts (and would then fail on its own), the type is known, its default program is none.
  QTemporaryDir tools;
  const auto tool = [&](const char* name, const QByteArray& script) {
    QFile program(tools.filePath(QString::fromLatin1(name)));
    QVERIFY(program.open(QIODevice::WriteOnly));
    program.write("#!/bin/sh\n" + script);
    program.close();
    QVERIFY(program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  };
  tool("xdg-open", "exit 4\n");
  tool("xdg-mime", "[ \"$2\" = filetype ] && echo application/winhlp\nexit 0\n");
  const QByteArray path0 = qgetenv("PATH");
  qputenv("PATH", QFile::encodeName(tools.path()) + ":" + path0);
  ui::CCalculatorApp::instance()->SetHelpOpener(ui::OpenWithDesktop);

  const support::SeenMessage seen =
      f_.expectMessage([&] { QTest::keyClick(f_.dialog().focusWidget(), Qt::Key_F1); });
  QCOMPARE(seen.text, QStringLiteral("启动帮助失败。"));
  qputenv("PATH", path0);
}

// No help file of the old kind, but the book: F1 in each window opens the page of its context.
void CalculatorHelpTest::withoutAHelpFileTheBooksPageOpens() {
  const QString book = QStringLiteral(TOLMIRA_HELP_BOOK);
  ui::CCalculatorApp::instance()->SetHelpBook(book);
  QStringList opened;
  ui::CCalculatorApp::instance()->SetHelpOpener([&](const QString& p, unsigned) {
    opened.append(p);
    return true;
  });
  const auto page = [&](const char* name) { return book + QLatin1Char('/') + QLatin1String(name); };

  f_.expectNoMessage([&] { QTest::keyClick(f_.dialog().focusWidget(), Qt::Key_F1); });
  QCOMPARE(opened, QStringList{page("calculator.html")});

  // Each message's own page: a number in the crystal box, an integer in the divider's.
  const std::pair<int, const char*> messages[] = {{res::IDC_CRYSTAL, "number.html"}, {res::IDC_CLKDIV, "integer.html"}};
  for (const auto& [box, name] : messages) {
    f_.type(box, QStringLiteral("x"));
    ModalWatch watch(
        [&](QWidget* modal) {
          QTest::keyClick(modal, Qt::Key_F1);
          qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
        },
        &f_.dialog());
    QTest::mouseClick(f_.button(res::IDC_SOLVE_BAUD), Qt::LeftButton);
    QTRY_VERIFY(watch.fired());
    QCOMPARE(opened.last(), page(name));
    f_.type(box, QStringLiteral("1"));
  }

  for (const auto& [letter, name] : {std::pair{'a', "about.html"}, std::pair{'t', "table.html"}}) {
    ModalWatch window(
        [&](QWidget* modal) {
          QTest::keyClick(modal->focusWidget(), Qt::Key_F1);
          QTest::keyClick(modal->focusWidget(), Qt::Key_Escape);
        },
        &f_.dialog());
    f_.pressInWindowMenu(letter);
    QTRY_VERIFY(window.fired());
    QCOMPARE(opened.last(), page(name));
  }
  QCOMPARE(opened.size(), 5);
  for (const QString& p : opened) QVERIFY2(QFile::exists(p), qPrintable(p));

  // Without the book, the help engine has failed.
  ui::CCalculatorApp::instance()->SetHelpBook(QStringLiteral(""));
  const SeenMessage seen = f_.expectMessage([&] { QTest::keyClick(f_.dialog().focusWidget(), Qt::Key_F1); });
  QCOMPARE(seen.text, QStringLiteral("启动帮助失败。"));
}

void CalculatorHelpTest::theBookIsFoundBesideTheProgramOrInItsPrefix() {
  QTemporaryDir root;
  const auto book = [&](const QString& folder) {
    QVERIFY(QDir(root.path()).mkpath(folder));
    QFile index(root.filePath(folder + QStringLiteral("/index.html")));
    QVERIFY(index.open(QIODevice::WriteOnly));
  };
  QVERIFY(QDir(root.path()).mkpath(QStringLiteral("bin")));
  QCOMPARE(ui::HelpBookFolder(root.filePath(QStringLiteral("bin"))), QString());
  book(QStringLiteral("share/doc/tolmira/html"));  // installed under a prefix
  QCOMPARE(ui::HelpBookFolder(root.filePath(QStringLiteral("bin"))), root.filePath(QStringLiteral("share/doc/tolmira/html")));
  book(QStringLiteral("help/html"));  // a build tree's copy goes first
  QCOMPARE(ui::HelpBookFolder(root.filePath(QStringLiteral("bin"))), root.filePath(QStringLiteral("help/html")));
  QCOMPARE(ui::HelpBookPage(QStringLiteral("/b"), 0x30000U + 61712U), QStringLiteral("/b/integer.html"));
  QCOMPARE(ui::HelpBookPage(QStringLiteral("/b"), 0x20065U), QStringLiteral("/b/index.html"));
  QCOMPARE(ui::HelpFilePath(QStringLiteral("/opt/tolmira/bin/tolmira")), QStringLiteral("/opt/tolmira/bin/tolmira.HLP"));
}

TOLMIRA_UI_TEST_MAIN(CalculatorHelpTest)
#include "calculator_help_test.moc"
