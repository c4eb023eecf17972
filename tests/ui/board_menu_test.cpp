// The window menu's board commands, typed as a user types them: 保存板卡记录 writes what the boxes
// hold, 打开板卡记录 puts a record back (asking first where the board was changed), a file that
// is no record is refused with what it lacks, and 导出审查单 writes the sheet. Each test's files
// in a folder of its own.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/board_file.h"
#include "res/resource.h"
#include "tests/support/qt/calculator_fixture.h"
#include "ui/core_text.h"

using namespace tolmira;
using support::SeenMessage;

using support::WatchFor;

class BoardMenuTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    f_.Open();
  }
  void cleanup() {
    f_.Close();
    dir_.reset();
  }

  void savedBoardOpensAgainAfterTheQuestion();
  void aBoardChangedIsKeptWhenTheAnswerIsNo();
  void aFileThatIsNoRecordChangesNothing();
  void theReviewSheetIsWritten();

 private:
  QString path(const char* name) const { return dir_->filePath(QString::fromUtf8(name)); }
  // Chooses the window menu's entry `letter`, answers a question first where `answer` is given
  // ('y' or 'n'), and types `file` into the file dialog that then opens.
  void chooseFile(char letter, const QString& file, char answer = 0);
  QByteArray read(const char* name) const {
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  support::CalculatorFixture f_;
  std::unique_ptr<QTemporaryDir> dir_;  // a folder of each test's own
};

void BoardMenuTest::chooseFile(char letter, const QString& file, char answer) {
  WatchFor<QFileDialog> fileDialog([&](QFileDialog* dialog) {
    QWidget* name = dialog->focusWidget();
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(name, file);
    QTest::keyClick(name, Qt::Key_Return);
  });
  bool asked = false;
  std::unique_ptr<WatchFor<QMessageBox>> question;
  if (answer != 0) {
    question = std::make_unique<WatchFor<QMessageBox>>([&](QMessageBox* box) {
      QCOMPARE(box->icon(), QMessageBox::Question);
      QVERIFY(box->text().contains(QStringLiteral("还没有保存")));
      asked = true;
      QTest::keyClick(box, answer);
    });
  }
  f_.pressInWindowMenu(letter);
  if (answer != 0) QTRY_VERIFY(asked);
  if (answer != 'n') QTRY_VERIFY(fileDialog.fired());
  // Back to the calculator: nothing is left open over it, no file dialog after 否.
  QTRY_VERIFY(QApplication::activeModalWidget() == nullptr || QApplication::activeModalWidget() == &f_.dialog());
  QVERIFY(!fileDialog.fired() || answer != 'n');
}

void BoardMenuTest::savedBoardOpensAgainAfterTheQuestion() {
  f_.type(res::IDC_CRYSTAL, QStringLiteral("18.432e6"));
  f_.type(res::IDC_CLKDIV, QStringLiteral("1"));
  f_.type(res::IDC_BAUD, QStringLiteral("115200"));
  chooseFile('b', path("board.json"));
  const BoardReading saved = ReadBoard(read("board.json").toStdString());
  QVERIFY(saved.board);
  QCOMPARE(saved.board->crystal, std::string("18.432e6"));
  QCOMPARE(saved.board->divider, std::string("1"));
  QCOMPARE(saved.board->rates, (std::vector<std::string>{"115200"}));

  // Changed and not saved: asked, and 是 replaces it with the record.
  f_.type(res::IDC_CRYSTAL, QStringLiteral("11059200"));
  f_.type(res::IDC_BAUD, QStringLiteral("9600"));
  chooseFile('o', path("board.json"), 'y');
  QCOMPARE(f_.line(res::IDC_CRYSTAL)->text(), QStringLiteral("18432000"));
  QCOMPARE(f_.line(res::IDC_BAUD)->text(), QStringLiteral("115200"));
  QCOMPARE(f_.line(res::IDC_BRG)->text(), QStringLiteral("10"));

  // Just opened: nothing to ask, and saved again it reads the same, as typed.
  chooseFile('b', path("again.json"));
  QCOMPARE(read("again.json"), read("board.json"));
}

void BoardMenuTest::aBoardChangedIsKeptWhenTheAnswerIsNo() {
  BoardTexts other;
  other.crystal = "20M";
  other.rates = {"9600"};
  other.divider = "8";
  QFile file(path("other.json"));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(QByteArray::fromStdString(WriteBoard(other)));
  file.close();
  f_.type(res::IDC_CRYSTAL, QStringLiteral("11059200"));
  chooseFile('o', path("other.json"), 'n');
  QCOMPARE(f_.line(res::IDC_CRYSTAL)->text(), QStringLiteral("11059200"));
}

void BoardMenuTest::aFileThatIsNoRecordChangesNothing() {
  QFile file(path("notes.json"));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("crystal = 18.432M\n");
  file.close();
  const QString crystal = f_.line(res::IDC_CRYSTAL)->text();
  SeenMessage seen;
  WatchFor<QMessageBox> refusal([&](QMessageBox* box) { support::RecordAndDismiss(seen)(box); });
  chooseFile('o', path("notes.json"));
  QTRY_VERIFY(refusal.fired());
  QCOMPARE(seen.icon, QMessageBox::Warning);
  QCOMPARE(seen.text, QStringLiteral("板卡记录 %1 打不开：文件不是 JSON 文档。现有的设置没有改动。").arg(path("notes.json")));
  QCOMPARE(f_.line(res::IDC_CRYSTAL)->text(), crystal);
}

void BoardMenuTest::theReviewSheetIsWritten() {
  f_.type(res::IDC_CRYSTAL, QStringLiteral("18432000"));
  f_.type(res::IDC_BAUD, QStringLiteral("115200"));
  chooseFile('e', path("review"));  // the kind's suffix added
  const QByteArray sheet = read("review.html");
  QVERIFY(sheet.startsWith("<!DOCTYPE html>"));
  QVERIFY(sheet.contains("id=\"rate-115200\""));
  QVERIFY(sheet.contains(ui::FromCore("（未保存的板卡）").toUtf8()));
}

TOLMIRA_UI_TEST_MAIN(BoardMenuTest)
#include "board_menu_test.moc"
