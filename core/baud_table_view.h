// The bit-rate table window's behaviour, the same in every front end: for the crystal the
// calculator read for it, the matrix of the common bit rates and the three dividers with what
// each cell says, how it is rated and aligned and what its tooltip tells, the best setting of
// each rate, and the link budget's three inputs, which follow as every window's inputs do
// (core/window_view.h). Qt, Win32 and the page draw this and send the inputs' texts back;
// nothing else.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/baud_table.h"
#include "core/link_budget_input.h"
#include "core/window_view.h"
#include "res/resource.h"

namespace tolmira {

// Each input of the link budget and its box in the table's template (103), in the order of
// BudgetInput.
inline constexpr std::pair<BudgetInput, int> kBudgetInputControls[kBudgetInputCount] = {
    {BudgetInput::kFrame, res::IDC_TABLE_FRAME},       {BudgetInput::kCrystalPpm, res::IDC_TABLE_PPM},
    {BudgetInput::kPeerError, res::IDC_TABLE_PEER},    {BudgetInput::kPeerChip, res::IDC_TABLE_CHIP},
    {BudgetInput::kPeerSampling, res::IDC_TABLE_SAMPLING},
};

class BaudTableView : public WindowView {
 public:
  // The table for `crystalHz` (Calculator::ReadTableCrystal), its budget's inputs starting from
  // the shared link where `keeping` has one (what is typed here is written back to it) or,
  // without one, from the starting texts 8N1, 0, 0.
  explicit BaudTableView(double crystalHz, ViewKeeping keeping = {});

  // "晶振频率：20000000 Hz"
  const std::string& heading() const { return heading_; }

  // One input of the link budget. Setting one rates the table anew when all three read;
  // otherwise note() names each refused input and the table stays as the last budget read left it.
  //   kCrystalPpm "100"    -> rated against ±100 ppm, note ""
  //   kFrame "8X1"         -> note "帧格式为数据位 7、8 或 9，...\n列表仍按上次可读的输入：帧格式 8N1"
  const std::string& budgetText(BudgetInput input) const { return inputText(static_cast<std::size_t>(input)); }
  void SetBudgetText(BudgetInput input, std::string_view text);
  const LinkBudget& budget() const { return budget_; }

  // The columns: the bit rate, the count, U0BRG and error of each divider, the best setting.
  // Every number stands to the right, the best setting's words to the left.
  std::span<const TableColumn> columns() const { return lists()[0].columns; }
  std::size_t rowCount() const { return settings_.size() / kDividersShown; }
  // A bit rate's row, a cell a column:
  //   20 MHz, 9600: "9600"; "130", "0x81", "+0.16 % ★" (good, tip "实际波特率 9615.38\n8N1 余量
  //   4.41 %"); "16", "0x0F", "+1.73 % !" (marginal); ...; "分频 1 ✓" (good)
  std::span<const TableCell> row(std::size_t rate) const { return lists()[0].row(rate); }
  // The settings behind the row, one per divider in column order.
  std::span<const BaudTableRow> settings(std::size_t rate) const;
  // The setting 帧时序 draws for a row: its best, or its first where no divider reaches the rate.
  const BaudQuality& TimingSetting(std::size_t rate) const;

  // What 复制 puts on the clipboard: the budget's inputs, then the long form of the rows given
  // (every row where none is), a line each setting, '\n' ended.
  std::string CopyRows(std::span<const int> selectedRows) const;

  static constexpr std::size_t kDividersShown = std::size(kClockDividers);

  // The settings of any such table, the window's and tolmira-cli's: for each bit rate, for each
  // crystal, each divider in the order given, rated under `budget`.
  static std::vector<BaudTableRow> Settings(std::span<const double> crystals, std::span<const double> bauds,
                                            std::span<const std::int32_t> dividers, const LinkBudget& budget);

 protected:
  std::vector<std::string> Read() override;
  std::string CopyPreamble() const override { return heading_ + "\n"; }
  std::vector<LabelText> labels() const override { return {{res::IDC_TABLE_CRYSTAL, heading_}}; }
  int focusControl() const override { return res::IDC_TABLE_LIST; }  // the arrows reach the rows first
  std::vector<RowOpener> rowOpeners() const override { return {{res::IDC_TABLE_TIMING, res::IDD_FRAME_TIMING}}; }
  std::optional<BaudQuality> RowSetting(std::size_t, std::size_t row) const override {
    return row < rowCount() ? std::optional(TimingSetting(row)) : std::nullopt;
  }
  std::optional<std::string> ListCopyText(std::size_t list, std::span<const int> rows) const override;

 private:
  void Rate();

  double crystalHz_;
  std::string heading_;
  LinkBudget budget_;
  std::vector<BaudTableRow> settings_;
};

}  // namespace tolmira
