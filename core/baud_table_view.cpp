/*
 * Builds the bit-rate matrix for one crystal and rates it against a link budget that the user can
 * edit. The constructor fills the table from the starting budget. After that Read parses the
 * budget texts and, when they are readable, stores the budget and has Rate rebuild everything
 * shown. Rate leaves its results in settings_, one flat array grouped by bit rate, and the row
 * lookups, the timing choice and the copied text are all taken from that array.
 */
#include "core/baud_table_view.h"
#include "core/rating_marks.h"

#include <array>

#include "core/baud_table_text.h"

namespace tolmira {
namespace {

constexpr std::size_t kColumnsPerDivider = 3;
// Keeps the box ids alone, in the order of kBudgetInputControls. SetBudgetText casts a BudgetInput
// straight to an index, so that order must match the enum's.
constexpr std::array<int, kBudgetInputCount> kBudgetControls = [] {
  std::array<int, kBudgetInputCount> controls{};
  for (std::size_t i = 0; i < kBudgetInputCount; ++i) controls[i] = kBudgetInputControls[i].second;
  return controls;
}();
constexpr ViewListPlace kTableLists[] = {{res::IDC_TABLE_LIST, std::size(kCommonBaudRates)}};  // the whole matrix

}  // namespace

BaudTableView::BaudTableView(double crystalHz, ViewKeeping keeping)
    : WindowView(res::IDD_BAUD_TABLE, kBudgetControls, StartingBudgetTexts(), kBudgetKeys, res::IDC_TABLE_NOTE,
                 res::IDC_TABLE_COPY, 0, kTableLists, keeping),
      crystalHz_(crystalHz),
      heading_(TableCrystalLine(crystalHz)) {
  Rate();  // the starting budget's table, which a budget that does not read leaves standing
  Follow();
}

void BaudTableView::SetBudgetText(BudgetInput input, std::string_view text) {
  SetInputText(static_cast<std::size_t>(input), text);
}

std::vector<std::string> BaudTableView::Read() {
  const BudgetReading reading = ReadBudget(LinkTexts());
  // A refused text skips this branch, so budget_, settings_ and the cells keep agreeing with one
  // another. The messages are returned either way.
  if (reading.budget) {
    budget_ = *reading.budget;
    Rate();
  }
  return {reading.messages.begin(), reading.messages.end()};
}

void BaudTableView::Rate() {
  settings_ = Settings(std::span(&crystalHz_, 1), kCommonBaudRates, kClockDividers, budget_);
  std::vector<TableColumn> columns;
  const std::vector<std::string> captions = TableHeaders();
  for (std::size_t c = 0; c < captions.size(); ++c) {
    const bool words = c + 1 == captions.size();  // the best setting
    columns.push_back({captions[c], words ? CellAlignment::kLeft : CellAlignment::kRight});
  }
  std::vector<TableCell> cells;
  cells.reserve(rowCount() * columns.size());
  for (std::size_t rate = 0; rate < rowCount(); ++rate) {
    // Points into settings_, so it holds only until the next Rate replaces that vector.
    const std::span<const BaudTableRow> of = settings(rate);
    cells.push_back({TableBaudText(of.front()), std::nullopt, {}, {}});
    for (const BaudTableRow& setting : of) {
      cells.push_back({TableCountText(setting), setting.rating, {}, {}});
      cells.push_back({TableRegisterText(setting), setting.rating, {}, {}});
      cells.push_back({TableErrorText(setting), setting.rating, TableErrorTip(setting, budget_), TableErrorSign(setting)});
    }
    const BaudTableRow* best = BestRow(of);
    const Rating rating = best ? best->rating : Rating::kBad;
    cells.push_back({TableBestText(of), rating, {}, best ? RatingSign(rating) : std::string()});
  }
  // With three dividers a row is 1 + 3 * 3 + 1 = 11 cells. Adding a cell to the loop above means
  // changing kColumnsPerDivider and the headers too.
  static_assert(1 + kDividersShown * kColumnsPerDivider + 1 == kTableColumnCount);
  SetList(0, std::move(columns), std::move(cells));
}

std::vector<BaudTableRow> BaudTableView::Settings(std::span<const double> crystals, std::span<const double> bauds,
                                                  std::span<const std::int32_t> dividers, const LinkBudget& budget) {
  std::vector<BaudTableRow> rows;
  // Rates vary slowest, then crystals, then dividers. With one crystal, a rate's settings
  // therefore lie side by side, which settings(rate) depends on.
  for (const double& baud : bauds) {
    for (const double crystal : crystals) {
      const std::vector<BaudTableRow> ofOne = BaudTable(crystal, std::span(&baud, 1), dividers, budget);
      rows.insert(rows.end(), ofOne.begin(), ofOne.end());
    }
  }
  return rows;
}

// `rate` must be below rowCount(), as subspan does not check it. With three dividers, rate 2
// covers elements 6 to 8.
std::span<const BaudTableRow> BaudTableView::settings(std::size_t rate) const {
  return std::span<const BaudTableRow>(settings_).subspan(rate * kDividersShown, kDividersShown);
}

const BaudQuality& BaudTableView::TimingSetting(std::size_t rate) const {
  const BaudTableRow* best = BestRow(settings(rate));
  return best != nullptr ? best->quality : settings(rate).front().quality;
}

std::optional<std::string> BaudTableView::ListCopyText(std::size_t, std::span<const int> rows) const {
  return TableCopyText(settings_, rows, budget_.frame);
}

std::string BaudTableView::CopyRows(std::span<const int> selectedRows) const {
  // The base class takes one vector of rows for each list, and this window has a single list.
  const std::vector<int> rows(selectedRows.begin(), selectedRows.end());
  return WindowView::CopyText(std::span<const std::vector<int>>(&rows, 1));
}

}  // namespace tolmira
