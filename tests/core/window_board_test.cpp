// The board the windows hold as a record: opened into the calculator, the link and the planner
// with its texts as typed; saved back the same; a record that does not read refused with what
// it lacks and nothing changed; a board not saved asked about before it is replaced.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/board_file.h"
#include "core/crystal_plan_view.h"
#include "core/memory_host.h"
#include "core/window_session.h"
#include "res/resource.h"

namespace tolmira {
namespace {

BoardTexts TypedBoard() {
  BoardTexts b;
  b.crystal = "18.432M";
  b.divider = "auto";
  b.rates = {"115.2k", "9600"};
  b.frame = "8E1";
  b.crystalPpm = "50";
  b.peerChip = "cp2102";
  b.peerPpm = "30";
  b.peerSampling = "8x3";
  b.minMargin = "5";
  b.selfCheck = "link";
  return b;
}

class WindowBoard : public ::testing::Test {
 protected:
  WindowBoard() { session.Begin(); }

  // What the windows show, to see that a refusal changes none of it.
  struct Held {
    std::map<int, std::string> boxes;
    unsigned link;
    std::string plannerRates;
    bool operator==(const Held&) const = default;
  };
  Held Now() {
    std::unique_ptr<WindowView> planner = session.Open(res::IDD_CRYSTAL_PLANNER);
    return {host.boxes, session.link().version(), planner->inputText(0)};
  }

