/*
 * Checks the C source text that GenerateUartInitCode builds from a UartSettings, byte for byte,
 * and the generate command that puts that text into the code box. The text tests prepare settings
 * and compare the result with Expected, which takes the three parts that vary: crystal, count
 * source line and count. The command tests drive a Calculator through a RecordingHost and look at
 * what was written. The last test hands the text to a C compiler where one is configured.
 */
#include "core/uart_init_code.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>

#include "core/calculator.h"
#include "platform/text_encoding.h"
#include "tests/support/recording_host.h"

namespace tolmira {
namespace {

using support::RecordingHost;
namespace r = res;

// The whole text, written plainly.
std::string Expected(const std::string& crystal, const std::string& countSource,
                     const std::string& count) {
  // The blanks before some line ends are part of the expected bytes. countSource gets its line end
  // here, so an empty one leaves a blank line rather than no line. The count is followed by -1 in
  // the text itself: 130 gives "130-1", and the chip's compiler does the subtraction.
  return "//晶振频率：" + crystal + "Hz    \r\n"
         "void initUart(void)\r\n"
         "{\r\n"
         "   pd1_4 = 1; \r\n"
         "   pd1_5 = 0; \r\n" +
         countSource + "\r\n"
         "   smd0_u0mr = 1;  \r\n"
         "   smd1_u0mr = 0;  \r\n"
         "   smd2_u0mr = 1;  //8位数据\r\n"
         "   te_u0c1 = 1; re_u0c1 = 1;  \r\n"
         "   u0brg = " + count + "-1; //分频器\r\n"
         "   ilvl0_s0ric = 1;//一级中断\r\n"
         "}\r\n"
         "\r\n"
         "#pragma interrupt _uart0_receive(vect=18) //串口接收中断\r\n"
         "void _uart0_receive(void);\r\n"
         "void _uart0_receive(void)\r\n"
         "{\r\n"
         "   In_Data=u0rb;\r\n"
         "}\r\n";
}

// The three lines differ only in two bits: divider 1 gives 0 and 0, divider 8 gives 1 and 0,
// divider 32 gives 0 and 1. They carry no line end because Expected adds it.
const std::string kDivider1 = "   clk0_u0c0 = 0; clk1_u0c0 = 0; //系统分频";
const std::string kDivider8 = "   clk0_u0c0 = 1; clk1_u0c0 = 0; //系统分频";
const std::string kDivider32 = "   clk0_u0c0 = 0; clk1_u0c0 = 1; //系统分频";

// 20000000 / (16 * 1 * 9600) is 130.2083, which the text shows as 130. A test that changes the
// divider afterwards does not solve again, so its count stays 130.
UartSettings WorkedExample() {
  UartSettings settings{20000000, 1, 0, 9600};
  SolveBrgCount(settings);  // 130.2083
  return settings;
}

TEST(GenerateUartInitCode, WorkedExampleByteForByte) {
  const std::string text = GenerateUartInitCode(WorkedExample());
  EXPECT_EQ(text, Expected("20000000", kDivider1, "130"));
  EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 20);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 20);
  // The bytes the window saves and tolmira-cli's --encoding gbk writes.
  const std::string gbk = platform::Utf8ToGbk(text).value();
  EXPECT_EQ(gbk.size(), 434U);
  // In GBK the two slashes take one byte each and the four characters after them two each, so the
  // colon starts at byte 10.
  EXPECT_EQ(gbk.substr(10, 2), "\xA3\xBA");  // the full-width colon
  for (char c : text) {
    // A byte of a Chinese character can be negative as a plain char and would then fail the
    // comparison with 0x20.
    const auto byte = static_cast<unsigned char>(c);
    EXPECT_TRUE(byte >= 0x20 || c == '\r' || c == '\n') << int{byte};
  }
}

TEST(GenerateUartInitCode, AtOnceAfterStartUp) {
  UartSettings settings;
  SetDefaults(settings);
  // No solver has run, so the count shown is the 1 that SetDefaults stores.
  const std::string text = GenerateUartInitCode(settings);
  EXPECT_EQ(text, Expected("20000000", kDivider1, "1"));
}

TEST(GenerateUartInitCode, CountSourceLineFollowsTheDivider) {
  const struct {
    std::int32_t divider;
    const std::string& line;
  } known[] = {{1, kDivider1}, {8, kDivider8}, {32, kDivider32}};
  for (const auto& c : known) {
    UartSettings settings = WorkedExample();
    settings.clockDivider = c.divider;
    EXPECT_EQ(GenerateUartInitCode(settings), Expected("20000000", c.line, "130"));
  }
  // For a divider without a known setting the line is left empty, and the rest of the code is
  // still generated.
  for (std::int32_t divider : {16, 0, -1, 2147483647}) {
    UartSettings settings = WorkedExample();
    settings.clockDivider = divider;
    const std::string text = GenerateUartInitCode(settings);
    EXPECT_EQ(text, Expected("20000000", "", "130")) << divider;
  }
}

