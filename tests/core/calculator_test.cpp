#include "core/calculator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "core/self_check_code.h"
#include "res/resource.h"
#include "tests/support/recording_host.h"

namespace tolmira {
namespace {

using support::RecordingHost;
using Call = RecordingHost::Call;
namespace r = res;

struct Shown {
  const char* crystal;
  const char* divider;
  const char* count;
  const char* baud;
};

struct SolveCommandCase {
  const char* name;
  int button;
  int rejectedBox;  // 0: every text is accepted
  Shown after;      // the four number boxes once the command has run
};

void PrintTo(const SolveCommandCase& c, std::ostream* os) { *os << c.name; }

// The boxes hold 20000000, 1, 130 and 9600 (one of them "abc"); the record holds 11059200 Hz,
// divider 8, count 72 and 4800 bit/s before the click. A rejected box and every box after it
// keep the record's earlier values, and the solver works on whatever the record then holds.
// Results worked by hand from bit rate = crystal / (divider x count x 16), cut to four decimals:
//   20000000 / (1 x 130 x 16) = 9615.38...    20000000 / (1 x 9600 x 16) = 130.2083...
//   11059200 / (8 x 4800 x 16) = 18           11059200 / (8 x 72 x 16) = 1200
//   20000000 / (8 x 4800 x 16) = 32.5520...   20000000 / (8 x 72 x 16) = 2170.1388...
//   20000000 / (1 x 4800 x 16) = 260.4166...  20000000 / (1 x 72 x 16) = 17361.1111...
const SolveCommandCase kCases[] = {
    {"BrgAllAccepted", r::IDC_SOLVE_BRG, 0, {"20000000", "1", "130.208", "9600"}},
    {"BaudAllAccepted", r::IDC_SOLVE_BAUD, 0, {"20000000", "1", "130", "9615.38"}},
    {"CrystalAllAccepted", r::IDC_SOLVE_CRYSTAL, 0, {"19968000", "1", "130", "9600"}},

    {"BrgCrystalRejected", r::IDC_SOLVE_BRG, r::IDC_CRYSTAL, {"11059200", "8", "18", "4800"}},
    {"BaudCrystalRejected", r::IDC_SOLVE_BAUD, r::IDC_CRYSTAL, {"11059200", "8", "72", "1200"}},
    {"CrystalCrystalRejected", r::IDC_SOLVE_CRYSTAL, r::IDC_CRYSTAL, {"44236800", "8", "72", "4800"}},

    {"BrgDividerRejected", r::IDC_SOLVE_BRG, r::IDC_CLKDIV, {"20000000", "8", "32.552", "4800"}},
    {"BaudDividerRejected", r::IDC_SOLVE_BAUD, r::IDC_CLKDIV, {"20000000", "8", "72", "2170.14"}},
    {"CrystalDividerRejected", r::IDC_SOLVE_CRYSTAL, r::IDC_CLKDIV, {"44236800", "8", "72", "4800"}},

    {"BrgCountRejected", r::IDC_SOLVE_BRG, r::IDC_BRG, {"20000000", "1", "260.417", "4800"}},
    {"BaudCountRejected", r::IDC_SOLVE_BAUD, r::IDC_BRG, {"20000000", "1", "72", "17361.1"}},
    {"CrystalCountRejected", r::IDC_SOLVE_CRYSTAL, r::IDC_BRG, {"5529600", "1", "72", "4800"}},

    {"BrgBaudRejected", r::IDC_SOLVE_BRG, r::IDC_BAUD, {"20000000", "1", "260.417", "4800"}},
    {"BaudBaudRejected", r::IDC_SOLVE_BAUD, r::IDC_BAUD, {"20000000", "1", "130", "9615.38"}},
    {"CrystalBaudRejected", r::IDC_SOLVE_CRYSTAL, r::IDC_BAUD, {"9984000", "1", "130", "4800"}},
};

class SolveCommand : public ::testing::TestWithParam<SolveCommandCase> {};

TEST_P(SolveCommand, RunsOnWhatTheRecordHoldsAndShowsItAfterTheMessage) {
  const SolveCommandCase& c = GetParam();
  RecordingHost host;
  host.SetNumbers("20000000", "1", "130", "9600");
  if (c.rejectedBox != 0) host.boxes[c.rejectedBox] = "abc";
  host.boxes[r::IDC_CODE] = "typed in the code box";
  Calculator calculator(host, UartSettings{11059200, 8, 72, 4800}, "held before the click");

  EXPECT_TRUE(calculator.RunCommand(c.button));

  EXPECT_EQ(host.boxes[r::IDC_CRYSTAL], c.after.crystal);
  EXPECT_EQ(host.boxes[r::IDC_CLKDIV], c.after.divider);
  EXPECT_EQ(host.boxes[r::IDC_BRG], c.after.count);
  EXPECT_EQ(host.boxes[r::IDC_BAUD], c.after.baud);

  const auto messageAt = std::find_if(host.calls.begin(), host.calls.end(),
                                      [](const Call& call) { return call.kind == Call::kMessage; });
  const auto firstSet = std::find_if(host.calls.begin(), host.calls.end(),
                                     [](const Call& call) { return call.kind == Call::kSet; });
  if (c.rejectedBox == 0) {
    EXPECT_EQ(messageAt, host.calls.end());
    // The code box was read and is shown again unchanged: left alone.
    EXPECT_EQ(calculator.codeText(), "typed in the code box");
    EXPECT_EQ(host.boxes[r::IDC_CODE], "typed in the code box");
    return;
  }
  // The message first, then the focus on the rejected box, and only then any box is written.
  ASSERT_NE(messageAt, host.calls.end());
  EXPECT_EQ(messageAt->box, c.rejectedBox == r::IDC_CLKDIV ? 61712 : 61713);
  ASSERT_NE(messageAt + 1, host.calls.end());
  EXPECT_EQ((messageAt + 1)->kind, Call::kSelect);
  EXPECT_EQ((messageAt + 1)->box, c.rejectedBox);
  EXPECT_GT(firstSet, messageAt + 1);
  EXPECT_EQ(host.Messages().size(), 1U);
  // The code box gets back what the record held before the click.
  EXPECT_EQ(calculator.codeText(), "held before the click");
  EXPECT_EQ(host.boxes[r::IDC_CODE], "held before the click");
}

INSTANTIATE_TEST_SUITE_P(Cases, SolveCommand, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Calculator, AnIdThatIsNoCommandButtonDoesNothing) {
  RecordingHost host;
  Calculator calculator(host);
  for (const int id : {0, r::IDC_CRYSTAL, r::IDC_CODE, r::IDC_GENERATE + 100}) {
    EXPECT_FALSE(calculator.RunCommand(id)) << id;
  }
  EXPECT_TRUE(host.calls.empty());
}

TEST(Calculator, TheTableGetsTheCrystalOnlyWhenEveryTextIsAccepted) {
  RecordingHost host;
  host.SetNumbers("11059200", "8", "72", "9600");
  Calculator calculator(host);
  EXPECT_EQ(calculator.ReadTableCrystal(), std::optional<double>(11059200));
  host.boxes[r::IDC_BAUD] = "fast";
  EXPECT_EQ(calculator.ReadTableCrystal(), std::nullopt);
  EXPECT_EQ(host.Messages().size(), 1U);
}

// 复制自检代码: the code for the boxes, with no message where it builds; where it would stop its
// own build, the message first, naming the #error line and the error, and the code all the same.
TEST(Calculator, SelfCheckingCodeThatWouldStopItsBuildIsToldFirst) {
  RecordingHost host;
  host.SetNumbers("18432000", "1", "1", "115200");
  Calculator calculator(host);
  EXPECT_EQ(calculator.SelfCheckCode(), SelfCheckingCode({18432000, 115200, 1, 200}));
  EXPECT_TRUE(host.Messages().empty());

  host.SetNumbers("16000000", "1", "1", "115200");
  EXPECT_EQ(calculator.SelfCheckCode(), SelfCheckingCode({16000000, 115200, 1, 200}));
  ASSERT_EQ(host.Messages().size(), 1U);
  const Call& told = host.calls.back();
  EXPECT_EQ(told.box, r::IDS_SELF_CHECK_STOPS);
  EXPECT_EQ(told.text,
            "复制的自检代码会使编译停止：UART0_BAUD（生成时 115200）在 UART0_XTAL_HZ（生成时 16000000 Hz）、分频 "
            "UART0_CLOCK_DIVIDER（生成时 1）下的误差超过 UART0_MAX_ERROR_BP（生成时 2.00 %）（实际误差 -3.55 %）。");

  // A count beyond the register: the #error line of the count.
  host.SetNumbers("20000000", "1", "1", "300");
  EXPECT_TRUE(calculator.SelfCheckCode().has_value());
  ASSERT_EQ(host.Messages().size(), 2U);
  EXPECT_NE(host.calls.back().text.find("下的计数不在 1 到 256"), std::string::npos);

  // Boxes the check cannot take: its limits, from the check's own constants.
  host.SetNumbers("20000000.5", "1", "1", "115200");
  EXPECT_EQ(calculator.SelfCheckCode(), std::nullopt);
  ASSERT_EQ(host.Messages().size(), 3U);
  EXPECT_EQ(host.calls.back().box, r::IDS_SELF_CHECK_SETTING);
  EXPECT_EQ(host.calls.back().text,
            "自检代码需要整数赫兹的晶振频率（1 到 2147483648 Hz）、整数的波特率和 1、8 或 32 的时钟分频。");

  calculator.ConfirmCopy();
  EXPECT_EQ(host.calls.back().box, r::IDS_COPIED);
  EXPECT_EQ(host.calls.back().text, "已复制。");
}

}  // namespace
}  // namespace tolmira
