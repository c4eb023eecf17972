// The crystal planner window's behaviour, the same in every front end, as the bit-rate table's
// view is for the table: the inputs (the bit rates, the link budget, the range) with their
// starting texts, the line that names an input it cannot read, the ranked crystals as rated
// cells under their columns, the exact frequencies below them, and the crystal a row stands for,
// which 使用 puts into the calculator.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/baud_table_view.h"
#include "core/crystal_plan.h"
#include "res/resource.h"

namespace tolmira {

enum class PlanInput { kRates, kFrame, kCrystalPpm, kPeerError, kFrom, kTo };
inline constexpr std::size_t kPlanInputCount = 6;
// Each input and its box in the planner's template (104), in the order above.
inline constexpr std::pair<PlanInput, int> kPlanInputControls[kPlanInputCount] = {
    {PlanInput::kRates, res::IDC_PLAN_RATES}, {PlanInput::kFrame, res::IDC_PLAN_FRAME},
    {PlanInput::kCrystalPpm, res::IDC_PLAN_PPM}, {PlanInput::kPeerError, res::IDC_PLAN_PEER},
    {PlanInput::kFrom, res::IDC_PLAN_FROM}, {PlanInput::kTo, res::IDC_PLAN_TO},
};

class CrystalPlanView {
 public:
  // Planned for the starting texts: 9600 and 115200, 8N1 against an exact other end, 1M to 50M.
  CrystalPlanView();

  // An input's text. Setting one plans anew when every input reads; otherwise note() names
  // what the first one that does not accepts, and the list stays as it was.
  //   kRates "9600 115.2k 10400" -> three rates   kRates "9600.5" -> note "波特率为 1 到 8 个整数，..."
  //   kFrom "" -> 1 MHz, the default             kTo "20M" -> up to 20 MHz
  const std::string& inputText(PlanInput input) const { return texts_[static_cast<std::size_t>(input)]; }
  void SetInputText(PlanInput input, std::string_view text);
  const std::string& note() const { return note_; }

  // The columns: the crystal, its worst margin and error, one for each rate, what fails.
  std::span<const TableColumn> columns() const { return columns_; }
  std::size_t rowCount() const { return plan_.crystals.size(); }
  //   11.0592 MHz for 9600, 115200: "11059200 ✓", "+4.58 %", "+0.00 %", "1 0x47 +0.00 %",
  //   "1 0x05 +0.00 %", ""; the crystal's cell rated as the table rates its worst rate
  std::span<const TableCell> row(std::size_t crystal) const;
  double crystalHz(std::size_t crystal) const { return plan_.crystals[crystal].hz; }
  // The exact frequencies, a line each: "11059200 Hz（常备）"; or the lowest above the range.
  const std::string& exactText() const { return exactText_; }

  const PlanRequest& request() const { return request_; }
  const CrystalPlan& plan() const { return plan_; }

 private:
  void Plan();

  std::string texts_[kPlanInputCount];
  std::string note_;
  PlanRequest request_;
  CrystalPlan plan_;
  std::vector<TableColumn> columns_;
  std::vector<TableCell> cells_;  // row after row
  std::string exactText_;
};

}  // namespace tolmira
