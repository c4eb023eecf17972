// Tolmira.exe under Wine on a virtual X display, driven from another process by posted keys and
// clicks: what a user of the Windows program meets.
#include <gtest/gtest.h>

#include <string>

#include "platform/windows/wide_text.h"
#include "res/resource.h"
#include "tests/windows/window_driver.h"

namespace tolmira {
namespace {

using support::WindowDriver;
namespace r = res;

const std::wstring kProgram = support::ProgramUnderTest();

TEST(Window, OpensWithTheStartValuesAndTheFocusOnExit) {
  WindowDriver app(kProgram);
  EXPECT_EQ(app.Text(r::IDC_CRYSTAL), L"20000000");
  EXPECT_EQ(app.Text(r::IDC_BAUD), L"9600");
  EXPECT_EQ(app.Text(r::IDC_BRG), L"1");
  EXPECT_EQ(app.Text(r::IDC_CLKDIV), L"1");
  EXPECT_EQ(app.Text(r::IDC_CODE), L"");
  EXPECT_EQ(app.Focus(), app.control(IDCANCEL));
  EXPECT_EQ(app.Text(app.calculator()), L"Tolmira");
}

struct CommandCase {
  const char* name;
  int button;
  int box;
  const wchar_t* shown;
};

class CommandButtons : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CommandButtons, SolveTheirBoxFromTheStartValues) {
  const CommandCase& c = GetParam();
  WindowDriver app(kProgram);
  app.Click(c.button);
  EXPECT_EQ(app.Text(c.box), c.shown);
}

const CommandCase kCommands[] = {
    {"U0BRG", r::IDC_SOLVE_BRG, r::IDC_BRG, L"130.208"},
    {"BitRate", r::IDC_SOLVE_BAUD, r::IDC_BAUD, L"1.25e+006"},
    {"Crystal", r::IDC_SOLVE_CRYSTAL, r::IDC_CRYSTAL, L"153600"},
};

INSTANTIATE_TEST_SUITE_P(Cases, CommandButtons, ::testing::ValuesIn(kCommands),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Window, GenerateWritesTheCodeBoxAlone) {
  WindowDriver app(kProgram);
  app.SetText(r::IDC_CRYSTAL, L"20000000.9");
  app.Click(r::IDC_GENERATE);
  const std::wstring code = app.Text(r::IDC_CODE);
  EXPECT_EQ(code.rfind(L"//\u6676\u632F\u9891\u7387\uFF1A20000000Hz    \r\n", 0), 0U);  // 晶振频率：
  EXPECT_NE(code.find(L"   u0brg = 1-1; //"), std::wstring::npos);
  std::size_t lines = 0;
  for (std::size_t at = code.find(L"\r\n"); at != std::wstring::npos; at = code.find(L"\r\n", at + 2)) ++lines;
  EXPECT_EQ(lines, 20U);
  EXPECT_EQ(app.Text(r::IDC_CRYSTAL), L"20000000.9");  // as typed
}

// Enter in a box with a rejected text: the message over a disabled calculator, then the focus and
// the whole text selected in that box, nothing else changed, the window still open.
TEST(Window, ARejectedTextGetsItsMessageThenTheFocus) {
  WindowDriver app(kProgram);
  app.SetText(r::IDC_BAUD, L"abc");
  app.Key(VK_TAB);  // to the crystal box
  app.Key(VK_RETURN);
  HWND box = app.WaitForWindow(L"Tolmira");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(app.MessageText(box), L"\u8BF7\u952E\u5165\u4E00\u4E2A\u6570\u3002");  // 请键入一个数。
  EXPECT_EQ(GetWindow(box, GW_OWNER), app.calculator());
  EXPECT_FALSE(IsWindowEnabled(app.calculator()));
  app.Key(VK_RETURN, GetDlgItem(box, IDOK));
  ASSERT_TRUE(app.WaitUntilClosed(box));
  app.Settle();
  EXPECT_TRUE(IsWindowEnabled(app.calculator()));
  DWORD start = 1;
  DWORD end = 0;
  SendMessageW(app.control(r::IDC_BAUD), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0U);
  EXPECT_EQ(end, 3U);
  EXPECT_EQ(app.Text(r::IDC_BAUD), L"abc");
  // A key typed now replaces the selected text of that box: the keyboard focus is there.
  app.PressKey('7');
  EXPECT_EQ(app.Text(r::IDC_BAUD), L"7");
  EXPECT_EQ(app.Text(r::IDC_CRYSTAL), L"20000000");
  EXPECT_EQ(app.Text(r::IDC_BRG), L"1");
  EXPECT_TRUE(IsWindowVisible(app.calculator()));
}

TEST(Window, EnterAtOnceEndsTheProgramWithStatusZero) {
  WindowDriver app(kProgram);
  app.Key(VK_RETURN);  // on 退出
  EXPECT_EQ(app.WaitForExit(), 0);
}

TEST(Window, EnterInAValidBoxEndsTheProgramWithStatusZero) {
  WindowDriver app(kProgram);
  app.Key(VK_TAB);
  EXPECT_EQ(app.Focus(), app.control(r::IDC_CRYSTAL));
  app.Key(VK_RETURN);
  EXPECT_EQ(app.WaitForExit(), 0);
}

TEST(Window, EscInTheCodeBoxEndsTheProgramWithStatusZero) {
  WindowDriver app(kProgram);
  app.SetText(r::IDC_CRYSTAL, L"not a number");
  PostMessageW(app.calculator(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(app.control(r::IDC_CODE)), TRUE);
  app.Settle();
  EXPECT_EQ(app.Focus(), app.control(r::IDC_CODE));
  app.Key(VK_ESCAPE);
  EXPECT_EQ(app.WaitForExit(), 0);
}

TEST(Window, TheSystemMenuOpensTheAboutBox) {
  WindowDriver app(kProgram);
  // Every command from 0x0010 to 0x001F stands for the About entry.
  for (const WPARAM command : {WPARAM{r::IDM_ABOUTBOX}, WPARAM{r::IDM_ABOUTBOX + 0xF}}) {
    PostMessageW(app.calculator(), WM_SYSCOMMAND, command, 0);
    HWND about = app.WaitForWindow(L"\u5173\u4E8E Tolmira");  // 关于 Tolmira
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(GetWindow(about, GW_OWNER), app.calculator());
    EXPECT_FALSE(IsWindowEnabled(app.calculator()));
    EXPECT_EQ(app.Focus(), GetDlgItem(about, IDOK));
    app.Key(VK_ESCAPE);
    ASSERT_TRUE(app.WaitUntilClosed(about));
  }
  app.Settle();
  EXPECT_TRUE(IsWindowEnabled(app.calculator()));
}

TEST(Window, F1WithoutAHelpFileSaysSo) {
  WindowDriver app(kProgram);
  app.PressKey(VK_F1);  // a real key: the system turns F1 into a help request
  HWND box = app.WaitForWindow(L"Tolmira");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(app.MessageText(box), L"\u542F\u52A8\u5E2E\u52A9\u5931\u8D25\u3002");  // 启动帮助失败。
  app.Key(VK_RETURN, GetDlgItem(box, IDOK));
  EXPECT_TRUE(app.WaitUntilClosed(box));
}

// Characters outside GBK come back as the system's converter allows: all of them with GB18030,
// those of code page 936 where only that one is there (Wine 8); and never anything else.
TEST(Window, CodeBoxTextOutsideGbkSurvivesAsFarAsTheConverterAllows) {
  WindowDriver app(kProgram);
  const std::wstring typed = L"UART \U0001F340 \u00FC \uD55C\uAE00 \u4E2D\u6587\r\n\u7B2C\u4E8C\u884C";
  app.SetText(r::IDC_CODE, typed);
  app.Click(r::IDC_SOLVE_CRYSTAL);  // all valid: the code box is read into the record
  // Other text typed, then a rejected text: the box gets the record's text back, through the
  // converter.
  app.SetText(r::IDC_CODE, L"other");
  app.SetText(r::IDC_CRYSTAL, L"x");
  app.Click(r::IDC_SOLVE_CRYSTAL);
  HWND box = app.WaitForWindow(L"Tolmira");
  ASSERT_NE(box, nullptr);
  app.Key(VK_RETURN, GetDlgItem(box, IDOK));
  ASSERT_TRUE(app.WaitUntilClosed(box));
  app.Settle();
  const std::wstring expected = platform::GbkToWide(platform::WideToGbk(typed));
  EXPECT_EQ(app.Text(r::IDC_CODE), expected);
  EXPECT_NE(expected.find(L"\u4E2D\u6587\r\n\u7B2C\u4E8C\u884C"), std::wstring::npos);  // 中文 第二行
}

}  // namespace
}  // namespace tolmira
