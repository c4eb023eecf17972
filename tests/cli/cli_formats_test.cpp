// tolmira-cli's structured output read back as a program would: JSON with a strict reader of the
// tests' own, CSV with a reader of RFC 4180 written here.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/json_reader.h"
#include "tests/support/process.h"

namespace tolmira {
namespace {

using support::JsonReader;
using support::JsonValue;
using support::ProcessRun;
using support::RunCli;
using Record = std::vector<std::string>;

// RFC 4180: records end with CRLF, fields are split at commas, a quoted field may hold commas,
// quotes (doubled) and line breaks. Returns no records at all for text that breaks the rules.
std::vector<Record> ReadCsv(const std::string& text) {
  // One flag holds the state: inside quotes everything is text up to the closing quote, outside
  // them commas and CRLF divide. A field goes into the record at a comma or CRLF, the record into
  // the result at CRLF, and each is cleared at once, which the check after the loop relies on.
  std::vector<Record> records;
  Record record;
  std::string field;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      // Tested before the closing quote, since both start with the same character: "a""b" has to
      // read as a"b. Stepping past the second quote keeps it from closing the field.
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"' && field.empty()) {
      // A quote opens a field only as its first character; in ab"c the field already holds text,
      // so the quote falls through to the refusal below.
      quoted = true;
    } else if (c == ',') {
      record.push_back(field);
      field.clear();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      // The last field has no comma after it, so the line end stores it. An empty line thus
      // becomes a record of one empty field.
      record.push_back(field);
      records.push_back(record);
      record.clear();
      field.clear();
      ++i;
    } else if (c == '\r' || c == '\n' || c == '"') {
      // Drops the records already read as well, so a caller's size check fails instead of passing
      // on the part before the error.
      return {};  // a bare line break or quote
    } else {
      field += c;
    }
  }
  // A CRLF leaves all three clear. Text ending in "a,b" still holds b and a record with a in it,
  // and "a," still holds the record.
  if (quoted || !field.empty() || !record.empty()) return {};  // the last record unended
  return records;
}

// Uses EXPECT because a fatal ASSERT can only stand in a function returning void. Text that does
// not parse is recorded as a failure, and the caller goes on with a default value.
JsonValue ParseJson(const std::string& text) {
  std::optional<JsonValue> value = JsonReader::Read(text);
  EXPECT_TRUE(value.has_value()) << "not JSON: " << text;
  // The test for an empty optional comes first, so that it is neither dereferenced nor reported a
  // second time.
  EXPECT_TRUE(!value || value->kind == JsonValue::kObject) << text;
  return value.value_or(JsonValue{});
}

// The keys each table row must have, whether or not its rate is reached. Checked together with the
// row's size, the list is exact: a new key in the output fails the test until it is added here.
const std::vector<std::string> kRowKeys = {"crystalHz", "baud",         "divider",    "reach",
                                           "count",     "register",     "registerHex", "actualBaud",
                                           "errorPercent", "rating",    "best",        "marginPercent",
                                           "linkWorks", "farEndRateHz", "farEndNominal"};

// Compares whole records, so a blank field, the order of the columns and the number of decimals
// all count.
bool Contains(const std::vector<Record>& records, const Record& wanted) {
  return std::find(records.begin(), records.end(), wanted) != records.end();
}

