// Where tolmira-cli's output lands: files given with -o, in a scratch folder of each test, and a
// standard output that is full or closed.
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/types.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "tests/support/qt/cli_process.h"

using tolmira::support::CliRun;
using tolmira::support::RunCli;
using tolmira::support::RunCliInShell;

namespace {

// The start values' code, in GBK: its first line and its length.
const QByteArray kFirstLine = "//\xBE\xA7\xD5\xF1\xC6\xB5\xC2\xCA\xA3\xBA" "20000000Hz    \r\n";
constexpr qsizetype kStartCodeSize = 432;

QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

mode_t ModeOf(const QString& path) {
  struct stat info {};
  return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode : 0;
}

// The files of a folder, hidden ones too: nothing temporary may be left beside the output.
QStringList Entries(const QString& dir) {
  return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

}  // namespace

class CliFilesTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // A scratch folder of its own for each test.
  void init() {
    scratch_ = std::make_unique<QTemporaryDir>();
    QVERIFY(scratch_->isValid());
  }
  void replacesAPlainFileWhole();
  void keepsTheModeAndOwnerOfTheFileItReplaces();
  void aNewFileGetsTheUmasksMode();
  void aSymbolicLinkWritesItsTarget();
  void aFifoIsWrittenNotReplaced();
  void aDeviceIsWrittenNotReplaced();
  void aDirectoryIsRefused();
  void aFolderItCannotWriteFailsCleanly();
  void aFullOrClosedStandardOutputFails_data();
  void aFullOrClosedStandardOutputFails();

 private:
  QString path(const QString& name) const { return scratch_->filePath(name); }
  QString folder() const { return scratch_->path(); }
  std::unique_ptr<QTemporaryDir> scratch_;
};

void CliFilesTest::replacesAPlainFileWhole() {
  Write(path("uart.c"), QByteArray(5000, 'x'));  // longer than the new text: nothing may remain
  const CliRun run = RunCli({"code", "--encoding", "gbk", "-o", path("uart.c")});
  QCOMPARE(run.status, 0);
  QVERIFY(run.out.isEmpty());
  const QByteArray written = Read(path("uart.c"));
  QCOMPARE(written.size(), kStartCodeSize);
  QVERIFY(written.startsWith(kFirstLine));
  QCOMPARE(Entries(folder()), QStringList{"uart.c"});
  // The long form and the joined short form write the same.
  QCOMPARE(RunCli({"code", "--encoding=gbk", "--output=" + path("b.c")}).status, 0);
  QCOMPARE(RunCli({"code", "--encoding=gbk", "-o" + path("c.c")}).status, 0);
  QCOMPARE(Read(path("b.c")), written);
  QCOMPARE(Read(path("c.c")), written);
}

void CliFilesTest::keepsTheModeAndOwnerOfTheFileItReplaces() {
  Write(path("private.c"), "old");
  QVERIFY(::chmod(QFile::encodeName(path("private.c")).constData(), 0600) == 0);
  const bool root = ::geteuid() == 0;
  if (root) QVERIFY(::chown(QFile::encodeName(path("private.c")).constData(), 65534, 65534) == 0);
  QCOMPARE(RunCli({"code", "-o", path("private.c")}).status, 0);
  QCOMPARE(ModeOf(path("private.c")) & 07777, mode_t{0600});
  if (root) QCOMPARE(QFileInfo(path("private.c")).ownerId(), 65534U);
  QVERIFY(Read(path("private.c")).startsWith("//晶振频率"));
}

void CliFilesTest::aNewFileGetsTheUmasksMode() {
  const CliRun run = RunCliInShell("umask 027; exec \"$0\" code -o '" + path("new.c") + "'");
  QCOMPARE(run.status, 0);
  QCOMPARE(ModeOf(path("new.c")) & 07777, mode_t{0640});
}

void CliFilesTest::aSymbolicLinkWritesItsTarget() {
  QVERIFY(QDir(folder()).mkdir("src"));
  Write(path("src/real.c"), "old");
  QVERIFY(QFile::link("src/real.c", path("link.c")));  // relative to the link's folder
  QVERIFY(QFile::link("missing.c", path("src/dangling.c")));
  QCOMPARE(RunCli({"code", "-o", path("link.c")}).status, 0);
  QCOMPARE(RunCli({"code", "-o", path("src/dangling.c")}).status, 0);
  QVERIFY(S_ISLNK(ModeOf(path("link.c"))));
  QVERIFY(S_ISLNK(ModeOf(path("src/dangling.c"))));
  QVERIFY(Read(path("src/real.c")).startsWith("//晶振频率"));
  QVERIFY(Read(path("src/missing.c")).startsWith("//晶振频率"));
}

