// The shared cases of how a window follows its inputs (tests/support/window_cases.json): the
// core's view after each case's keys holds what was worked out by hand. The Qt, Wine and browser
// suites hold their windows to this same view.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/window_view_cases.h"

namespace tolmira {
namespace {

TEST(WindowCases, TheViewAfterTheKeysIsWhatWasWorkedOut) {
  for (const support::WindowCase& c : support::ReadWindowCases()) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.window, nullptr);
    const auto opened = support::OpenedView(c);
    const std::unique_ptr<WindowView>& view = opened->view;
    support::TypeCase(*view, c);
    EXPECT_EQ(view->stale(), c.stale);
    for (const ViewInput& input : view->inputs()) {
      const bool named = std::find(c.rejected.begin(), c.rejected.end(), input.key) != c.rejected.end();
      EXPECT_EQ(input.rejected, named) << input.key;
      const bool off = std::find(c.off.begin(), c.off.end(), input.key) != c.off.end();
      EXPECT_EQ(input.counts, !off) << input.key;
    }
    if (c.note) {
      EXPECT_EQ(view->note(), *c.note);
    }
    if (c.rows) {
      EXPECT_EQ(view->lists()[0].rowCount(), *c.rows);
    }
    if (c.columns) {
      EXPECT_EQ(view->lists()[0].columns.size(), *c.columns);
    }
    for (const support::ExpectedCell& cell : c.cells) {
      const TableCell& shown = view->lists()[0].row(cell.row)[cell.column];
      EXPECT_EQ(shown.text, cell.text);
      EXPECT_EQ(shown.rating, cell.rating) << cell.text;
    }
    // While stale, 使用 takes nothing from any row.
    for (std::size_t l = 0; l < view->lists().size(); ++l) {
      if (view->stale() && view->lists()[l].rowCount() > 0) {
        EXPECT_EQ(view->UsedCrystal(l, 0), std::nullopt);
      }
    }
    if (c.useExact >= 0) {
      const std::optional<double> used = view->UsedCrystal(CrystalPlanView::kExactList, static_cast<std::size_t>(c.useExact));
      ASSERT_TRUE(used.has_value());
      EXPECT_EQ(FormatReal(*used, 15), *c.crystalAfter);
    }
  }
}

}  // namespace
}  // namespace tolmira
