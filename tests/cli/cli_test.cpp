// tolmira-cli run as a process, the way scripts and build systems use it.
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "core/uart_init_code.h"
#include "res/version.h"

namespace {

// Runs the tolmira-cli binary as a child process and compares its exit status, standard output and
// standard error with what a script would rely on. RunCli starts the program and packs the three
// results into a Run, which the test slots then check; slots with a _data partner fetch their
// arguments and expected texts from its rows by column name. Expected GBK code comes from
// Generated, which calls the generator directly, while the UTF-8 form is checked by pieces. The
// tests share no state, and those that write files each make their own temporary folder.
struct Run {
  // Stays -1 when the program does not finish; no test expects that value, so such a run fails its
  // status check.
  int status = -1;
  QByteArray out;
  QByteArray err;
};

// Arguments go to the process without a shell, so blanks and empty strings arrive as written.
// Another program can be named to launch the CLI through it.
Run RunCli(const QStringList& args, const QString& program = QStringLiteral(TOLMIRA_CLI)) {
  QProcess process;
  process.start(program, args);
  Run run;
  if (!process.waitForFinished(30000)) return run;
  // An exit code means something only after a normal exit, so a crash is reported as -1 too.
  run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.out = process.readAllStandardOutput();
  run.err = process.readAllStandardError();
  return run;
}

QByteArray Generated(double crystal, int divider, float brg) {
  tolmira::UartSettings settings{crystal, divider, brg, 9600};
  const std::string text = tolmira::GenerateUartInitCode(settings);
  // Copies the bytes, so the result outlives the local string.
  return {text.data(), static_cast<qsizetype>(text.size())};
}

}  // namespace

class CliTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Qt Test pairs a slot with its _data slot by name and runs it once per row, so both must be
  // renamed together.
  void solvePrintsTheShownTexts_data();
  void solvePrintsTheShownTexts();
  void rejectedTextGivesItsMessageAndStatus2_data();
  void rejectedTextGivesItsMessageAndStatus2();
  void codeInUtf8AndInTheWindowsOwnBytes();
  void codeIntoAFileReplacesItWhole();
  void codeIntoAReadOnlyFolderFailsCleanly();
  void tableAsTextCsvAndJson();
  void usageErrors_data();
  void usageErrors();
  void helpAndVersion();
};

void CliTest::solvePrintsTheShownTexts_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<QByteArray>("out");
  // 20000000 / (16 x 1 x 9600) = 130.208.
  QTest::newRow("brg from the start values")
      << QStringList{"solve", "brg"}
      << QByteArray("crystal=20000000\ndivider=1\nbrg=130.208\nbaud=9600\ncode=\n");
  // 20000000 / (16 x 1 x 1) = 1250000, printed with a three-digit exponent.
  QTest::newRow("baud from the start values: 1.25e+006")
      << QStringList{"solve", "baud"}
      << QByteArray("crystal=20000000\ndivider=1\nbrg=1\nbaud=1.25e+006\ncode=\n");
  // 130 x 16 x 1 x 9600 = 19968000; the blanks and the plus sign are accepted and do not appear in
  // the output.
  QTest::newRow("crystal, texts with blanks")
      << QStringList{"solve", "crystal", "--brg", " 130 ", "--baud", "9600", "--divider", "+1"}
      << QByteArray("crystal=19968000\ndivider=1\nbrg=130\nbaud=9600\ncode=\n");
  // Eight digits and 23 blanks fill the 31 bytes, so the x is the 32nd and is cut off. Were it
  // kept, the text would not be a number.
  QTest::newRow("31-byte limit as in the box")
      << QStringList{"solve", "brg", "--crystal", "11059200" + QString(23, ' ') + "x"}
      << QByteArray("crystal=11059200\ndivider=1\nbrg=72\nbaud=9600\ncode=\n");
}

void CliTest::solvePrintsTheShownTexts() {
  QFETCH(QStringList, args);
  QFETCH(QByteArray, out);
  const Run run = RunCli(args);
  QCOMPARE(run.status, 0);
  QCOMPARE(run.out, out);
  QVERIFY(run.err.isEmpty());
}