TEST(GenerateUartInitCode, RoundsTheCountHalfUp) {
  const struct {
    float count;
    const char* shown;
  } cases[] = {
      {0.4F, "0"},     {0.5F, "1"},     {99.5F, "100"},  {104.6F, "105"}, {130.5F, "131"},
      {200.0F, "200"}, {209.4F, "209"}, {255.4F, "255"}, {-0.3F, "0"},
      // Counts that do not fit the 8-bit register are written as they are, not wrapped.
      {255.5F, "256"}, {1000.2F, "1000"}, {-1.5F, "-1"}, {-7.0F, "-6"},
      {std::numeric_limits<float>::infinity(), "0"}, {-std::numeric_limits<float>::infinity(), "0"},
      {std::numeric_limits<float>::quiet_NaN(), "0"},
      {3e38F, "2147483647"},
  };
  for (const auto& c : cases) {
    UartSettings settings{20000000, 1, c.count, 9600};
    EXPECT_EQ(GenerateUartInitCode(settings), Expected("20000000", kDivider1, c.shown))
        << c.count;
  }
}

TEST(GenerateUartInitCode, CutsTheCrystalFrequency) {
  const struct {
    double crystal;
    const char* shown;
  } cases[] = {
      {20000000.9, "20000000"},
      {0, "0"},
      {-5.7, "-5"},
      {std::numeric_limits<double>::infinity(), "0"},
      {-std::numeric_limits<double>::infinity(), "0"},
      {std::numeric_limits<double>::quiet_NaN(), "0"},
      {-1e12, "-2147483648"},
  };
  for (const auto& c : cases) {
    UartSettings settings{c.crystal, 1, 130.2083F, 9600};
    EXPECT_EQ(GenerateUartInitCode(settings), Expected(c.shown, kDivider1, "130"))
        << c.crystal;
  }
}

// The fraction in the crystal box and the blanks around the baud rate are accepted when read.
TEST(GenerateCommand, ReplacesTheCodeAndWritesOnlyTheCodeBox) {
  RecordingHost host;
  host.SetNumbers("20000000.9", "1", "130.2083", " 9600 ");
  host.boxes[r::IDC_CODE] = "the user's own text";
  Calculator calculator(host, UartSettings{}, "old");
  calculator.RunCommand(r::IDC_GENERATE);
  EXPECT_EQ(host.Written(), std::vector<int>{r::IDC_CODE});
  EXPECT_EQ(host.boxes[r::IDC_CODE], Expected("20000000", kDivider1, "130"));
  EXPECT_EQ(calculator.codeText(), host.boxes[r::IDC_CODE]);
  EXPECT_EQ(host.boxes[r::IDC_CRYSTAL], "20000000.9");  // the number boxes stay as typed
  EXPECT_EQ(host.boxes[r::IDC_BAUD], " 9600 ");
}

TEST(GenerateCommand, ARejectedFieldGivesItsMessageThenTheCodeFromTheValuesHeld) {
  RecordingHost host;
  host.SetNumbers("11059200", "8", "abc", "9600");
  // The crystal and the divider are read before the count is rejected, so the code takes 11059200
  // and 8 from the boxes but 72 from the settings given here.
  Calculator calculator(host, UartSettings{20000000, 1, 72, 9600}, "");
  calculator.RunCommand(r::IDC_GENERATE);
  // This must be an ASSERT, since the lines below index into the calls.
  ASSERT_EQ(host.calls.size(), 6U);  // three reads, message, focus, the code box
  EXPECT_EQ(host.calls[3].kind, RecordingHost::Call::kMessage);
  EXPECT_EQ(host.calls[4].kind, RecordingHost::Call::kSelect);
  EXPECT_EQ(host.calls[4].box, r::IDC_BRG);
  EXPECT_EQ(host.Written(), std::vector<int>{r::IDC_CODE});
  EXPECT_EQ(host.boxes[r::IDC_CODE], Expected("11059200", kDivider8, "72"));
  EXPECT_EQ(host.boxes[r::IDC_BRG], "abc");
}

// The generated text must compile as C, against a prelude that declares what the chip's headers
// would.
TEST(GenerateUartInitCode, IsValidC) {
#ifndef TOLMIRA_C_COMPILER
  GTEST_SKIP() << "no C compiler for this platform's tests";
#else
  // mkdtemp overwrites the X's in the string itself, so the buffer must be writable and dir may be
  // made only after the call.
  std::string pattern = (std::filesystem::temp_directory_path() / "tolmira-c-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path dir = pattern;
  const char* prelude =
      "unsigned char pd1_4, pd1_5, clk0_u0c0, clk1_u0c0, smd0_u0mr, smd1_u0mr, smd2_u0mr;\n"
      "unsigned char te_u0c1, re_u0c1, ilvl0_s0ric, u0brg, u0rb, In_Data;\n";
  // 16 is here so that the text with the empty count source line is compiled too.
  for (std::int32_t divider : {1, 8, 32, 16}) {
    UartSettings settings = WorkedExample();
    settings.clockDivider = divider;
    // The stream that writes this file is a temporary, so the file is closed before the compiler
    // reads it.
    const auto source = dir / ("uart" + std::to_string(divider) + ".c");
    // The bytes the window saves.
    std::ofstream(source, std::ios::binary) << prelude << platform::Utf8ToGbk(GenerateUartInitCode(settings)).value();
    const std::string command = std::string(TOLMIRA_C_COMPILER) +
                                " -fsyntax-only -std=c99 -Wall -Werror -Wno-unknown-pragmas"
                                " -finput-charset=GBK -x c " + source.string() + " 2>&1";
    // An EXPECT lets the other dividers run after a failure, and the directory is still removed.
    EXPECT_EQ(std::system(command.c_str()), 0) << "divider " << divider;
  }
  std::filesystem::remove_all(dir);
#endif
}

}  // namespace
}  // namespace tolmira
