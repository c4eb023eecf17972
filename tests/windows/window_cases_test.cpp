// The shared cases of how a window follows its inputs (tests/support/window_cases.json) in
// Tolmira.exe, driven from another process as a user drives it: the window opened by Alt+Space
// and its letter, each text typed over its input's selected text (an entry of a drop-down reached
// by Home and Down), and then what the window shows
// read back against the core's view after the same keys: the note, each rejected box on the
// colour of a bad rating, the lists drawn greyed while stale, every cell and the ratings worked
// out by hand; 使用, Enter and a double click taking nothing from stale lists; an exact frequency
// taken by 使用.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/baud_table_text.h"
#include "core/rating_marks.h"
#include "platform/windows/wide_text.h"
#include "res/dialog_templates.h"
#include "res/resource.h"
#include "res/window_list.h"
#include "tests/support/window_view_cases.h"
#include "tests/windows/window_driver.h"

namespace tolmira {
namespace {

using support::WindowDriver;

std::wstring Wide(const std::string& utf8) { return platform::Utf8ToWide(utf8).value(); }

COLORREF Colour(Rating rating) {
  const CellColour c = RatingColour(rating);
  return RGB(c.red, c.green, c.blue);
}

COLORREF HalfWayToTheFace(COLORREF colour) {
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  return RGB((GetRValue(colour) + GetRValue(face)) / 2, (GetGValue(colour) + GetGValue(face)) / 2,
             (GetBValue(colour) + GetBValue(face)) / 2);
}

// The colour inside a box, on the side its text leaves free.
COLORREF BoxBackground(const WindowDriver& app, HWND box) {
  RECT at{};
  GetWindowRect(box, &at);
  const bool right = (GetWindowLongPtrW(box, GWL_STYLE) & ES_RIGHT) != 0;
  return app.ScreenPixel({right ? at.left + 4 : at.right - 5, (at.top + at.bottom) / 2});
}

class WindowCases : public ::testing::TestWithParam<std::size_t> {};

TEST_P(WindowCases, AsTheViewHasIt) {
  const support::WindowCase c = support::ReadWindowCases()[GetParam()];
  WindowDriver app(support::ProgramUnderTest());
  if (!c.crystal.empty()) app.SetText(res::IDC_CRYSTAL, Wide(c.crystal));
  const std::wstring crystalBefore = app.Text(res::IDC_CRYSTAL);
  const auto opened = support::OpenedView(c);
  const std::unique_ptr<WindowView>& view = opened->view;
  support::TypeCase(*view, c);
  app.PressChord(VK_MENU, VK_SPACE, static_cast<WORD>(res::AccessLetter(c.window->menuText)));
  const res::DialogTemplate* dialog = res::FindDialogTemplate(c.window->templateId);
  const HWND window = app.WaitForWindow(Wide(std::string(dialog->caption)));
  ASSERT_NE(window, nullptr);
  for (const support::TypedText& typed : c.typed) {
    const ViewInput& input = view->inputs()[support::InputNamed(*view, typed.input)];
    const HWND box = GetDlgItem(window, input.control);
    if (!input.choices.empty()) {
      const auto entry = std::find_if(input.choices.begin(), input.choices.end(),
                                      [&](const InputChoice& e) { return e.name == typed.text; });
      app.ChooseIn(box, static_cast<int>(entry - input.choices.begin()));
      continue;
    }
    app.TypeInto(box, typed.text.empty() ? std::wstring(1, L'\b') : Wide(typed.text));
  }
  EXPECT_TRUE(app.WaitFor("the note as the view has it", [&] {
    return app.Text(GetDlgItem(window, view->noteControl())) == platform::WindowsLines(Wide(view->note()));
  })) << platform::WideToUtf8(app.Text(GetDlgItem(window, view->noteControl())));
  app.Settle(300);  // drawn
  for (const ViewInput& input : view->inputs()) {
    const HWND control = GetDlgItem(window, input.control);
    EXPECT_EQ(IsWindowEnabled(control) != FALSE, input.counts) << input.key;
    if (!input.choices.empty()) {
      EXPECT_EQ(app.Text(control), Wide(std::string(input.Shown(input.text)))) << input.key;
      continue;
    }
    const bool marked = BoxBackground(app, control) == Colour(Rating::kBad);
    EXPECT_EQ(marked, input.rejected) << input.key;
  }
  for (const ViewList& list : view->lists()) {
    const HWND shown = GetDlgItem(window, list.control);
    std::vector<std::vector<std::wstring>> cells;
    for (std::size_t r = 0; r < list.rowCount(); ++r) {
      std::vector<std::wstring> line;
      for (const TableCell& cell : list.row(r)) line.push_back(Wide(cell.text));
      cells.push_back(line);
    }
    EXPECT_EQ(app.ListCells(shown), cells);
    // The first cell of the last row in view (which nothing selects but where it is the only
    // one) when it has no rating: the list's own colour, or half way to the face when greyed.
    const std::size_t last = std::min(list.rowCount(), list.rowsShown) - 1;
    if (list.rowCount() > 0 && !list.row(last)[0].rating && (last > 0 || view->stale())) {
      RECT at = app.ListCellOnScreen(shown, static_cast<int>(last), 0);
      at.right = list.columns.size() > 1 ? app.ListCellOnScreen(shown, static_cast<int>(last), 1).left : at.right;
      const COLORREF white = GetSysColor(COLOR_WINDOW);
      EXPECT_EQ(app.ScreenPixel({at.left + 4, (at.top + at.bottom) / 2}), view->stale() ? HalfWayToTheFace(white) : white);
    }
  }
  const HWND first = GetDlgItem(window, view->lists()[0].control);
  for (const support::ExpectedCell& cell : c.cells) {
    EXPECT_EQ(app.ListCells(first)[cell.row][cell.column], Wide(cell.text));
    const RECT at = app.ListCellOnScreen(first, static_cast<int>(cell.row), static_cast<int>(cell.column));
    EXPECT_EQ(app.ScreenPixel({at.left + 4, (at.top + at.bottom) / 2}), Colour(cell.rating)) << cell.text;
  }
  if (c.use) {
    // 使用, Enter and a double click on the first row: nothing taken, the window stays.
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(window, IDOK)));
    app.Key(VK_RETURN);
    const RECT at = app.ListCellOnScreen(first, 0, 0);
    app.MovePointer({at.left + 4, (at.top + at.bottom) / 2});
    app.ClickPointer(true);
    app.Settle(300);
    EXPECT_EQ(app.ShownWindow(Wide(std::string(dialog->caption))), window);
  }
  if (c.useExact >= 0) {
    const HWND exact = GetDlgItem(window, view->lists()[CrystalPlanView::kExactList].control);
    // The row clicked, then Enter on the list: 使用, the default button.
    const RECT at = app.ListCellOnScreen(exact, c.useExact, 0);
    app.MovePointer({at.left + 4, (at.top + at.bottom) / 2});
    app.ClickPointer();
    app.Key(VK_RETURN);
    ASSERT_TRUE(app.WaitUntilClosed(window));
  } else {
    app.Key(VK_ESCAPE);
    ASSERT_TRUE(app.WaitUntilClosed(window));
  }
  const std::wstring expected = c.crystalAfter ? Wide(*c.crystalAfter) : crystalBefore;
  EXPECT_TRUE(app.WaitFor("the crystal box", [&] { return app.Text(res::IDC_CRYSTAL) == expected; }))
      << platform::WideToUtf8(app.Text(res::IDC_CRYSTAL));
}

INSTANTIATE_TEST_SUITE_P(Shared, WindowCases, ::testing::Range(std::size_t{0}, support::ReadWindowCases().size()));

}  // namespace
}  // namespace tolmira
