// tolmira-cli run as a process: a table of command lines with the standard output, standard
// error and exit status each must give.
#include <QTest>

#include "tests/support/qt/cli_process.h"

using tolmira::support::CliRun;
using tolmira::support::RunCli;

namespace {

enum Match { kExact, kContains, kEmpty };

}  // namespace

class CliRunsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void runs_data();
  void runs();
};

void CliRunsTest::runs_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<int>("status");
  QTest::addColumn<int>("match");       // how `out` meets standard output
  QTest::addColumn<QByteArray>("out");
  QTest::addColumn<QByteArray>("err");  // a part of standard error; empty: none at all

  const QByteArray kU0brg130 = "   u0brg = 130-1; //\xe5\x88\x86\xe9\xa2\x91\xe5\x99\xa8\r\n";  // 分频器
  const auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };

  // solve: the texts the boxes show afterwards.
  row("solve brg from the start values")
      << QStringList{"solve", "brg"} << 0 << int{kExact}
      << QByteArray("crystal=20000000\ndivider=1\nbrg=130.208\nbaud=9600\ncode=\n") << QByteArray();
  row("solve baud from the start values")
      << QStringList{"solve", "baud"} << 0 << int{kExact}
      << QByteArray("crystal=20000000\ndivider=1\nbrg=1\nbaud=1.25e+006\ncode=\n") << QByteArray();
  row("solve crystal, texts with blanks and a plus sign")
      << QStringList{"solve", "crystal", "--brg", " 130 ", "--baud", "9600", "--divider", "+1"}
      << 0 << int{kExact} << QByteArray("crystal=19968000\ndivider=1\nbrg=130\nbaud=9600\ncode=\n")
      << QByteArray();
  row("the 31-byte limit as in the box")
      << QStringList{"solve", "brg", "--crystal", "11059200" + QString(23, ' ') + "x"} << 0
      << int{kContains} << QByteArray("\nbrg=72\n") << QByteArray();
  row("a count beyond the single range is the largest single")
      << QStringList{"solve", "brg", "--crystal", "1e44"} << 0 << int{kContains}
      << QByteArray("crystal=1e+044\ndivider=1\nbrg=3.40282e+038\n") << QByteArray();

  // Units on the command line: the number in front is read as the box reads it.
  row("unit M") << QStringList{"solve", "brg", "--crystal", "11.0592M"} << 0 << int{kContains}
                << QByteArray("crystal=11059200\ndivider=1\nbrg=72\n") << QByteArray();
  row("units MHz and k") << QStringList{"solve", "brg", "--crystal", "20MHz", "--baud", "115.2k"}
                         << 0 << int{kContains} << QByteArray("brg=10.8506\nbaud=115200\n")
                         << QByteArray();
  row("unit kHz after a blank") << QStringList{"solve", "baud", "--crystal", "32.768 kHz", "--brg", "1"}
                                << 0 << int{kContains}
                                << QByteArray("crystal=32768\ndivider=1\nbrg=1\nbaud=2048\n")
                                << QByteArray();
  row("units in either case") << QStringList{"solve", "brg", "--crystal", "20m", "--baud", "9.6K"}
                              << 0 << int{kContains} << QByteArray("crystal=20000000\n")
                              << QByteArray();
  row("Hz alone") << QStringList{"solve", "brg", "--crystal", "11059200Hz"} << 0 << int{kContains}
                  << QByteArray("brg=72\n") << QByteArray();
  row("a unit after an exponent") << QStringList{"solve", "brg", "--crystal", "2e7M"} << 2
                                  << int{kEmpty} << QByteArray()
                                  << QByteArray("a unit cannot follow an exponent");
  row("a unit alone is rejected as the box would")
      << QStringList{"solve", "brg", "--crystal", "MHz"} << 2 << int{kEmpty} << QByteArray()
      << QByteArray("tolmira-cli: --crystal: 请键入一个数。\n");

  // GNU conventions.
  row("--opt=value") << QStringList{"solve", "brg", "--crystal=11059200", "--baud=9600"} << 0
                     << int{kContains} << QByteArray("brg=72\n") << QByteArray();
  row("-- ends the options") << QStringList{"solve", "--crystal", "11059200", "--", "brg"} << 0
                             << int{kContains} << QByteArray("brg=72\n") << QByteArray();
  row("a negative number is a value") << QStringList{"solve", "baud", "--brg", "-130"} << 0
                                      << int{kContains} << QByteArray("baud=-9615.38\n")
                                      << QByteArray();
  row("-V") << QStringList{"-V"} << 0 << int{kExact}
            << "tolmira-cli " + QByteArray(TOLMIRA_VERSION) + "\n" << QByteArray();
  row("--version") << QStringList{"--version"} << 0 << int{kExact}
                   << "tolmira-cli " + QByteArray(TOLMIRA_VERSION) + "\n" << QByteArray();
  row("--help shows the exit statuses") << QStringList{"--help"} << 0 << int{kContains}
                                        << QByteArray("Exit status: 0 done, 1 the output")
                                        << QByteArray();
  row("COMMAND --help") << QStringList{"table", "--help"} << 0 << int{kContains}
                        << QByteArray("usage: tolmira-cli table") << QByteArray();
  row("help COMMAND") << QStringList{"help", "code"} << 0 << int{kContains}
                      << QByteArray("--max-error PERCENT") << QByteArray();

  // code.
  row("code --baud solves the count as U0BRG does")
      << QStringList{"code", "--crystal", "20M", "--baud", "9600"} << 0 << int{kContains}
      << kU0brg130 << QByteArray();
  row("code --divider auto: 1 at 9600")
      << QStringList{"code", "--crystal", "20M", "--baud", "9600", "--divider", "auto"} << 0
      << int{kContains} << QByteArray("   clk0_u0c0 = 0; clk1_u0c0 = 0; //") << QByteArray();
  row("code --divider auto: 32 at 300")
      << QStringList{"code", "--crystal", "20M", "--baud", "300", "--divider", "auto"} << 0
      << int{kContains} << QByteArray("   clk0_u0c0 = 0; clk1_u0c0 = 1; //") << QByteArray();
  row("code --divider auto with nothing usable")
      << QStringList{"code", "--crystal", "20M", "--baud", "1M", "--divider", "auto"} << 3
      << int{kEmpty} << QByteArray() << QByteArray("no divider reaches 1000000 bit/s");
  row("code --encoding GBK") << QStringList{"code", "--encoding", "GBK"} << 0 << int{kContains}
                             << QByteArray("//\xBE\xA7\xD5\xF1\xC6\xB5\xC2\xCA\xA3\xBA" "20000000Hz")
                             << QByteArray();
  row("code --encoding UTF-8") << QStringList{"code", "--encoding", "UTF-8"} << 0 << int{kContains}
                               << QByteArray("//晶振频率：20000000Hz    \r\n") << QByteArray();
  row("code -o - is standard output") << QStringList{"code", "-o", "-"} << 0 << int{kContains}
                                      << QByteArray("void initUart(void)\r\n") << QByteArray();

  // --max-error: the bit rate the register value really gives.
  row("max-error met") << QStringList{"code", "--crystal", "11.0592M", "--baud", "115200",
                                      "--max-error", "0.5"}
                       << 0 << int{kContains} << QByteArray("   u0brg = 6-1;") << QByteArray();
  row("max-error missed: nothing written")
      << QStringList{"code", "--crystal", "20M", "--baud", "115200", "--max-error", "1"} << 3
      << int{kEmpty} << QByteArray() << QByteArray("gives 113636.36 bit/s, -1.36 % from 115200");
  row("max-error: a count beyond the register") << QStringList{"code", "--brg", "300", "--max-error", "5"}
                                                << 3 << int{kEmpty} << QByteArray()
                                                << QByteArray("does not fit the register");
  row("max-error on solve, missed") << QStringList{"solve", "brg", "--max-error", "0.1%"} << 3
                                    << int{kEmpty} << QByteArray() << QByteArray("+0.16 %");
  row("max-error on solve, met") << QStringList{"solve", "brg", "--max-error", "0.2"} << 0
                                 << int{kContains} << QByteArray("brg=130.208\n") << QByteArray();
  row("max-error on table names the rate")
      << QStringList{"table", "--baud", "9600", "--baud", "115200", "--max-error", "1"} << 3
      << int{kEmpty} << QByteArray() << QByteArray("check failed for 115200 bit/s");

  // table: every value labelled for what it is.
  row("table: a fraction of a bit rate") << QStringList{"table", "--baud", "0.5"} << 0
                                         << int{kContains} << QByteArray(" 0.5    1      -    -    -  too slow") << QByteArray();
  row("table: zero is not a bit rate") << QStringList{"table", "--baud", "0"} << 0 << int{kContains}
                                       << QByteArray("not a bit rate") << QByteArray();
  row("table: negative is not a bit rate") << QStringList{"table", "--baud", "-9600"} << 0
                                           << int{kContains} << QByteArray("not a bit rate")
                                           << QByteArray();
  row("table: an infinite crystal") << QStringList{"table", "--crystal", "1e400", "--baud", "9600"}
                                    << 0 << int{kContains}
                                    << QByteArray("crystal 1.#INF Hz\n") << QByteArray();
  row("table: not a frequency") << QStringList{"table", "--crystal", "-20M", "--baud", "9600"} << 0
                                << int{kContains} << QByteArray("not a frequency") << QByteArray();
  row("table: a huge crystal in the boxes' format")
      << QStringList{"table", "--crystal", "1e300", "--baud", "9600"} << 0 << int{kContains}
      << QByteArray("crystal 1e+300 Hz\n") << QByteArray();
  row("table: no usable divider said so") << QStringList{"table", "--baud", "1000000"} << 0
                                          << int{kContains} << QByteArray("no usable divider")
                                          << QByteArray();
  row("table: the best usable divider")
      << QStringList{"table", "--baud", "9600"} << 0 << int{kContains}
      << QByteArray("9600    1    130  129  0x81  9615.38  +0.16 %  good *best\n") << QByteArray();
  row("table: half up as the boxes show it") << QStringList{"table", "--baud", "9600", "--divider", "8"}
                                             << 0 << int{kContains} << QByteArray("9765.63")
                                             << QByteArray();
  row("table --crystals: one that gives no error")
      << QStringList{"table", "--crystals", "--baud", "115.2k", "--divider", "1"} << 0
      << int{kContains} << QByteArray("7372800  115200    1      4    3  0x03  115200.00  +0.00 %  good *best")
      << QByteArray();

  // Usage errors: status 2, the reason and the synopsis on standard error, nothing on standard
  // output.
  const QByteArray usage = "usage: tolmira-cli";
  row("no command") << QStringList{} << 2 << int{kEmpty} << QByteArray() << usage;
  row("unknown command") << QStringList{"frobnicate"} << 2 << int{kEmpty} << QByteArray()
                         << QByteArray("unknown command 'frobnicate'");
  row("unknown option") << QStringList{"solve", "brg", "--speed", "9600"} << 2 << int{kEmpty}
                        << QByteArray() << QByteArray("unknown option '--speed' for solve");
  row("option of another command") << QStringList{"table", "--brg", "8"} << 2 << int{kEmpty}
                                   << QByteArray() << QByteArray("unknown option '--brg'");
  row("missing value") << QStringList{"solve", "brg", "--baud"} << 2 << int{kEmpty} << QByteArray()
                       << QByteArray("option '--baud' needs a value");
  row("an option is not a value") << QStringList{"solve", "brg", "--crystal", "--divider", "8"} << 2
                                  << int{kEmpty} << QByteArray()
                                  << QByteArray("needs a value, not the option '--divider'");
  row("a short option is not a value") << QStringList{"table", "--crystal", "-f", "csv"} << 2
                                       << int{kEmpty} << QByteArray()
                                       << QByteArray("not the option '-f'");
  row("missing solve target") << QStringList{"solve"} << 2 << int{kEmpty} << QByteArray()
                              << QByteArray("solve needs crystal, baud or brg");
  row("bad solve target") << QStringList{"solve", "count"} << 2 << int{kEmpty} << QByteArray()
                          << QByteArray("not 'count'");
  row("an argument too many") << QStringList{"code", "uart.c"} << 2 << int{kEmpty} << QByteArray()
                              << QByteArray("unexpected argument 'uart.c'");
  row("bad encoding") << QStringList{"code", "--encoding", "latin1"} << 2 << int{kEmpty}
                      << QByteArray() << QByteArray("--encoding takes utf8 or gbk");
  row("bad table format") << QStringList{"table", "-f", "xml"} << 2 << int{kEmpty} << QByteArray()
                          << QByteArray("--format takes text, csv or json");
  row("no CSV for solve") << QStringList{"solve", "brg", "--format=csv"} << 2 << int{kEmpty}
                          << QByteArray() << QByteArray("--format takes text or json");
  row("arguments after --help") << QStringList{"--help", "solve"} << 2 << int{kEmpty}
                                << QByteArray() << QByteArray("--help takes no other arguments");
  row("a command's --help with more") << QStringList{"solve", "brg", "--help"} << 2 << int{kEmpty}
                                      << QByteArray() << QByteArray("--help takes no other arguments");
  row("arguments after --version") << QStringList{"--version", "x"} << 2 << int{kEmpty}
                                   << QByteArray() << QByteArray("--version takes no other arguments");
  row("--brg and --baud for code") << QStringList{"code", "--brg", "130", "--baud", "9600"} << 2
                                   << int{kEmpty} << QByteArray() << QByteArray("alternatives");
  row("--divider auto needs --baud") << QStringList{"code", "--divider", "auto"} << 2 << int{kEmpty}
                                     << QByteArray() << QByteArray("needs the bit rate");
  row("a table divider the chip lacks") << QStringList{"table", "--divider", "1,16"} << 2
                                        << int{kEmpty} << QByteArray()
                                        << QByteArray("--divider takes a list of 1, 8 and 32");
  row("a negative max-error") << QStringList{"table", "--max-error", "-1"} << 2 << int{kEmpty}
                              << QByteArray() << QByteArray("--max-error takes a percentage");
  row("a flag with a value") << QStringList{"table", "--crystals=yes"} << 2 << int{kEmpty}
                             << QByteArray() << QByteArray("takes no value");
  row("--crystals with --crystal") << QStringList{"table", "--crystals", "--crystal", "20M"} << 2
                                   << int{kEmpty} << QByteArray() << QByteArray("leave out --crystal");

  // A text the box rejects: the window's message with the option's name.
  row("letters in the bit rate") << QStringList{"solve", "brg", "--baud", "abc"} << 2 << int{kEmpty}
                                 << QByteArray() << QByteArray("tolmira-cli: --baud: 请键入一个数。\n");
  row("a fraction in the divider") << QStringList{"code", "--divider", "1.5"} << 2 << int{kEmpty}
                                   << QByteArray()
                                   << QByteArray("tolmira-cli: --divider: 请键入一个整数。\n");
  row("an empty crystal in the table") << QStringList{"table", "--crystal", ""} << 2 << int{kEmpty}
                                       << QByteArray()
                                       << QByteArray("tolmira-cli: --crystal: 请键入一个数。\n");
  row("full-width digits") << QStringList{"solve", "crystal", "--brg", "１３０"} << 2 << int{kEmpty}
                           << QByteArray() << QByteArray("tolmira-cli: --brg: 请键入一个数。\n");
}

void CliRunsTest::runs() {
  QFETCH(QStringList, args);
  QFETCH(int, status);
  QFETCH(int, match);
  QFETCH(QByteArray, out);
  QFETCH(QByteArray, err);
  const CliRun run = RunCli(args);
  QCOMPARE(run.status, status);
  switch (match) {
    case kExact: QCOMPARE(run.out, out); break;
    case kContains: QVERIFY2(run.out.contains(out), run.out.constData()); break;
    case kEmpty: QVERIFY2(run.out.isEmpty(), run.out.constData()); break;
  }
  if (err.isEmpty()) {
    QVERIFY2(run.err.isEmpty(), run.err.constData());
  } else {
    QVERIFY2(run.err.contains(err), run.err.constData());
  }
}

QTEST_GUILESS_MAIN(CliRunsTest)
#include "cli_runs_test.moc"
