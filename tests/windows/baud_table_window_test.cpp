// The bit-rate error table of Tolmira.exe, opened from the calculator's window menu: the shared
// cases with every cell read back from its list view and the screen against the core's view, its
// copy, its budget, and a rejected crystal.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "core/baud_table_text.h"
#include "core/baud_table_view.h"
#include "core/link_budget_input.h"
#include "core/rating_marks.h"
#include "platform/windows/wide_text.h"
#include "res/resource.h"
#include "res/table_texts.h"
#include "tests/support/table_view_cases.h"
#include "tests/windows/window_driver.h"

namespace tolmira {
namespace {

using support::WindowDriver;
namespace r = res;

const std::wstring kProgram = support::ProgramUnderTest();
const std::wstring kTableCaption = L"\u6CE2\u7279\u7387\u8BEF\u5DEE\u8868";  // 波特率误差表

std::wstring Wide(const std::string& utf8) { return platform::Utf8ToWide(utf8).value(); }

// A tip as the tooltip shows it: its lines ended the Windows way.
std::wstring WindowsTip(const std::string& tip) {
  std::wstring lines;
  for (const wchar_t c : Wide(tip)) lines += c == L'\n' ? std::wstring(L"\r\n") : std::wstring(1, c);
  return lines;
}

std::wstring CrLf(const std::wstring& text) {
  std::wstring lines;
  for (const wchar_t c : text) lines += c == L'\n' ? std::wstring(L"\r\n") : std::wstring(1, c);
  return lines;
}

// The matrix as the view has it, as the table's rows of cells.
std::vector<std::vector<std::wstring>> ExpectedCells(const BaudTableView& view) {
  std::vector<std::vector<std::wstring>> cells;
  for (std::size_t r = 0; r < view.rowCount(); ++r) {
    std::vector<std::wstring> line;
    for (const TableCell& cell : view.row(r)) line.push_back(Wide(cell.text));
    cells.push_back(line);
  }
  return cells;
}

// The table of the crystal in the box, opened as a user does, by Alt+Space and the entry's
// letter, or by the window menu's command with other low bits; null if none came.
HWND OpenTable(WindowDriver& app) {
  app.PressChord(VK_MENU, VK_SPACE, 'T');
  return app.WaitForWindow(kTableCaption);
}
HWND OpenTable(WindowDriver& app, WPARAM command) {
  PostMessageW(app.calculator(), WM_SYSCOMMAND, command, 0);
  return app.WaitForWindow(kTableCaption);
}

const support::TableCases kCases = support::ReadTableCases();

// Every header, cell, colour and alignment of the open table `table` as `view` has them; a few
// rows' tips by the pointer resting on their cells.
void ExpectAsTheView(const WindowDriver& app, HWND table, const BaudTableView& view, const std::string& step) {
  SCOPED_TRACE(step);
  const HWND list = GetDlgItem(table, r::IDC_TABLE_LIST);
  EXPECT_EQ(app.Text(GetDlgItem(table, r::IDC_TABLE_CRYSTAL)), Wide(view.heading()));
  EXPECT_EQ(app.Text(GetDlgItem(table, r::IDC_TABLE_NOTE)), CrLf(Wide(view.note())));
  std::vector<std::wstring> headers;
  std::vector<int> formats;
  for (const TableColumn& column : view.columns()) {
    std::wstring text = Wide(column.caption);
    std::replace(text.begin(), text.end(), L'\n', L' ');
    headers.push_back(text);
    formats.push_back(column.alignment == CellAlignment::kRight ? LVCFMT_RIGHT : LVCFMT_LEFT);
  }
  EXPECT_EQ(app.ListHeaders(list), headers);
  EXPECT_EQ(app.ListColumnFormats(list), formats);
  const auto expected = ExpectedCells(view);
  EXPECT_TRUE(app.WaitFor("the cells as the view has them", [&] { return app.ListCells(list) == expected; }));
  app.Settle(100);  // drawn

  // The colour behind each cell, away from its text: on the side its alignment leaves free.
  for (std::size_t row = 0; row < view.rowCount(); ++row) {
    for (std::size_t column = 0; column < view.columns().size(); ++column) {
      const TableCell& cell = view.row(row)[column];
      // (The first sub-item's rectangle is the whole row's: the second's left edge ends it.)
      RECT at = app.ListCellOnScreen(list, static_cast<int>(row), static_cast<int>(column));
      if (column == 0) at.right = app.ListCellOnScreen(list, static_cast<int>(row), 1).left;
      const bool right = view.columns()[column].alignment == CellAlignment::kRight;
      // Clear of the text, and of the dotted frame around the row that has the focus.
      const POINT probe{right ? at.left + 4 : at.right - 5, (at.top + at.bottom) / 2};
      COLORREF wanted = GetSysColor(COLOR_WINDOW);
      if (cell.rating) {
        const CellColour colour = RatingColour(*cell.rating);
        wanted = RGB(colour.red, colour.green, colour.blue);
      }
      // Greyed, half way to the dialog's face, while the list stands for the inputs last read.
      if (view.stale()) {
        const COLORREF face = GetSysColor(COLOR_BTNFACE);
        wanted = RGB((GetRValue(wanted) + GetRValue(face)) / 2, (GetGValue(wanted) + GetGValue(face)) / 2,
                     (GetBValue(wanted) + GetBValue(face)) / 2);
      }
      EXPECT_EQ(app.ScreenPixel(probe), wanted) << "row " << row << " column " << column;
    }
  }

  // The tip follows the cell under the pointer: each error cell of the first, a middle and the
  // last row, and a cell that has none (the pointer resting on every cell would take minutes).
  for (const std::size_t row : {std::size_t{0}, view.rowCount() / 2, view.rowCount() - 1}) {
    for (std::size_t column = 0; column < view.columns().size(); ++column) {
      const std::wstring tip = WindowsTip(view.row(row)[column].tip);
      const bool errorCell = column % 3 == 0 && column > 0 && column + 1 < view.columns().size();
      if (!errorCell && (column != 1 || row != 0)) continue;
      RECT at = app.ListCellOnScreen(list, static_cast<int>(row), static_cast<int>(column));
      if (column == 0) at.right = app.ListCellOnScreen(list, static_cast<int>(row), 1).left;
      app.MovePointer({(at.left + at.right) / 2, (at.top + at.bottom) / 2});
      if (tip.empty()) {
        app.Settle(1000);
        EXPECT_EQ(app.ShownTip(), L"") << "row " << row << " column " << column;
      } else {
        EXPECT_TRUE(app.WaitFor("the cell's tip", [&] { return app.ShownTip() == tip; }, 5000))
            << "row " << row << " column " << column << ": " << platform::WideToUtf8(app.ShownTip());
      }
    }
  }
  app.MovePointer({0, 0});
}

class TableCases : public ::testing::TestWithParam<std::size_t> {};

// Each shared crystal: the table opened from the menu, then each budget typed into its inputs,
// and everything it shows held against the core's view after the same.
TEST_P(TableCases, ShowEveryCellAsTheViewHasIt) {
  const support::TableCrystal& crystal = kCases.crystals[GetParam()];
  WindowDriver app(kProgram);
  app.SetText(r::IDC_CRYSTAL, Wide(crystal.typed));
  const std::wstring baudBefore = app.Text(r::IDC_BAUD);
  HWND table = OpenTable(app);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(GetWindow(table, GW_OWNER), app.calculator());
  EXPECT_FALSE(IsWindowEnabled(app.calculator()));
  EXPECT_EQ(app.Focus(), GetDlgItem(table, r::IDC_TABLE_LIST));
  BaudTableView view(crystal.hz);
  const int inputs[] = {r::IDC_TABLE_FRAME, r::IDC_TABLE_PPM, r::IDC_TABLE_PEER};
  for (std::size_t i = 0; i < std::size(inputs); ++i) {
    EXPECT_EQ(app.Text(GetDlgItem(table, inputs[i])), Wide(view.budgetText(support::kBudgetInputs[i])));
  }
  ExpectAsTheView(app, table, view, "on opening");
  for (const support::TableBudget& budget : kCases.budgets) {
    for (std::size_t i = 0; i < std::size(inputs); ++i) app.TypeInto(GetDlgItem(table, inputs[i]), Wide(budget.texts[i]));
    support::TypeBudget(view, budget);
    ExpectAsTheView(app, table, view, budget.name);
  }

  app.Key(VK_ESCAPE, GetDlgItem(table, r::IDC_TABLE_LIST));
  ASSERT_TRUE(app.WaitUntilClosed(table));
  EXPECT_TRUE(app.WaitFor("the calculator enabled again",
                          [&] { return IsWindowEnabled(app.calculator()) != FALSE; }));
  EXPECT_EQ(app.Text(r::IDC_CRYSTAL), Wide(crystal.typed));
  EXPECT_EQ(app.Text(r::IDC_BAUD), baudBefore);
}

INSTANTIATE_TEST_SUITE_P(Shared, TableCases, ::testing::Range(std::size_t{0}, kCases.crystals.size()),
                         [](const auto& row) {
                           std::string name;
                           for (const char c : kCases.crystals[row.param].name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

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
  const BaudTableView view(11059200);

  // Nothing selected: every row.
  app.Click(GetDlgItem(table, r::IDC_TABLE_COPY));
  EXPECT_TRUE(app.WaitFor("the whole table on the clipboard", [&] {
    return support::ClipboardText() == CrLf(Wide(view.CopyText({})));
  })) << platform::WideToUtf8(support::ClipboardText());

  // One row selected: its lines alone, the same text as the Linux window's copy.
  app.SelectListRow(list, 10);
  app.Click(GetDlgItem(table, r::IDC_TABLE_COPY));
  const std::wstring expected = CrLf(Wide(
      "晶振频率：11059200 Hz\n帧格式\t8N1\n晶振容差 ±ppm\t0\n对端误差 ±%\t0\n对端\t任意\n对端采样\t16 倍 三取二\n\n"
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
  BaudTableView view(20000000);
  support::TypeBudget(view, {"", {"9E1", "0", "3.4"}});
  const auto expected = ExpectedCells(view);
  // 9600 as 9E1 against ±3.4 %: divider 8's +1.73 % no longer works.
  ASSERT_EQ(expected[5][6], Wide("+1.73 % ×"));
  EXPECT_TRUE(app.WaitFor("the rows rated under the budget", [&] { return app.ListCells(list) == expected; }));

  app.TypeInto(GetDlgItem(table, r::IDC_TABLE_PEER), L"-1");
  support::TypeBudget(view, {"", {"9E1", "0", "-1"}});
  EXPECT_TRUE(app.WaitFor("the range of the other end's error", [&] {
    return app.Text(GetDlgItem(table, r::IDC_TABLE_NOTE)) == CrLf(Wide(view.note()));
  }));
  EXPECT_TRUE(view.note().starts_with(ReadBudget({"9E1", "0", "-1"}).messages[2]));
  EXPECT_EQ(app.ListCells(list), expected);
  EXPECT_TRUE(view.stale());  // drawn greyed: it stands for ±3.4 %

  app.SelectListRow(list, 5);
  app.Click(GetDlgItem(table, r::IDC_TABLE_COPY));
  const int row[] = {5};
  EXPECT_TRUE(app.WaitFor("the row with its margins on the clipboard", [&] {
    return support::ClipboardText() == CrLf(Wide(view.CopyRows(row)));
  })) << platform::WideToUtf8(support::ClipboardText());
  app.Key(VK_ESCAPE);
  EXPECT_TRUE(app.WaitUntilClosed(table));
}

TEST(Table, ARejectedCrystalGetsItsMessageAndNoTable) {
  WindowDriver app(kProgram);
  app.SetText(r::IDC_CRYSTAL, L"20 MHz");
  app.PressChord(VK_MENU, VK_SPACE, 'T');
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
