// The board's record: its texts read back exactly as they were typed, members left out take a
// new board's texts, and a document that is no record is refused with where and what was
// expected, leaving nothing read.
#include "core/board_file.h"

#include <gtest/gtest.h>

#include <string>

namespace tolmira {
namespace {

// Writes a record, reads it back and compares whole structs, then reads a minimal document to see
// which texts fill the gaps.
TEST(BoardFile, KeepsEveryTextAsTyped) {
  BoardTexts board;
  board.crystal = "18.432M";
  board.divider = "8";
  // A rate stays text: 1.2k would come back as 1200 if it were parsed and printed again, just as
  // 8e1 could turn to 8E1 and 1.50 to 1.5.
  board.rates = {"115200", "9600", "1.2k"};
  board.frame = "8e1";
  board.crystalPpm = "1.50";
  board.peerChip = "cp2102";
  board.peerError = "0";
  board.peerPpm = "20";
  board.peerSampling = "8x3";
  board.minMargin = "0.5";
  board.selfCheck = "2";
  const std::string written = WriteBoard(board);
  // Pins the layout as well as the content: the version comes first, members are indented by two
  // spaces, and the text ends in a newline.
  EXPECT_TRUE(written.starts_with("{\n  \"formatVersion\": 1,\n  \"crystal\": \"18.432M\",\n")) << written;
  EXPECT_TRUE(written.ends_with("}\n"));
  const BoardReading read = ReadBoard(written);
  // Has to stop the test on failure, since the next line dereferences the optional.
  ASSERT_TRUE(read.board.has_value()) << read.problem.where << ": " << read.problem.expected;
  EXPECT_EQ(*read.board, board);

  // Only the version and the rates are needed; the rest is a new board's.
  const BoardReading least = ReadBoard(R"({"formatVersion": 1, "rates": ["9600"]})");
  ASSERT_TRUE(least.board.has_value());
  // A default-constructed board supplies the expected texts, so this check follows the defaults if
  // they change; only the rates are set to match the document.
  BoardTexts fresh;
  fresh.rates = {"9600"};
  EXPECT_EQ(*least.board, fresh);
}

TEST(BoardFile, RefusesWhatIsNoRecord) {
  // One rate above the limit of 8, each of them a proper text, so that only the length of the list
  // can be refused.
  const std::string nineRates = R"({"formatVersion": 1, "rates": ["1", "2", "3", "4", "5", "6", "7", "8", "9"]})";
  const struct {
    std::string document;
    // The member at fault, with list entries counted from 0: the bare number 115200 is the second
    // rate, hence rates[1]. Faults of the document as a whole name the file instead.
    const char* where;
    const char* expected;
  } cases[] = {
      {"", "the file", "a JSON document"},
      {"{\"formatVersion\": 1, \"rates\": [\"9600\"]", "the file", "a JSON document"},
      {"[1, 2]", "the file", "a JSON object"},
      {R"({"rates": ["9600"]})", "formatVersion", "a whole number"},
      {R"({"formatVersion": "1", "rates": ["9600"]})", "formatVersion", "a whole number"},
      {R"({"formatVersion": 0, "rates": ["9600"]})", "formatVersion", "a whole number from 1"},
      {R"({"formatVersion": 2, "rates": ["9600"]})", "formatVersion", "at most 1, not 2: the record is from a newer Tolmira"},
      {R"({"formatVersion": 1})", "rates", "a list of 1 to 8 bit rates"},
      {R"({"formatVersion": 1, "rates": []})", "rates", "a list of 1 to 8 bit rates"},
      {R"({"formatVersion": 1, "rates": "9600"})", "rates", "a list of 1 to 8 bit rates"},
      {nineRates, "rates", "at most 8 bit rates, not 9"},
      {R"({"formatVersion": 1, "rates": ["9600", 115200]})", "rates[1]", "a text, in double quotes"},
      {R"({"formatVersion": 1, "rates": ["9600"], "crystal": 20000000})", "crystal", "a text, in double quotes"},
      {R"({"formatVersion": 1, "rates": ["9600"], "xtal": "20M"})", "xtal", "no such member: a board's record has none"},
      {"{\"formatVersion\": 1, \"rates\": [\"9600\"], \"frame\": \"" + std::string(70000, 'x') + "\"}", "the file",
       "a board's record of at most 65536 bytes"},
  };
  for (const auto& c : cases) {
    const BoardReading read = ReadBoard(c.document);
    // The cut keeps the document of over 70000 characters out of a failure message; it also works
    // on the empty one, as position 0 is valid there.
    EXPECT_FALSE(read.board.has_value()) << c.document.substr(0, 80);
    EXPECT_EQ(read.problem.where, c.where) << c.document.substr(0, 80);
    EXPECT_EQ(read.problem.expected, c.expected) << c.document.substr(0, 80);
  }
}

}  // namespace
}  // namespace tolmira