TEST(CliFormats, TableAsCsv) {
  const ProcessRun run = RunCli({"table", "--crystal", "20000000", "--format", "csv"});
  ASSERT_EQ(run.status, 0);
  const std::vector<Record> records = ReadCsv(run.out);
  // The header and 17 default rates at three dividers, 52 records. It is fatal because records[0]
  // is read next, and refused CSV comes back with no records.
  ASSERT_EQ(records.size(), 1U + 17 * 3);
  // The link's columns come last, so that a reader of the first eleven reads them as before.
  EXPECT_EQ(records[0], (Record{"crystal_hz", "baud", "divider", "reach", "count", "register",
                                "register_hex", "actual_baud", "error_percent", "rating", "best",
                                "frame", "crystal_ppm", "peer_error_percent", "margin_percent",
                                "link_works"}));
  for (const Record& record : records) {
    EXPECT_EQ(record.size(), 16U);
  }
  // 20000000 / (16 x 130) = 9615.3846 bit/s, 0.1603 % fast; the register holds the count less one,
  // 129 or 0x81. The margin is 104.5752 - 100.1603 = 4.4149.
  EXPECT_TRUE(Contains(records, {"20000000", "9600", "1", "reachable", "130", "129", "0x81",
                                 "9615.3846", "0.1603", "good", "yes", "8N1", "0", "0", "4.4149", "yes"}));
  // 20000000 / (16 x 8 x 1000000) = 0.16 rounds to no count at all, so the count and what follows
  // from it stay blank, the margin included, while the columns keep their places.
  EXPECT_TRUE(Contains(records, {"20000000", "1000000", "8", "too fast", "", "", "", "", "", "bad",
                                 "no", "8N1", "0", "0", "", "no"}));
  // 1000000 bit/s reaches only divider 1, at +25 %: the best there is, rated bad.
  EXPECT_TRUE(Contains(records, {"20000000", "1000000", "1", "reachable", "1", "0", "0x00",
                                 "1250000.0000", "25.0000", "bad", "yes", "8N1", "0", "0", "-20.4248",
                                 "no"}));
  const std::vector<Record> budgeted = ReadCsv(
      RunCli({"table", "--baud", "115200", "--frame", "9E1", "--crystal-ppm", "50", "--peer-error", "3", "-f", "csv"})
          .out);
  ASSERT_EQ(budgeted.size(), 4U);
  // From the rating on, for divider 1. 9E1 makes twelve bits, so the fast limit is 192 / 185 =
  // 103.78 %; the other end, 3 % fast against our 0.98643 less 50 ppm, reads as 104.42 %, which
  // leaves -0.64 %.
  EXPECT_EQ(Record(budgeted[1].begin() + 9, budgeted[1].end()),
            (Record{"bad", "yes", "9E1", "50", "3", "-0.6387", "no"}));
}

// At 10M even divider 1 gives 20000000 / (16 x 10000000) = 0.125, so all three rows are unreached
// and show how missing values are written.
TEST(CliFormats, TableAsJsonKeepsEveryKey) {
  const ProcessRun run =
      RunCli({"table", "--format", "json", "--baud", "10M"});
  ASSERT_EQ(run.status, 0);
  const JsonValue doc = ParseJson(run.out);
  EXPECT_EQ(doc["version"].string, TOLMIRA_VERSION);
  EXPECT_EQ(doc["formatVersion"].number, 3.0);
  EXPECT_EQ(doc["frame"].string, "8N1");
  EXPECT_EQ(doc["crystalPpm"].number, 0.0);
  EXPECT_EQ(doc["peerErrorPercent"].number, 0.0);
  EXPECT_EQ(doc["crystalHz"].number, 20000000.0);
  const std::vector<JsonValue>& rows = doc["rows"].array;
  ASSERT_EQ(rows.size(), 3U);
  for (const JsonValue& row : rows) {
    // Equal size and every key present mean that the row has these keys and no others.
    EXPECT_EQ(row.object.size(), kRowKeys.size());
    for (const std::string& key : kRowKeys) {
      EXPECT_TRUE(row.Has(key)) << key;
    }
    EXPECT_EQ(row["reach"].string, "too fast");
    EXPECT_EQ(row["count"].kind, JsonValue::kNull);
    EXPECT_EQ(row["errorPercent"].kind, JsonValue::kNull);
    EXPECT_EQ(row["marginPercent"].kind, JsonValue::kNull);
    EXPECT_FALSE(row["linkWorks"].boolean);
  }

  // Here one table holds both kinds of row: divider 1 rounds 10.85 to count 11, register 10, while
  // divider 32 comes to 0.34 and has no count.
  const JsonValue reached = ParseJson(RunCli({"table", "-f", "json", "--baud", "115200"}).out);
  const std::vector<JsonValue>& reachedRows = reached["rows"].array;
  ASSERT_EQ(reachedRows.size(), 3U);
  EXPECT_EQ(reachedRows[0]["registerHex"].string, "0x0A");
  EXPECT_EQ(reachedRows[0]["count"].number, 11.0);
  // The kind is checked before the value, so that a "yes" in the manner of the CSV would not pass
  // for a JSON boolean.
  EXPECT_EQ(reachedRows[0]["best"].kind, JsonValue::kBool);
  EXPECT_TRUE(reachedRows[0]["best"].boolean);
  EXPECT_TRUE(reachedRows[0]["linkWorks"].boolean);
  // -1.36 %: the other end reads 1 / 0.98643 = 101.38 % of its rate, 3.20 % short of 104.58 %.
  EXPECT_NEAR(reachedRows[0]["marginPercent"].number, 3.20, 0.005);
  EXPECT_EQ(reachedRows[2]["reach"].string, "too fast");
  // Has tells a key that is present with null from one left out; the kind alone would not show
  // which was meant.
  EXPECT_TRUE(reachedRows[2].Has("register"));
  EXPECT_EQ(reachedRows[2]["register"].kind, JsonValue::kNull);
}

