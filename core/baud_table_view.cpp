#include "core/baud_table_view.h"

#include "core/baud_table_text.h"

namespace tolmira {
namespace {

constexpr std::size_t kColumnsPerDivider = 3;

}  // namespace

BaudTableView::BaudTableView(double crystalHz)
    : crystalHz_(crystalHz),
      heading_(TableCrystalLine(crystalHz)),
      budgetTexts_{FrameName(Frame{}), "0", "0"} {
  const std::vector<std::string> captions = TableHeaders();
  for (std::size_t c = 0; c < captions.size(); ++c) {
    const bool words = c + 1 == captions.size();  // the best setting
    columns_.push_back({captions[c], words ? CellAlignment::kLeft : CellAlignment::kRight});
  }
  Rate();
}

const std::string& BaudTableView::budgetText(BudgetInput input) const {
  return budgetTexts_[static_cast<std::size_t>(input)];
}

void BaudTableView::SetBudgetText(BudgetInput input, std::string_view text) {
  budgetTexts_[static_cast<std::size_t>(input)] = std::string(text);
  const BudgetReading reading = ReadBudget(budgetTexts_[0], budgetTexts_[1], budgetTexts_[2]);
  note_ = reading.budget ? std::string() : reading.message;
  if (!reading.budget) return;
  budget_ = *reading.budget;
  Rate();
}

void BaudTableView::Rate() {
  settings_ = BaudTable(crystalHz_, kCommonBaudRates, kClockDividers, budget_);
  cells_.clear();
  cells_.reserve(rowCount() * columns_.size());
  for (std::size_t rate = 0; rate < rowCount(); ++rate) {
    const std::span<const BaudTableRow> of = settings(rate);
    cells_.push_back({TableBaudText(of.front()), std::nullopt, {}});
    for (const BaudTableRow& setting : of) {
      cells_.push_back({TableCountText(setting), setting.rating, {}});
      cells_.push_back({TableRegisterText(setting), setting.rating, {}});
      cells_.push_back({TableErrorText(setting), setting.rating, TableErrorTip(setting, budget_.frame)});
    }
    const BaudTableRow* best = BestRow(of);
    cells_.push_back({TableBestText(of), best ? std::optional(best->rating) : std::optional(Rating::kBad), {}});
  }
  static_assert(1 + kDividersShown * kColumnsPerDivider + 1 == kTableColumnCount);
}

std::span<const TableCell> BaudTableView::row(std::size_t rate) const {
  return std::span<const TableCell>(cells_).subspan(rate * columns_.size(), columns_.size());
}

std::span<const BaudTableRow> BaudTableView::settings(std::size_t rate) const {
  return std::span<const BaudTableRow>(settings_).subspan(rate * kDividersShown, kDividersShown);
}

std::string BaudTableView::CopyText(std::span<const int> selectedRows) const {
  return TableCopyText(settings_, selectedRows, budget_.frame);
}

}  // namespace tolmira
