// The bit-rate error table of Tolmira.exe, opened from the calculator's window menu: every cell
// read back from its list view against the core's rows, its copy, and a rejected crystal.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/baud_table_text.h"
#include "platform/windows/wide_text.h"
#include "res/resource.h"
#include "res/table_texts.h"
#include "tests/windows/window_driver.h"

namespace tolmira {
namespace {

using support::WindowDriver;
namespace r = res;

const std::wstring kProgram = support::ProgramUnderTest();
const std::wstring kTableCaption = L"\u6CE2\u7279\u7387\u8BEF\u5DEE\u8868";  // 波特率误差表

std::wstring Wide(const std::string& utf8) { return platform::Utf8ToWide(utf8).value(); }

std::wstring CrLf(const std::wstring& text) {
  std::wstring lines;
  for (const wchar_t c : text) lines += c == L'\n' ? std::wstring(L"\r\n") : std::wstring(1, c);
  return lines;
}

// The matrix the core gives for a crystal, as the table's rows of cells.
std::vector<std::vector<std::wstring>> ExpectedCells(const std::vector<BaudTableRow>& rows) {
  std::vector<std::vector<std::wstring>> cells;
  for (std::size_t first = 0; first < rows.size(); first += kTableDividerCount) {
    const std::span<const BaudTableRow> settings(rows.data() + first, kTableDividerCount);
    std::vector<std::wstring> line;
    for (const std::string& text : TableRowTexts(settings)) line.push_back(Wide(text));
    cells.push_back(line);
  }
  return cells;
}

// The table of the crystal in the box, opened by the window menu's command; null if none came.
HWND OpenTable(WindowDriver& app, WPARAM command = r::IDM_BAUD_TABLE) {
  PostMessageW(app.calculator(), WM_SYSCOMMAND, command, 0);
  return app.WaitForWindow(kTableCaption);
}

struct Crystal {
  const char* name;
  const wchar_t* typed;
  double hz;
};

class TableOfACrystal : public ::testing::TestWithParam<Crystal> {};

TEST_P(TableOfACrystal, ShowsTheCoresMatrixAndEscLeavesTheCalculatorAsItWas) {
  const Crystal& c = GetParam();
  WindowDriver app(kProgram);
  app.SetText(r::IDC_CRYSTAL, c.typed);
  const std::wstring baudBefore = app.Text(r::IDC_BAUD);
  HWND table = OpenTable(app);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(GetWindow(table, GW_OWNER), app.calculator());
  EXPECT_FALSE(IsWindowEnabled(app.calculator()));
  const HWND list = GetDlgItem(table, r::IDC_TABLE_LIST);
  EXPECT_EQ(app.Focus(), list);
  EXPECT_EQ(app.Text(GetDlgItem(table, r::IDC_TABLE_CRYSTAL)), Wide(TableCrystalLine(c.hz)));

  std::vector<std::wstring> headers;
  for (const std::string& header : TableHeaders()) {
    std::wstring text = Wide(header);
    std::replace(text.begin(), text.end(), L'\n', L' ');
    headers.push_back(text);
  }
  EXPECT_EQ(app.ListHeaders(list), headers);
  const std::vector<BaudTableRow> rows = BaudTable(c.hz, kCommonBaudRates);
  const auto cells = app.ListCells(list);
  EXPECT_EQ(cells, ExpectedCells(rows));
  if (c.hz < 2000) {  // nothing reaches a common bit rate usably from 1 kHz
    for (const auto& line : cells) {
      EXPECT_EQ(line.back(), L"\u65E0\u53EF\u7528\u5206\u9891");  // 无可用分频
    }
  }

  app.Key(VK_ESCAPE);
  ASSERT_TRUE(app.WaitUntilClosed(table));
  EXPECT_TRUE(app.WaitFor("the calculator enabled again",
                          [&] { return IsWindowEnabled(app.calculator()) != FALSE; }));
  EXPECT_EQ(app.Text(r::IDC_CRYSTAL), c.typed);
  EXPECT_EQ(app.Text(r::IDC_BAUD), baudBefore);
}

INSTANTIATE_TEST_SUITE_P(Crystals, TableOfACrystal,
                         ::testing::Values(Crystal{"TwentyMHz", L"20000000", 20000000},
                                           Crystal{"Uart11059200", L"11059200", 11059200},
                                           Crystal{"OneKHz", L"1000", 1000}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Table, TheWindowMenuEntryByItsLetterAndEveryCommandOfItsRange) {
  WindowDriver app(kProgram);
  app.PressChord(VK_MENU, VK_SPACE, 'T');  // Alt+Space, then T
  HWND table = app.WaitForWindow(kTableCaption);
  ASSERT_NE(table, nullptr);
  app.Key(VK_RETURN, GetDlgItem(table, IDCANCEL));  // Enter on 关闭
  ASSERT_TRUE(app.WaitUntilClosed(table));
  table = OpenTable(app, r::IDM_BAUD_TABLE + 0xF);  // the system's low bits
  ASSERT_NE(table, nullptr);
  app.Key(VK_ESCAPE);
  EXPECT_TRUE(app.WaitUntilClosed(table));
}

TEST(Table, CopyPutsTheLongFormOnTheClipboard) {
  WindowDriver app(kProgram);
  app.SetText(r::IDC_CRYSTAL, L"11059200");
  HWND table = OpenTable(app);
  ASSERT_NE(table, nullptr);
  const HWND list = GetDlgItem(table, r::IDC_TABLE_LIST);
  const std::vector<BaudTableRow> rows = BaudTable(11059200, kCommonBaudRates);

  // Nothing selected: every row.
  app.Click(GetDlgItem(table, r::IDC_TABLE_COPY));
  EXPECT_TRUE(app.WaitFor("the whole table on the clipboard", [&] {
    return support::ClipboardText() == CrLf(Wide(TableCopyText(rows, {}, Frame{})));
  })) << platform::WideToUtf8(support::ClipboardText());

  // One row selected: its lines alone, the same text as the Linux window's copy.
  app.SelectListRow(list, 10);
  app.Click(GetDlgItem(table, r::IDC_TABLE_COPY));
  const std::wstring expected = CrLf(Wide(
      "波特率\t分频\t计数\tU0BRG\t十六进制\t实际波特率\t误差\t评价\t最佳\t帧\t余量\t链路\n"
      "115200\t1\t6\t5\t0x05\t115200.00\t+0.00 %\t好\t是\t8N1\t+4.58 %\t可行\n"
      "115200\t8\t1\t0\t0x00\t86400.00\t-25.00 %\t差\t否\t8N1\t-28.76 %\t不可行\n"
      "115200\t32\t—\t—\t—\t太快\t—\t差\t否\t8N1\t—\t不可行\n"));
  EXPECT_TRUE(app.WaitFor("the selected row on the clipboard",
                          [&] { return support::ClipboardText() == expected; }))
      << platform::WideToUtf8(support::ClipboardText());
  app.Key(VK_ESCAPE);
  EXPECT_TRUE(app.WaitUntilClosed(table));
}

// The link budget's inputs typed into: the rows are rated under the budget as the core rates
// them, a text out of range is named with its range and changes nothing, and Copy gives the
// budget's margins.
TEST(Table, TheBudgetsInputsRateTheRowsAsTheyAreTyped) {
  WindowDriver app(kProgram);  // the start crystal, 20 MHz
  HWND table = OpenTable(app);
  ASSERT_NE(table, nullptr);
  const HWND list = GetDlgItem(table, r::IDC_TABLE_LIST);
  app.TypeInto(GetDlgItem(table, r::IDC_TABLE_FRAME), L"9E1");
  app.TypeInto(GetDlgItem(table, r::IDC_TABLE_PEER), L"3.4");
  const LinkBudget budget{*ParseFrame("9E1"), 0, 3.4};
  const std::vector<BaudTableRow> rows = BaudTable(20000000, kCommonBaudRates, kClockDividers, budget);
  const auto expected = ExpectedCells(rows);
  // 9600 as 9E1 against ±3.4 %: divider 8's +1.73 % no longer works.
  ASSERT_EQ(expected[5][6], Wide("+1.73 % ×"));
  EXPECT_TRUE(app.WaitFor("the rows rated under the budget", [&] { return app.ListCells(list) == expected; }));

  app.TypeInto(GetDlgItem(table, r::IDC_TABLE_PEER), L"-1");
  EXPECT_TRUE(app.WaitFor("the range of the other end's error", [&] {
    return app.Text(GetDlgItem(table, r::IDC_TABLE_NOTE)) == Wide(res::kTablePeerRange);
  }));
  EXPECT_EQ(app.ListCells(list), expected);

  app.SelectListRow(list, 5);
  app.Click(GetDlgItem(table, r::IDC_TABLE_COPY));
  const int row[] = {5};
  EXPECT_TRUE(app.WaitFor("the row with its margins on the clipboard", [&] {
    return support::ClipboardText() == CrLf(Wide(TableCopyText(rows, row, budget.frame)));
  })) << platform::WideToUtf8(support::ClipboardText());
  app.Key(VK_ESCAPE);
  EXPECT_TRUE(app.WaitUntilClosed(table));
}

TEST(Table, ARejectedCrystalGetsItsMessageAndNoTable) {
  WindowDriver app(kProgram);
  app.SetText(r::IDC_CRYSTAL, L"20 MHz");
  PostMessageW(app.calculator(), WM_SYSCOMMAND, r::IDM_BAUD_TABLE, 0);
  HWND box = app.WaitForWindow(L"Tolmira");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(app.MessageText(box), Wide("请键入一个数。"));
  app.Key(VK_RETURN, GetDlgItem(box, IDOK));
  ASSERT_TRUE(app.WaitUntilClosed(box));
  EXPECT_TRUE(app.WaitFor("the calculator enabled again",
                          [&] { return IsWindowEnabled(app.calculator()) != FALSE; }));
  EXPECT_EQ(FindWindowW(nullptr, kTableCaption.c_str()), nullptr);
  EXPECT_EQ(app.Text(r::IDC_CRYSTAL), L"20 MHz");
}

}  // namespace
}  // namespace tolmira