  MemoryHost host;
  WindowSession session{host};
};

TEST_F(WindowBoard, AnOpenedRecordReachesEveryWindowAndSavesBackAsTyped) {
  const std::string record = WriteBoard(TypedBoard());
  ASSERT_TRUE(session.OpenBoard("board.json", record)) << host.message;
  // auto: the divider whose setting suits the link best, and the count for the first rate.
  EXPECT_EQ(host.boxes[res::IDC_CRYSTAL], "18432000");
  EXPECT_EQ(host.boxes[res::IDC_CLKDIV], "1");
  EXPECT_EQ(host.boxes[res::IDC_BRG], "10");
  EXPECT_EQ(host.boxes[res::IDC_BAUD], "115200");
  EXPECT_EQ(session.link().texts(), (BudgetTexts{"8E1", "50", "0", "cp2102", "8x3"}));
  std::unique_ptr<WindowView> planner = session.Open(res::IDD_CRYSTAL_PLANNER);
  EXPECT_EQ(planner->inputText(0), "115.2k, 9600");
  EXPECT_EQ(planner->inputText(1), "8E1");
  planner.reset();
  std::unique_ptr<WindowView> table = session.Open(res::IDD_BAUD_TABLE);
  EXPECT_EQ(table->inputText(3), "cp2102");
  table.reset();

  // Nothing changed: the same record, each text as typed, and nothing to ask.
  EXPECT_EQ(session.BoardRecord(), record);
  EXPECT_TRUE(session.MayReplaceBoard());
  EXPECT_EQ(host.asked, 0);

  // A box changed: its text is saved, the others stay as typed; the planner's rates follow it.
  host.boxes[res::IDC_BAUD] = "57600";
  BoardTexts changed = TypedBoard();
  changed.rates = {"57600", "115.2k", "9600"};
  EXPECT_EQ(session.BoardRecord(), WriteBoard(changed));
}

TEST_F(WindowBoard, ARateIsSavedOnceAndARecordHoldsEightAtMost) {
  host.boxes[res::IDC_BAUD] = "115200";
  std::unique_ptr<WindowView> planner = session.Open(res::IDD_CRYSTAL_PLANNER);
  planner->SetInputText(0, "9600，115.2k、19200");
  planner.reset();
  const std::optional<std::string> record = session.BoardRecord();
  ASSERT_TRUE(record) << host.message;
  EXPECT_EQ(ReadBoard(*record).board->rates, (std::vector<std::string>{"115200", "9600", "19200"}));

  planner = session.Open(res::IDD_CRYSTAL_PLANNER);
  planner->SetInputText(0, "300 600 1200 2400 4800 9600 19200 38400");  // nine with the calculator's
  planner.reset();
  EXPECT_EQ(session.BoardRecord(), std::nullopt);
  EXPECT_NE(host.message.find("共 9 个，板卡记录最多存 8 个"), std::string::npos) << host.message;

  planner = session.Open(res::IDD_CRYSTAL_PLANNER);
  planner->SetInputText(0, "9600 96OO");
  planner.reset();
  EXPECT_EQ(session.BoardRecord(), std::nullopt);
  EXPECT_NE(host.message.find("晶振选择 的“9600 96OO”读不出"), std::string::npos) << host.message;
}

// Each refusal names where and what was expected, and leaves every window as it was.
TEST_F(WindowBoard, ARecordThatDoesNotReadChangesNothing) {
  const auto with = [](auto change) {
    BoardTexts b = TypedBoard();
    change(b);
    return WriteBoard(b);
  };
  const struct {
    std::string document;
    const char* says;
  } cases[] = {
      {"{\"formatVersion\": 1, ", "文件不是 JSON 文档"},
      {"[1, 2]", "文件不是 JSON 对象"},
      {std::string(kMostBoardBytes + 1, ' '), "文件超过 65536 字节"},
      {"{\"formatVersion\": 2, \"rates\": [\"9600\"]}", "formatVersion 为 2，是较新的 Tolmira 写的，本版本只读到 1"},
      {"{\"formatVersion\": 1, \"rates\": [\"9600\"], \"baud\": \"1\"}", "板卡记录没有名为“baud”的项"},
      {"{\"formatVersion\": 1, \"rates\": [9600]}", "rates[0] 应为双引号中的文本"},
      {"{\"formatVersion\": 1, \"rates\": [\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\"]}", "rates 最多 8 个波特率，这里有 9 个"},
      {with([](BoardTexts& b) { b.rates[1] = "96OO"; }), "rates[1] 的“96OO”读不出："},
      {with([](BoardTexts& b) { b.crystal = "18.432Q"; }), "crystal 的“18.432Q”读不出："},
      {with([](BoardTexts& b) { b.divider = "7"; }), "divider 的“7”读不出：分频为 1、8、32 或 auto"},
      {with([](BoardTexts& b) { b.frame = "8X1"; }), "frame 的“8X1”读不出：帧格式"},
      {with([](BoardTexts& b) { b.peerChip = "hal9000"; }), "peerChip 的“hal9000”读不出"},
      {with([](BoardTexts& b) { b.peerPpm = "-1"; }), "peerPpm 的“-1”读不出"},
      {with([](BoardTexts& b) { b.minMargin = "101"; }), "minMargin 的“101”读不出"},
      {with([](BoardTexts& b) { b.selfCheck = "1.255"; }), "selfCheck 的“1.255”读不出"},
      {with([](BoardTexts& b) { b.crystal = "32768"; }), "divider 的“auto”读不出：没有一种分频能得到第一个波特率"},
  };
  const Held before = Now();
  for (const auto& c : cases) {
    host.message.clear();
    EXPECT_FALSE(session.OpenBoard("b.json", c.document)) << c.says;
    EXPECT_NE(host.message.find("板卡记录 b.json 打不开："), std::string::npos) << host.message;
    EXPECT_NE(host.message.find(c.says), std::string::npos) << host.message;
    EXPECT_EQ(Now(), before) << c.says;
  }
}

TEST_F(WindowBoard, ABoardNotSavedIsAskedAboutBeforeItIsReplaced) {
  EXPECT_TRUE(session.MayReplaceBoard());  // as the window opened
  EXPECT_EQ(host.asked, 0);

  host.boxes[res::IDC_CRYSTAL] = "11059200";
  host.answer = false;
  EXPECT_FALSE(session.MayReplaceBoard());
  EXPECT_EQ(host.asked, res::IDS_BOARD_UNSAVED);
  host.answer = true;
  EXPECT_TRUE(session.MayReplaceBoard());

  // A write that failed saves nothing.
  const std::optional<std::string> record = session.BoardRecord();
  ASSERT_TRUE(record);
  EXPECT_FALSE(session.BoardWritten("/x/b.json", *record, "cannot write /x/b.json: Permission denied"));
  EXPECT_EQ(host.message, "/x/b.json 没有写入：cannot write /x/b.json: Permission denied。原有的文件没有改动。");
  host.asked = 0;
  host.answer = false;
  EXPECT_FALSE(session.MayReplaceBoard());

  EXPECT_TRUE(session.BoardWritten("b.json", *record, ""));
  host.asked = 0;
  EXPECT_TRUE(session.MayReplaceBoard());
  EXPECT_EQ(host.asked, 0);

  // The link changed in a window is the board's too.
  std::unique_ptr<WindowView> table = session.Open(res::IDD_BAUD_TABLE);
  table->SetInputText(1, "100");
  table.reset();
  EXPECT_FALSE(session.MayReplaceBoard());
  EXPECT_EQ(host.asked, res::IDS_BOARD_UNSAVED);
}

// The record's self-check reaches 复制自检代码: its tolerance without a link, its margin and the
// bridge's tolerance with one.
TEST_F(WindowBoard, TheSelfCheckCodeIsTheRecords) {
  BoardTexts b = TypedBoard();
  b.divider = "1";
  b.rates = {"9600"};
  b.peerChip = "any";
  b.crystalPpm = "0";
  b.peerSampling = "16x3";
  b.selfCheck = "1.5";
  ASSERT_TRUE(session.OpenBoard("b.json", WriteBoard(b))) << host.message;
  std::optional<std::string> code = session.SelfCheckCode();
  ASSERT_TRUE(code) << host.message;
  EXPECT_NE(code->find("#define UART0_MAX_ERROR_BP 150UL"), std::string::npos) << *code;

  b.selfCheck = "link";
  b.crystalPpm = "100";
  b.minMargin = "4";
  ASSERT_TRUE(session.OpenBoard("b.json", WriteBoard(b))) << host.message;
  host.message.clear();
  code = session.SelfCheckCode();
  ASSERT_TRUE(code) << host.message;
  EXPECT_EQ(host.message, "");  // it builds
  EXPECT_NE(code->find("本方晶振 ±100 ppm，对端 ±0 %，采样 16 倍 三取二，余量至少 4 %"), std::string::npos) << *code;
  EXPECT_EQ(code->find("UART0_MAX_ERROR_BP"), std::string::npos) << *code;

  // A margin the link cannot leave is what the build is told stops it.
  b.minMargin = "4.5";
  ASSERT_TRUE(session.OpenBoard("b.json", WriteBoard(b))) << host.message;
  ASSERT_TRUE(session.SelfCheckCode());
  EXPECT_EQ(host.message, "复制的自检代码会使编译停止：UART0_BAUD（生成时 9600）的链路无法工作：两端的容差和 4.5 % 的余量已用尽接收的限度。");
}

}  // namespace
}  // namespace tolmira