void CliTest::rejectedTextGivesItsMessageAndStatus2_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<QString>("err");
  QTest::newRow("letters in the bit rate") << QStringList{"solve", "brg", "--baud", "abc"}
                                           << QStringLiteral("tolmira-cli: --baud: 请键入一个数。\n");
  QTest::newRow("fraction in the divider") << QStringList{"code", "--divider", "1.5"}
                                           << QStringLiteral("tolmira-cli: --divider: 请键入一个整数。\n");
  // The option is present with an empty value, so this is a rejected text and not a usage error.
  QTest::newRow("empty crystal in the table") << QStringList{"table", "--crystal", ""}
                                              << QStringLiteral("tolmira-cli: --crystal: 请键入一个数。\n");
  QTest::newRow("full-width digits") << QStringList{"solve", "crystal", "--brg", "１３０"}
                                     << QStringLiteral("tolmira-cli: --brg: 请键入一个数。\n");
}

void CliTest::rejectedTextGivesItsMessageAndStatus2() {
  QFETCH(QStringList, args);
  QFETCH(QString, err);
  const Run run = RunCli(args);
  QCOMPARE(run.status, 2);
  QCOMPARE(QString::fromUtf8(run.err), err);
  QVERIFY(run.out.isEmpty());
}

void CliTest::codeInUtf8AndInTheWindowsOwnBytes() {
  // The fractions show truncation: the crystal appears as 20000000 in the code, where rounding
  // would give 20000001.
  const QStringList args = {"code", "--crystal", "20000000.9", "--divider", "8", "--brg", "16.276"};
  const Run gbk = RunCli(args + QStringList{"--encoding", "gbk"});
  QCOMPARE(gbk.status, 0);
  QCOMPARE(gbk.out, Generated(20000000.9, 8, 16.276F));

  const Run utf8 = RunCli(args);
  QCOMPARE(utf8.status, 0);
  QVERIFY(utf8.out.startsWith("//晶振频率：20000000Hz    \r\n"));
  QVERIFY(utf8.out.contains("   clk0_u0c0 = 1; clk1_u0c0 = 0; //系统分频\r\n"));
  // The code writes the count minus one, here 16-1 from a brg of 16.276.
  QVERIFY(utf8.out.contains("   u0brg = 16-1; //分频器\r\n"));
  QCOMPARE(utf8.out.count("\r\n"), 20);
}

void CliTest::codeIntoAFileReplacesItWhole() {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("uart.c"));
  QFile old(path);
  QVERIFY(old.open(QIODevice::WriteOnly));
  // Closed before the run, so that the buffered bytes are on disk when the program replaces the
  // file.
  old.write(QByteArray(5000, 'x'));  // longer than the new text: nothing of it may remain
  old.close();
  const Run run = RunCli({"code", "--encoding", "gbk", "-o", path});
  QCOMPARE(run.status, 0);
  QVERIFY(run.out.isEmpty());
  QFile written(path);
  QVERIFY(written.open(QIODevice::ReadOnly));
  // With no values on the command line, the start values apply: 20 MHz, divider 1 and brg 1.
  QCOMPARE(written.readAll(), Generated(20000000, 1, 1));
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);  // no temporary left
}

