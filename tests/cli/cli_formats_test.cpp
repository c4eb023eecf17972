// tolmira-cli's structured output read back as a program would: JSON with Qt's parser, CSV with
// a reader of RFC 4180 written here.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include "tests/support/qt/cli_process.h"

using tolmira::support::CliRun;
using tolmira::support::RunCli;

namespace {

// RFC 4180: records end with CRLF, fields are split at commas, a quoted field may hold commas,
// quotes (doubled) and line breaks. Returns no records at all for text that breaks the rules.
QList<QStringList> ReadCsv(const QString& text) {
  QList<QStringList> records;
  QStringList record;
  QString field;
  bool quoted = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (quoted) {
      if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
        field += u'"';
        ++i;
      } else if (c == u'"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == u'"' && field.isEmpty()) {
      quoted = true;
    } else if (c == u',') {
      record << field;
      field.clear();
    } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
      record << field;
      records << record;
      record.clear();
      field.clear();
      ++i;
    } else if (c == u'\r' || c == u'\n' || c == u'"') {
      return {};  // a bare line break or quote
    } else {
      field += c;
    }
  }
  if (quoted || !field.isEmpty() || !record.isEmpty()) return {};  // the last record unended
  return records;
}

QJsonObject ParseJson(const QByteArray& bytes) {
  QJsonParseError error{};
  const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError) qWarning() << error.errorString() << bytes;
  return doc.object();
}

const QStringList kRowKeys = {"crystalHz", "baud",     "divider",      "reach",
                              "count",     "register", "registerHex",  "actualBaud",
                              "errorPercent", "rating", "best"};

}  // namespace

class CliFormatsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void tableAsCsv();
  void tableAsJsonKeepsEveryKey();
  void crystalsAsJson();
  void solveAsJson();
};

void CliFormatsTest::tableAsCsv() {
  const CliRun run = RunCli({"table", "--crystal", "20000000", "--format", "csv"});
  QCOMPARE(run.status, 0);
  const QList<QStringList> records = ReadCsv(QString::fromUtf8(run.out));
  QCOMPARE(records.size(), 1 + 17 * 3);
  QCOMPARE(records[0], (QStringList{"crystal_hz", "baud", "divider", "reach", "count", "register",
                                    "register_hex", "actual_baud", "error_percent", "rating",
                                    "best"}));
  for (const QStringList& record : records) QCOMPARE(record.size(), 11);
  QVERIFY(records.contains(QStringList{"20000000", "9600", "1", "reachable", "130", "129", "0x81",
                                       "9615.3846", "0.1603", "good", "yes"}));
  QVERIFY(records.contains(QStringList{"20000000", "1000000", "8", "too fast", "", "", "", "", "",
                                       "bad", "no"}));
  // 1000000 bit/s reaches only divider 1, at +25 %: no row of that rate is marked best.
  QVERIFY(records.contains(QStringList{"20000000", "1000000", "1", "reachable", "1", "0", "0x00",
                                       "1250000.0000", "25.0000", "bad", "no"}));
}

void CliFormatsTest::tableAsJsonKeepsEveryKey() {
  const CliRun run = RunCli({"table", "--format", "json", "--baud", "115200", "--crystal", "1e400"});
  QCOMPARE(run.status, 0);
  const QJsonObject doc = ParseJson(run.out);
  QCOMPARE(doc.value("version").toString(), QStringLiteral(TOLMIRA_VERSION));
  QVERIFY(doc.value("crystalHz").isNull());  // an infinity has no JSON number
  const QJsonArray rows = doc.value("rows").toArray();
  QCOMPARE(rows.size(), 3);
  for (const QJsonValue& row : rows) {
    QCOMPARE(row.toObject().keys().size(), kRowKeys.size());
    for (const QString& key : kRowKeys) QVERIFY2(row.toObject().contains(key), qPrintable(key));
    QCOMPARE(row.toObject().value("reach").toString(), QStringLiteral("not a frequency"));
    QVERIFY(row.toObject().value("count").isNull());
    QVERIFY(row.toObject().value("errorPercent").isNull());
  }

  const QJsonArray reached =
      ParseJson(RunCli({"table", "-f", "json", "--baud", "115200"}).out).value("rows").toArray();
  QCOMPARE(reached[0].toObject().value("registerHex").toString(), QStringLiteral("0x0A"));
  QCOMPARE(reached[0].toObject().value("count").toInt(), 11);
  QCOMPARE(reached[0].toObject().value("best").toBool(), true);
  QCOMPARE(reached[2].toObject().value("reach").toString(), QStringLiteral("too fast"));
  QVERIFY(reached[2].toObject().value("register").isNull());
}

void CliFormatsTest::crystalsAsJson() {
  const CliRun run = RunCli({"table", "--crystals", "--baud", "9600", "--format=json"});
  QCOMPARE(run.status, 0);
  const QJsonObject doc = ParseJson(run.out);
  QCOMPARE(doc.value("version").toString(), QStringLiteral(TOLMIRA_VERSION));
  const QJsonArray rows = doc.value("rows").toArray();
  QCOMPARE(rows.size(), 13 * 3);
  QCOMPARE(rows[0].toObject().value("crystalHz").toDouble(), 4000000.0);
  QCOMPARE(rows[5 * 3].toObject().value("crystalHz").toDouble(), 11059200.0);
  QCOMPARE(rows[5 * 3].toObject().value("errorPercent").toDouble(), 0.0);  // 11.0592 MHz / 72
}

void CliFormatsTest::solveAsJson() {
  const CliRun run = RunCli({"solve", "brg", "--format", "json"});
  QCOMPARE(run.status, 0);
  const QJsonObject doc = ParseJson(run.out);
  QCOMPARE(doc.value("version").toString(), QStringLiteral(TOLMIRA_VERSION));
  QCOMPARE(doc.value("solved").toString(), QStringLiteral("brg"));
  QCOMPARE(doc.value("brg").toString(), QStringLiteral("130.208"));
  QCOMPARE(doc.value("baud").toString(), QStringLiteral("9600"));
  QCOMPARE(doc.value("clockDivider").toInt(), 1);
  QCOMPARE(doc.value("brgCount").toDouble(), 130.2082977294921875);  // the single held, exactly
  QCOMPARE(doc.value("crystalHz").toDouble(), 20000000.0);
}

QTEST_GUILESS_MAIN(CliFormatsTest)
#include "cli_formats_test.moc"