void CliFilesTest::aFifoIsWrittenNotReplaced() {
  const QByteArray fifo = QFile::encodeName(path("pipe"));
  QVERIFY(::mkfifo(fifo.constData(), 0600) == 0);
  QProcess reader;
  reader.start("cat", {path("pipe")});
  QVERIFY(reader.waitForStarted());
  QCOMPARE(RunCli({"code", "--encoding", "gbk", "-o", path("pipe")}).status, 0);
  QVERIFY(reader.waitForFinished(10000));
  QCOMPARE(reader.readAllStandardOutput().size(), kStartCodeSize);
  QVERIFY(S_ISFIFO(ModeOf(path("pipe"))));
  QCOMPARE(Entries(folder()), QStringList{"pipe"});
}

// A copy of the null device made in the scratch folder, never the machine's own.
void CliFilesTest::aDeviceIsWrittenNotReplaced() {
  if (::geteuid() != 0) QSKIP("making a device node needs root");
  QVERIFY(::mknod(QFile::encodeName(path("null")).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0);
  QCOMPARE(RunCli({"code", "-o", path("null")}).status, 0);
  QVERIFY(S_ISCHR(ModeOf(path("null"))));
  QCOMPARE(Entries(folder()), QStringList{"null"});
}

void CliFilesTest::aDirectoryIsRefused() {
  QVERIFY(QDir(folder()).mkdir("folder"));
  const CliRun run = RunCli({"code", "-o", path("folder")});
  QCOMPARE(run.status, 1);
  QCOMPARE(run.err, "tolmira-cli: cannot write " + QFile::encodeName(path("folder")) +
                        ": it is a directory\n");
  QVERIFY(Entries(path("folder")).isEmpty());
}

void CliFilesTest::aFolderItCannotWriteFailsCleanly() {
  const QString locked = path("locked");
  QVERIFY(QDir().mkdir(locked));
  QVERIFY(::chmod(QFile::encodeName(locked).constData(), 0555) == 0);
  QVERIFY(::chmod(QFile::encodeName(folder()).constData(), 0755) == 0);
  const QString target = locked + "/uart.c";
  CliRun run;
  if (::geteuid() == 0) {
    // Root writes anywhere: run a copy as an ordinary user so that the folder holds.
    const QString copy = path("tolmira-cli");
    QVERIFY(QFile::copy(QStringLiteral(TOLMIRA_CLI), copy));
    QVERIFY(::chmod(QFile::encodeName(copy).constData(), 0755) == 0);
    run = tolmira::support::RunProgram(
        "setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", copy, "code", "-o", target});
  } else {
    run = RunCli({"code", "-o", target});
  }
  QCOMPARE(run.status, 1);
  QVERIFY2(run.err.startsWith("tolmira-cli: cannot write " + QFile::encodeName(target) + ": "),
           run.err.constData());
  QVERIFY(run.out.isEmpty());
  QVERIFY(Entries(locked).isEmpty());
  QVERIFY(::chmod(QFile::encodeName(locked).constData(), 0755) == 0);
}

void CliFilesTest::aFullOrClosedStandardOutputFails_data() {
  QTest::addColumn<QString>("script");
  QTest::addColumn<QByteArray>("reason");
  const QByteArray full = "cannot write standard output: No space left on device\n";
  const QByteArray closed = "cannot write standard output: Bad file descriptor\n";
  QTest::newRow("table, full") << "exec \"$0\" table >/dev/full" << full;
  QTest::newRow("solve, full") << "exec \"$0\" solve brg >/dev/full" << full;
  QTest::newRow("code, full") << "exec \"$0\" code >/dev/full" << full;
  QTest::newRow("--help, full") << "exec \"$0\" --help >/dev/full" << full;
  QTest::newRow("--version, full") << "exec \"$0\" --version >/dev/full" << full;
  QTest::newRow("table, closed") << "exec \"$0\" table >&-" << closed;
  QTest::newRow("solve, closed") << "exec \"$0\" solve brg >&-" << closed;
  QTest::newRow("--version, closed") << "exec \"$0\" --version >&-" << closed;
  QTest::newRow("code -o -, closed") << "exec \"$0\" code -o - >&-" << closed;
}

void CliFilesTest::aFullOrClosedStandardOutputFails() {
  QFETCH(QString, script);
  QFETCH(QByteArray, reason);
  const CliRun run = RunCliInShell(script);
  QCOMPARE(run.status, 1);
  QCOMPARE(run.err, "tolmira-cli: " + reason);
}

QTEST_GUILESS_MAIN(CliFilesTest)
#include "cli_files_test.moc"