void CliTest::codeIntoAReadOnlyFolderFailsCleanly() {
  QTemporaryDir dir;
  const QString readOnly = dir.filePath(QStringLiteral("locked"));
  QVERIFY(QDir().mkdir(readOnly));
  const QString path = readOnly + QStringLiteral("/uart.c");
  // Creating a file needs write permission on its folder, which nobody has here.
  QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                      QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
  // QTemporaryDir gives access to its owner alone; another user must be able to pass through it to
  // reach the copy and the locked folder.
  QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ExeOther | QFile::ReadOther);
  Run run;
  if (::geteuid() == 0) {
    // Root writes anywhere: run the program as an ordinary user so that the folder holds, from a
    // copy that user can reach wherever the build tree lies.
    const QString copy = dir.filePath(QStringLiteral("tolmira-cli"));
    QVERIFY(QFile::copy(QStringLiteral(TOLMIRA_CLI), copy));
    QFile::setPermissions(copy, QFile::permissions(copy) | QFile::ExeOther | QFile::ReadOther);
    // setpriv drops the user, group and supplementary groups, then replaces itself with the copy,
    // so the status and output are still the CLI's own.
    run = RunCli({"--reuid=65534", "--regid=65534", "--clear-groups", copy, "code", "-o", path},
                 QStringLiteral("setpriv"));
  } else {
    run = RunCli({"code", "-o", path});
  }
  QCOMPARE(run.status, 1);
  QVERIFY2(run.err.startsWith("tolmira-cli: cannot write " + path.toUtf8() + ": "), run.err.constData());
  QVERIFY(run.out.isEmpty());
  // Hidden files are listed as well, so a leftover temporary file would also fail the test.
  QVERIFY(QDir(readOnly).entryList(QDir::Files | QDir::Hidden).isEmpty());
  QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void CliTest::tableAsTextCsvAndJson() {
  const Run text = RunCli({"table", "--baud", "9600"});
  QCOMPARE(text.status, 0);
  QVERIFY(text.out.contains("      9600    1    130  129  0x81      9615.38  +0.16 %  good *best\n"));

  const Run csv = RunCli({"table", "--crystal", "20000000", "--format", "csv"});
  QCOMPARE(csv.status, 0);
  // Trimming removes the final newline, which would otherwise add an empty element to the count
  // below: one header and 17 bit rates with three dividers each, 52 lines.
  const QList<QByteArray> lines = csv.out.trimmed().split('\n');
  QCOMPARE(lines.size(), 1 + 17 * 3);
  QVERIFY(lines.contains("9600,1,yes,130,129,0x81,9615.3846,0.1603,good,yes"));
  // 20000000 / (16 x 8 x 1000000) is about 0.16, below any usable count, so the numeric columns
  // stay empty.
  QVERIFY(lines.contains("1000000,8,too fast,,,,,,bad,no"));

  // 1e400 overflows a double to infinity, yet the table must still be valid JSON.
  const Run json = RunCli({"table", "--crystal", "1e400", "--format", "json"});
  QCOMPARE(json.status, 0);
  QJsonParseError error{};
  const QJsonDocument doc = QJsonDocument::fromJson(json.out, &error);
  QCOMPARE(error.error, QJsonParseError::NoError);
  QVERIFY(doc.object().value("crystalHz").isNull());  // infinity has no JSON number

  const Run ok = RunCli({"table", "--format", "json", "--baud", "115200"});
  const QJsonArray rows = QJsonDocument::fromJson(ok.out).object().value("rows").toArray();
  // Output that is not JSON parses to an empty array and fails here, before the rows are indexed.
  QCOMPARE(rows.size(), 3);
  // 20000000 / (16 x 115200) is about 10.85, rounded to count 11, so the register holds 10.
  QCOMPARE(rows[0].toObject().value("registerHex").toString(), QStringLiteral("0x0A"));
  QCOMPARE(rows[0].toObject().value("best").toBool(), true);
  QCOMPARE(rows[2].toObject().value("reach").toString(), QStringLiteral("too fast"));
}

// These share status 2 with rejected texts, but print the usage text instead of a message about
// one value.
void CliTest::usageErrors_data() {
  QTest::addColumn<QStringList>("args");
  QTest::newRow("no command") << QStringList{};
  QTest::newRow("unknown command") << QStringList{"frobnicate"};
  QTest::newRow("unknown option") << QStringList{"solve", "brg", "--speed", "9600"};
  // --divider is a valid option of solve and code, so the options must be checked per command.
  QTest::newRow("option of another command") << QStringList{"table", "--divider", "8"};
  QTest::newRow("missing value") << QStringList{"solve", "brg", "--baud"};
  QTest::newRow("missing solve target") << QStringList{"solve"};
  QTest::newRow("bad solve target") << QStringList{"solve", "count"};
  QTest::newRow("bad encoding") << QStringList{"code", "--encoding", "latin1"};
  QTest::newRow("bad format") << QStringList{"table", "--format", "xml"};
}

void CliTest::usageErrors() {
  QFETCH(QStringList, args);
  const Run run = RunCli(args);
  QCOMPARE(run.status, 2);
  QVERIFY(run.err.contains("usage: tolmira-cli"));
  QVERIFY(run.out.isEmpty());
}

void CliTest::helpAndVersion() {
  const Run version = RunCli({"--version"});
  QCOMPARE(version.status, 0);
  QCOMPARE(version.out, "tolmira-cli " + QByteArray::fromStdString(std::string(tolmira::res::kVersion)) + "\n");
  // Each command has its own help, which goes to standard output with status 0, unlike the usage
  // text after an error.
  for (const char* command : {"solve", "code", "table"}) {
    const Run help = RunCli({QString::fromLatin1(command), "--help"});
    QCOMPARE(help.status, 0);
    QVERIFY(help.out.startsWith("usage: tolmira-cli " + QByteArray(command)));
  }
  QCOMPARE(RunCli({"--help"}).status, 0);
}

QTEST_GUILESS_MAIN(CliTest)
#include "cli_test.moc"
