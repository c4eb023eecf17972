// The bit-rate table window's behaviour, the same in every front end: for the crystal the
// calculator read for it, the matrix of the common bit rates and the three dividers with what
// each cell says, how it is rated and aligned and what its tooltip tells, the best setting of
// each rate, and the link budget's three inputs with the texts they start from, the last budget
// they gave and the line that names a text out of range. Qt, Win32 and the page draw this and
// send the inputs' texts back; nothing else.
#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/baud_table.h"
#include "core/link_budget_input.h"
#include "res/resource.h"

namespace tolmira {

// Each input of the link budget and its box in the table's template (103), in the order of
// BudgetInput.
inline constexpr std::pair<BudgetInput, int> kBudgetInputControls[3] = {
    {BudgetInput::kFrame, res::IDC_TABLE_FRAME},
    {BudgetInput::kCrystalPpm, res::IDC_TABLE_PPM},
    {BudgetInput::kPeerError, res::IDC_TABLE_PEER},
};

enum class CellAlignment { kLeft, kRight };

struct TableColumn {
  std::string caption;  // "分频 1\n计数": two lines where the header has room for them
  CellAlignment alignment;  // of the caption and of every cell below it
};

struct TableCell {
  std::string text;
  std::optional<Rating> rating;  // the colour behind it (RatingColour); none for the bit rate
  std::string tip;               // "" where it has none
};

class BaudTableView {
 public:
  // The table for `crystalHz` (Calculator::ReadTableCrystal), under the inputs' starting texts.
  explicit BaudTableView(double crystalHz);

  // "晶振频率：20000000 Hz"
  const std::string& heading() const { return heading_; }

  // One input of the link budget: its text, "8N1", "0" and "0" to begin with. Setting one rates
  // the table anew when all three are accepted; otherwise note() names what the refused input
  // accepts and the table stays as the last budget accepted left it.
  //   kCrystalPpm "100"    -> rated against ±100 ppm, note ""
  //   kFrame "8X1"         -> note "帧格式为数据位 7、8 或 9，...", the cells as they were
  const std::string& budgetText(BudgetInput input) const;
  void SetBudgetText(BudgetInput input, std::string_view text);
  const std::string& note() const { return note_; }
  const LinkBudget& budget() const { return budget_; }

  // The columns: the bit rate, the count, U0BRG and error of each divider, the best setting.
  // Every number stands to the right, the best setting's words to the left.
  std::span<const TableColumn> columns() const { return columns_; }
  std::size_t rowCount() const { return settings_.size() / kDividersShown; }
  // A bit rate's row, a cell a column:
  //   20 MHz, 9600: "9600"; "130", "0x81", "+0.16 % ★" (good, tip "实际波特率 9615.38\n8N1 余量
  //   4.41 %"); "16", "0x0F", "+1.73 % !" (marginal); ...; "分频 1 ✓" (good)
  std::span<const TableCell> row(std::size_t rate) const;
  // The settings behind the row, one per divider in column order.
  std::span<const BaudTableRow> settings(std::size_t rate) const;

  // What 复制 puts on the clipboard: the long form of the rows given (every row where none is),
  // a line each setting, '\n' ended.
  std::string CopyText(std::span<const int> selectedRows) const;

  static constexpr std::size_t kDividersShown = std::size(kClockDividers);

 private:
  void Rate();

  double crystalHz_;
  std::string heading_;
  std::string budgetTexts_[3];
  std::string note_;
  LinkBudget budget_;
  std::vector<TableColumn> columns_;
  std::vector<BaudTableRow> settings_;
  std::vector<TableCell> cells_;  // row after row
};

}  // namespace tolmira
