/*
 * Drives ReadFields and WriteFields against a recording host, whose boxes hold the texts and whose
 * call log keeps the order of reads, writes, messages and focus moves. The read tests check that
 * numbers reach the settings box by box, that a rejected text stops the pass with a message and
 * then the focus, and that the code text changes only when the whole read succeeds. The write
 * tests check which boxes are rewritten and which are left alone. Tests that run several passes
 * clear the log in between, so that assertions see just the latest one.
 */
#include "core/field_exchange.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "tests/support/recording_host.h"

namespace tolmira {
namespace {

using support::RecordingHost;
using Call = RecordingHost::Call;
namespace fx = FieldExchange;
namespace r = res;

class ReadFieldsTest : public ::testing::Test {
 protected:
  RecordingHost host;
  // Four different values, none of them a default, so a field left untouched can be told from one
  // that was read.
  UartSettings settings{1, 2, 3, 4};
  std::string codeText = "earlier code";

  bool Read() { return fx::ReadFields(host, settings, codeText); }
};

TEST_F(ReadFieldsTest, AcceptsAllFiveInTheirOrder) {
  // 16777217 is 2^24 + 1, which a float cannot hold; the tie rounds to the even neighbour,
  // 16777216.
  host.SetNumbers(" 12 ", "8", "0.1", "16777217");
  host.boxes[r::IDC_CODE] = std::string(300, 'x');
  ASSERT_TRUE(Read());
  EXPECT_EQ(settings.crystalHz, 12.0);
  EXPECT_EQ(settings.clockDivider, 8);
  EXPECT_EQ(settings.brgCount, 0.1F);  // rounded to single on reading
  EXPECT_EQ(settings.baudRate, 16777216.0F);
  EXPECT_EQ(codeText, std::string(300, 'x'));

  const std::vector<int> order = {r::IDC_CRYSTAL, r::IDC_CLKDIV, r::IDC_BRG, r::IDC_BAUD,
                                  r::IDC_CODE};
  ASSERT_EQ(host.calls.size(), order.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    EXPECT_EQ(host.calls[i].kind, Call::kGet);
    EXPECT_EQ(host.calls[i].box, order[i]);
    // The four number boxes are read with a limit of 31 bytes, the code box with none, which is
    // why its 300 characters arrive whole.
    EXPECT_EQ(host.calls[i].limit, i < 4 ? 31U : FieldHost::kNoLimit);
  }
  EXPECT_EQ(host.boxes[r::IDC_CRYSTAL], " 12 ");  // reading never changes a box
}

struct StopCase {
  const char* name;
  const char* crystal;
  const char* divider;
  const char* count;
  const char* baud;
  int rejectedBox;
  int stringId;
  const char* message;
  UartSettings after;  // from {1, 2, 3, 4}
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class ReadFieldsStops : public ReadFieldsTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(ReadFieldsStops, AtTheFirstRejectedTextWithMessageThenFocus) {
  const StopCase& c = GetParam();
  host.SetNumbers(c.crystal, c.divider, c.count, c.baud);
  host.boxes[r::IDC_CODE] = "typed by the user";
  EXPECT_FALSE(Read());

  // Fields ahead of the rejected box keep their new values and the rest keep the old: a bad count
  // leaves {7, 8, 3, 4}.
  EXPECT_EQ(settings.crystalHz, c.after.crystalHz);
  EXPECT_EQ(settings.clockDivider, c.after.clockDivider);
  EXPECT_EQ(settings.brgCount, c.after.brgCount);
  EXPECT_EQ(settings.baudRate, c.after.baudRate);
  EXPECT_EQ(codeText, "earlier code");

  // The shortest log is a rejected first box: one read, the message, the selection. The checks
  // therefore count from the end, whichever box stopped the pass.
  ASSERT_GE(host.calls.size(), 3U);
  const Call& message = host.calls[host.calls.size() - 2];
  const Call& select = host.calls.back();
  ASSERT_EQ(message.kind, Call::kMessage);
  EXPECT_EQ(message.box, c.stringId);
  EXPECT_EQ(message.text, c.message);
  ASSERT_EQ(select.kind, Call::kSelect);
  EXPECT_EQ(select.box, c.rejectedBox);
  const Call& lastRead = host.calls[host.calls.size() - 3];
  EXPECT_EQ(lastRead.box, c.rejectedBox);  // nothing after the rejected box is looked at
  EXPECT_TRUE(host.Written().empty());
}

const StopCase kStopCases[] = {
    {"EmptyCrystal", "", "8", "5", "6", r::IDC_CRYSTAL, 61713, "请键入一个数。", {1, 2, 3, 4}},
    {"EmptyDivider", "7", "", "5", "6", r::IDC_CLKDIV, 61712, "请键入一个整数。", {7, 2, 3, 4}},
    {"FractionalDivider", "7", "1.5", "5", "6", r::IDC_CLKDIV, 61712, "请键入一个整数。",
     {7, 2, 3, 4}},
    {"LettersInCount", "7", "8", "abc", "6", r::IDC_BRG, 61713, "请键入一个数。", {7, 8, 3, 4}},
    {"LettersInBaud", "7", "8", "5", "9600bps", r::IDC_BAUD, 61713, "请键入一个数。",
     {7, 8, 5, 4}},
    {"InfinityReadBack", "1.#INF", "8", "5", "6", r::IDC_CRYSTAL, 61713, "请键入一个数。",
     {1, 2, 3, 4}},
};

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ReadFieldsStops, ::testing::ValuesIn(kStopCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ReadFieldsTest, ReadsOnlyTheFirst31Bytes) {
  // The x stands at byte 32 and is never seen.
  host.SetNumbers("12345678901234567890123456789012345", "12345678901234567890123456789012345",
                  "9600" + std::string(27, ' ') + "x", "1");
  ASSERT_TRUE(Read());
  // 35 digits are typed but 31 are read, giving about 1.23e30 rather than 1.23e34. The divider,
  // cut the same way, is still too big for an int and stops at its maximum.
  EXPECT_EQ(settings.crystalHz, 1234567890123456789012345678901.0);
  EXPECT_EQ(FormatReal(settings.crystalHz, 15), "1.23456789012346e+030");
  EXPECT_EQ(settings.clockDivider, 2147483647);
  EXPECT_EQ(settings.brgCount, 9600.0F);
}

TEST_F(ReadFieldsTest, SingleFieldsRoundAndOverflowToSingle) {
  host.SetNumbers("1e400", "-2147483649", "3.5e38", "1e-40");
  ASSERT_TRUE(Read());
  // Overflow is accepted on reading: 1e400 passes the largest double and 3.5e38 the largest float
  // (about 3.4e38), and both become infinity. The divider, one below the smallest int, is held at
  // that smallest value.
  EXPECT_EQ(settings.crystalHz, std::numeric_limits<double>::infinity());
  EXPECT_EQ(settings.clockDivider, -2147483647 - 1);
  EXPECT_EQ(settings.brgCount, std::numeric_limits<float>::infinity());
  // 0x116C2 is 71362 steps of 2^-149, about 9.99995e-41, the text written back below. Comparing
  // bits shows the value was not flushed to zero.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(settings.baudRate), 0x000116C2U);  // nearest subnormal

  fx::WriteFields(host, settings, codeText);
  EXPECT_EQ(host.boxes[r::IDC_CRYSTAL], "1.#INF");
  EXPECT_EQ(host.boxes[r::IDC_CLKDIV], "-2147483648");
  EXPECT_EQ(host.boxes[r::IDC_BRG], "1.#INF");
  EXPECT_EQ(host.boxes[r::IDC_BAUD], "9.99995e-041");
  host.calls.clear();
  EXPECT_FALSE(Read());  // the infinity's text is not read back
  EXPECT_EQ(host.Messages().at(0).box, 61713);
}

// Both ways a host runs out of memory for the code: the allocation fails while the text is taken,
// or the host (one built without exceptions) says beforehand that it cannot hold it.
TEST_F(ReadFieldsTest, RunningOutOfMemoryForTheCodeKeepsTheNumbers) {
  for (const bool refusedBeforehand : {false, true}) {
    SCOPED_TRACE(refusedBeforehand ? "refused beforehand" : "allocation failed");
    host.calls.clear();
    // Reset for each way of failing, so the second pass does not lean on what the first left
    // behind.
    codeText = "earlier code";
    host.SetNumbers("7", "8", "5", "6");
    host.failCodeAllocation = !refusedBeforehand;
    host.refuseCode = refusedBeforehand;
    EXPECT_FALSE(Read());
    // The numbers are stored before the code is asked for, so they survive its failure.
    EXPECT_EQ(settings.baudRate, 6.0F);
    EXPECT_EQ(codeText, "earlier code");
    ASSERT_EQ(host.Messages().size(), 1U);
    EXPECT_EQ(host.Messages()[0].box, 61475);
    EXPECT_EQ(host.Messages()[0].text, "内存不足。");
    // No box is at fault here, so the message is not followed by a focus move.
    EXPECT_NE(host.calls.back().kind, Call::kSelect);
  }
}

class WriteFieldsTest : public ::testing::Test {
 protected:
  RecordingHost host;
  std::string codeText;
};

TEST_F(WriteFieldsTest, OpeningWritesZerosThenTheDefaults) {
  UartSettings settings;
  fx::WriteFields(host, settings, codeText);
  // The number boxes start empty and differ from "0", so they are written; the code box already
  // equals the empty code text.
  EXPECT_EQ(host.Written(), (std::vector<int>{r::IDC_CRYSTAL, r::IDC_CLKDIV, r::IDC_BRG,
                                              r::IDC_BAUD}));  // the empty code box stays
  for (int box : {r::IDC_CRYSTAL, r::IDC_CLKDIV, r::IDC_BRG, r::IDC_BAUD}) {
    EXPECT_EQ(host.boxes[box], "0");
  }
  SetDefaults(settings);
  host.calls.clear();
  fx::WriteFields(host, settings, codeText);
  EXPECT_EQ(host.boxes[r::IDC_CRYSTAL], "20000000");
  EXPECT_EQ(host.boxes[r::IDC_CLKDIV], "1");
  EXPECT_EQ(host.boxes[r::IDC_BRG], "1");
  EXPECT_EQ(host.boxes[r::IDC_BAUD], "9600");
  EXPECT_EQ(host.Written(), (std::vector<int>{r::IDC_CRYSTAL, r::IDC_CLKDIV, r::IDC_BRG,
                                              r::IDC_BAUD}));
  for (const Call& call : host.calls) {
    if (call.kind == Call::kGet) {
      // Each box is read back, up to 255 bytes, to decide whether it needs writing.
      EXPECT_EQ(call.limit, 255U);
    }
  }
}

TEST_F(WriteFieldsTest, LeavesAnIdenticalBoxAloneButAlwaysWritesLongTexts) {
  UartSettings settings;
  SetDefaults(settings);
  host.SetNumbers("20000000", "1", "1", "9600");
  // The lengths straddle the 255-byte read-back: at 255 the whole text can be compared and is
  // found equal, while from 256 on the read cannot return all of it, so the box is written even
  // though it holds the same text.
  for (std::size_t length : {255U, 256U, 434U}) {
    codeText = std::string(length, 'c');
    host.boxes[r::IDC_CODE] = codeText;
    host.calls.clear();
    fx::WriteFields(host, settings, codeText);
    if (length <= 255) {
      EXPECT_TRUE(host.Written().empty()) << length;
    } else {
      EXPECT_EQ(host.Written(), std::vector<int>{r::IDC_CODE}) << length;
    }
  }
}

TEST_F(WriteFieldsTest, BlanksTypedAroundANumberAreReplaced) {
  UartSettings settings;
  host.SetNumbers(" 12 ", "8", "5", "6");
  ASSERT_TRUE(fx::ReadFields(host, settings, codeText));
  host.calls.clear();
  // The crystal was stored as 12 and formats as "12", which differs from the typed " 12 "; the
  // other three boxes already hold their formatted text and stay untouched.
  fx::WriteFields(host, settings, codeText);
  EXPECT_EQ(host.boxes[r::IDC_CRYSTAL], "12");
  EXPECT_EQ(host.Written(), std::vector<int>{r::IDC_CRYSTAL});
}

}  // namespace
}  // namespace tolmira
