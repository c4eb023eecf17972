// Tolmira.exe under Wine on a virtual X display, driven from another process by posted keys and
// clicks: what a user of the Windows program meets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/link_budget_input.h"
#include "core/self_check_code.h"
#include "platform/windows/wide_text.h"
#include "res/resource.h"
#include "res/window_list.h"
#include "tests/support/calculator_scenarios.h"
#include "tests/windows/window_driver.h"

namespace tolmira {
namespace {

using support::WindowDriver;
namespace r = res;

const std::wstring kProgram = support::ProgramUnderTest();

std::wstring Wide(const char* utf8) { return platform::Utf8ToWide(utf8).value(); }

TEST(Window, OpensWithTheStartValuesAndTheFocusOnExit) {
  WindowDriver app(kProgram);
  for (const auto& [box, text] : support::scenarios::kStartTexts) {
    EXPECT_EQ(app.Text(box), Wide(text)) << box;
  }
  EXPECT_EQ(app.Focus(), app.control(support::scenarios::kStartFocus));
  EXPECT_EQ(app.Text(app.calculator()), L"Tolmira");
}

class CommandButtons : public ::testing::TestWithParam<support::scenarios::ButtonPress> {};

TEST_P(CommandButtons, SolveTheirBoxFromTheStartValues) {
  const auto& c = GetParam();
  WindowDriver app(kProgram);
  app.Click(c.button);
  EXPECT_EQ(app.Text(c.box), Wide(c.shown));
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandButtons,
                         ::testing::ValuesIn(support::scenarios::kButtonsOnStartValues),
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
class RejectedTexts : public ::testing::TestWithParam<support::scenarios::RejectedText> {};

TEST_P(RejectedTexts, GetTheirMessageThenTheFocus) {
  const auto& c = GetParam();
  WindowDriver app(kProgram);
  const std::wstring typed = Wide(c.typed);
  app.SetText(c.box, typed);
  app.Key(VK_TAB);  // to the crystal box
  app.Key(VK_RETURN);
  HWND box = app.WaitForWindow(L"Tolmira");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(app.MessageText(box), Wide(c.message));
  EXPECT_EQ(GetWindow(box, GW_OWNER), app.calculator());
  EXPECT_FALSE(IsWindowEnabled(app.calculator()));
  app.Key(VK_RETURN, GetDlgItem(box, IDOK));
  ASSERT_TRUE(app.WaitUntilClosed(box));
  EXPECT_TRUE(app.WaitFor("the calculator enabled again",
                          [&] { return IsWindowEnabled(app.calculator()) != FALSE; }));
  DWORD start = 1;
  DWORD end = 0;
  EXPECT_TRUE(app.WaitFor("the rejected text selected", [&] {
    SendMessageW(app.control(c.box), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    return start == 0 && end == typed.size();
  })) << start << " to " << end;
  EXPECT_EQ(app.Text(c.box), typed);
  // A key typed now replaces the selected text of that box: the keyboard focus is there.
  app.PressKey('7');
  EXPECT_EQ(app.Text(c.box), L"7");
  for (const auto& [other, text] : support::scenarios::kStartTexts) {
    if (other != c.box) {
      EXPECT_EQ(app.Text(other), Wide(text)) << other;
    }
  }
  EXPECT_TRUE(IsWindowVisible(app.calculator()));
}

INSTANTIATE_TEST_SUITE_P(Cases, RejectedTexts,
                         ::testing::ValuesIn(support::scenarios::kRejectedTexts),
                         [](const auto& row) { return std::string(row.param.name); });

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

// Alt+Space, then K: the self-checking code for the boxes and 2 % on the clipboard, the text
// tolmira-cli code --self-check 2 writes (core/self_check_code.h), with Windows' line ends, then
// 已复制。; where the code would stop its own build, the warning comes first, the code after it.
TEST(Window, CopySelfCheckingCodeTakesTheBoxes) {
  WindowDriver app(kProgram);
  app.SetText(r::IDC_CRYSTAL, L"18432000");
  app.SetText(r::IDC_BAUD, L"115200");
  app.SetText(r::IDC_CLKDIV, L"1");
  const auto dismiss = [&](const std::wstring& text) {
    HWND box = app.WaitForWindow(L"Tolmira");
    ASSERT_NE(box, nullptr) << platform::WideToUtf8(text);
    EXPECT_EQ(app.MessageText(box).substr(0, text.size()), text);
    app.Key(VK_RETURN, GetDlgItem(box, IDOK));
    EXPECT_TRUE(app.WaitUntilClosed(box));
  };
  // The tolerance box first, without a link to check: as it stands, or `typed` over it.
  const auto tolerance = [&](const wchar_t* typed) {
    HWND ask = app.WaitForWindow(Wide("复制自检代码"));
    ASSERT_NE(ask, nullptr) << app.VisibleCaptions();
    EXPECT_EQ(app.Focus(), GetDlgItem(ask, r::IDC_TOLERANCE));
    if (typed != nullptr) app.TypeInto(app.Focus(), typed);
    app.Key(VK_RETURN);
  };
  const std::wstring copied = L"\u5DF2\u590D\u5236\u3002";  // 已复制。
  app.PressChord(VK_MENU, VK_SPACE, 'K');
  tolerance(nullptr);
  dismiss(copied);
  EXPECT_EQ(support::ClipboardText(), platform::CoreToWide(SelfCheckingCode({18432000, 115200, 1, 200})));
  EXPECT_EQ(app.Text(r::IDC_BRG), L"1");  // nothing written back

  // A tolerance typed is the code's, and the next copy starts from it.
  app.PressChord(VK_MENU, VK_SPACE, 'K');
  tolerance(L"0.5");
  dismiss(copied);
  EXPECT_EQ(support::ClipboardText(), platform::CoreToWide(SelfCheckingCode({18432000, 115200, 1, 50})));
  app.PressChord(VK_MENU, VK_SPACE, 'K');
  HWND again = app.WaitForWindow(Wide("复制自检代码"));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(app.Text(GetDlgItem(again, r::IDC_TOLERANCE)), L"0.5");
  app.TypeInto(app.Focus(), L"2");
  app.Key(VK_RETURN);
  dismiss(copied);

  // 8 at 18.432 MHz counts 1.25, so 1: +25 %, which stops the build.
  app.SetText(r::IDC_CLKDIV, L"8");
  app.PressChord(VK_MENU, VK_SPACE, 'K');
  tolerance(nullptr);
  dismiss(L"\u590D\u5236\u7684\u81EA\u68C0\u4EE3\u7801\u4F1A\u4F7F\u7F16\u8BD1\u505C\u6B62");  // 复制的自检代码会使编译停止
  dismiss(copied);
  EXPECT_EQ(support::ClipboardText(), platform::CoreToWide(SelfCheckingCode({18432000, 115200, 8, 200})));
}

// A budget typed in the table (Alt+Space, T) reaches 复制自检代码 through the link the windows
// share: the code on the clipboard checks the link.
TEST(Window, CopySelfCheckingCodeChecksTheTablesLink) {
  WindowDriver app(kProgram);
  app.SetText(r::IDC_CRYSTAL, L"18432000");
  app.SetText(r::IDC_BAUD, L"115200");
  app.SetText(r::IDC_CLKDIV, L"1");
  app.PressChord(VK_MENU, VK_SPACE, 'T');
  HWND table = app.WaitForWindow(L"\u6CE2\u7279\u7387\u8BEF\u5DEE\u8868");  // 波特率误差表
  ASSERT_NE(table, nullptr);
  app.TypeInto(GetDlgItem(table, r::IDC_TABLE_PEER), L"1.5");
  app.Key(VK_ESCAPE);
  ASSERT_TRUE(app.WaitUntilClosed(table));
  app.PressChord(VK_MENU, VK_SPACE, 'K');
  HWND box = app.WaitForWindow(L"Tolmira");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(app.MessageText(box).substr(0, 4), L"\u5DF2\u590D\u5236\u3002");  // 已复制。
  app.Key(VK_RETURN, GetDlgItem(box, IDOK));
  EXPECT_TRUE(app.WaitUntilClosed(box));
  const SelfCheckLink link{*ReadBudget("8N1", "0", "1.5").budget, 0};
  EXPECT_EQ(support::ClipboardText(), platform::CoreToWide(SelfCheckingCode({18432000, 115200, 1, 0}, link)));
}

// What the system menu draws its entries in, read back from the menus' own font: every Chinese
// character of Tolmira's entries comes out as a glyph, not as the box a font without it draws
// for a character it lacks (a private-use one here, which no font has).
TEST(Window, TheMenusFontDrawsEveryEntrysChinese) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
  HFONT font = CreateFontIndirectW(&metrics.lfMenuFont);
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 48, 48);
  ReleaseDC(nullptr, screen);
  HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  HGDIOBJ oldFont = SelectObject(dc, font);
  // The pixels one character leaves, black on white.
  const auto drawn = [&](wchar_t c) {
    RECT all{0, 0, 48, 48};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    TextOutW(dc, 4, 4, &c, 1);
    std::wstring ink;
    for (int y = 0; y < 48; ++y) {
      for (int x = 0; x < 48; ++x) ink += GetPixel(dc, x, y) == RGB(255, 255, 255) ? L'.' : L'#';
    }
    return ink;
  };
  const std::wstring missing = drawn(L'\uE000');
  std::vector<std::string> entries(1, std::string("\xE5\x85\xB3\xE4\xBA\x8E"));  // 关于, the About entry's
  for (const res::WindowEntry& window : res::kWindows) entries.emplace_back(window.menuText);
  for (const res::MenuCommand& command : res::kMenuCommands) entries.emplace_back(command.menuText);
  int characters = 0;
  for (const std::string& entry : entries) {
    for (const wchar_t c : platform::Utf8ToWide(entry).value_or(L"")) {
      if (c < 0x4E00 || c > 0x9FFF) continue;
      ++characters;
      EXPECT_NE(drawn(c), missing) << entry << ": U+" << std::hex << static_cast<unsigned>(c);
    }
  }
  EXPECT_GT(characters, 10);
  SelectObject(dc, oldFont);
  SelectObject(dc, oldBitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
  DeleteObject(font);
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

// Characters outside GBK come back as they were typed, whatever code pages the system has.
TEST(Window, CodeBoxTextOutsideGbkSurvives) {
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
  EXPECT_EQ(app.Text(r::IDC_CODE), typed);
}

}  // namespace
}  // namespace tolmira