// Every setting that reaches its bit rate gets a margin under the budget, and only those.
TEST(CliFormats, ABudgetGivesEveryReachedRowItsMargin) {
  const JsonValue doc = ParseJson(RunCli({"table", "--crystal", "20M", "--frame", "8N1", "--crystal-ppm", "100",
                                          "--peer-error", "1", "-f", "json"})
                                      .out);
  EXPECT_EQ(doc["crystalPpm"].number, 100.0);
  EXPECT_EQ(doc["peerErrorPercent"].number, 1.0);
  ASSERT_EQ(doc["rows"].array.size(), 17U * 3);
  for (const JsonValue& row : doc["rows"].array) {
    const bool reached = row["reach"].string == "reachable";
    EXPECT_EQ(row["marginPercent"].kind, reached ? JsonValue::kNumber : JsonValue::kNull) << row["baud"].number;
    // A margin of exactly 0 still works. The test of reached comes first because an unreached row
    // has null there and no number to compare.
    EXPECT_EQ(row["linkWorks"].boolean, reached && row["marginPercent"].number >= 0) << row["baud"].number;
  }
}

TEST(CliFormats, CrystalsAsJson) {
  const ProcessRun run = RunCli({"table", "--crystals", "--baud", "9600", "--format=json"});
  ASSERT_EQ(run.status, 0);
  const JsonValue doc = ParseJson(run.out);
  EXPECT_EQ(doc["version"].string, TOLMIRA_VERSION);
  const std::vector<JsonValue>& rows = doc["rows"].array;
  // Thirteen crystals at one rate and three dividers. Rows are grouped by crystal, so 5 * 3 is the
  // first row of the sixth.
  ASSERT_EQ(rows.size(), 13U * 3);
  EXPECT_EQ(rows[0]["crystalHz"].number, 4000000.0);
  EXPECT_EQ(rows[5 * 3]["crystalHz"].number, 11059200.0);
  EXPECT_EQ(rows[5 * 3]["errorPercent"].number, 0.0);  // 11.0592 MHz / 72
}

TEST(CliFormats, SolveAsJson) {
  const ProcessRun run = RunCli({"solve", "brg", "--format", "json"});
  ASSERT_EQ(run.status, 0);
  const JsonValue doc = ParseJson(run.out);
  EXPECT_EQ(doc["version"].string, TOLMIRA_VERSION);
  EXPECT_EQ(doc["solved"].string, "brg");
  EXPECT_EQ(doc["brg"].string, "130.208");
  EXPECT_EQ(doc["baud"].string, "9600");
  EXPECT_EQ(doc["clockDivider"].number, 1.0);
  // A single converts to double without change, so plain equality holds. The box's text above is
  // the same value cut to six digits.
  EXPECT_EQ(doc["brgCount"].number, 130.2082977294921875);  // the single held, exactly
  EXPECT_EQ(doc["crystalHz"].number, 20000000.0);
  EXPECT_EQ(doc["formatVersion"].number, 3.0);
  EXPECT_EQ(doc["frame"].string, "8N1");
  EXPECT_TRUE(doc["linkWorks"].boolean);
  // The margin follows from the whole count 130 and not from 130.208, which would give 9600
  // exactly and a margin of 4.58.
  EXPECT_GT(doc["marginPercent"].number, 4.41);  // 9615.38 for 9600 leaves 4.41 % to 104.58 %
  EXPECT_LT(doc["marginPercent"].number, 4.42);
}

// The other tests lean on this reader: if it let a trailing comma, a leading zero or a repeated
// key through, malformed output from the program would go unnoticed.
TEST(CliFormats, TheJsonReaderIsStrict) {
  const char* const refused[] = {"", "{", "{\"a\":1,}", "[1 2]", "{\"a\":1} x", "01", "1.",
                                 "\"\\x\"", "{\"a\":1,\"a\":2}", "nul", "\"\x01\""};
  for (const char* text : refused) {
    EXPECT_FALSE(JsonReader::Read(text).has_value()) << text;
  }
  // The surrogate pair has to join into one character: 0x10000 + (0x3C << 10) + 0x340 = 0x1F340,
  // four bytes in UTF-8. Blanks around the object are allowed.
  const std::optional<JsonValue> read = JsonReader::Read(R"( {"s": "\u4e2d\ud83c\udf40", "n": -1.5e2} )");
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ((*read)["s"].string, "\xE4\xB8\xAD\xF0\x9F\x8D\x80");  // 中 and U+1F340
  EXPECT_EQ((*read)["n"].number, -150.0);
}

}  // namespace
}  // namespace tolmira
