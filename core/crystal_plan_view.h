// The crystal planner window's behaviour, the same in every front end, as the bit-rate table's
// view is for the table: the inputs (the bit rates, the link budget, the range) with their
// starting texts, following as every window's inputs do (core/window_view.h), the ranked
// crystals as rated cells under their columns, the exact frequencies below them as a list of
// their own, and the crystal a row of either stands for, which 使用 puts into the calculator.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/baud_table_view.h"
#include "core/cell_words.h"
#include "core/crystal_plan.h"
#include "core/link_budget_input.h"
#include "core/window_view.h"
#include "res/resource.h"

namespace tolmira {

// The link budget's inputs after the rates, in the order of BudgetInput.
enum class PlanInput { kRates, kFrame, kCrystalPpm, kPeerError, kPeerChip, kPeerSampling, kFrom, kTo };
inline constexpr std::size_t kPlanInputCount = 8;
// Each input and its box in the planner's template (104), in the order above.
inline constexpr std::pair<PlanInput, int> kPlanInputControls[kPlanInputCount] = {
    {PlanInput::kRates, res::IDC_PLAN_RATES},       {PlanInput::kFrame, res::IDC_PLAN_FRAME},
    {PlanInput::kCrystalPpm, res::IDC_PLAN_PPM},    {PlanInput::kPeerError, res::IDC_PLAN_PEER},
    {PlanInput::kPeerChip, res::IDC_PLAN_CHIP},     {PlanInput::kPeerSampling, res::IDC_PLAN_SAMPLING},
    {PlanInput::kFrom, res::IDC_PLAN_FROM},         {PlanInput::kTo, res::IDC_PLAN_TO},
};

// The rates of the planner's list as typed, each word apart, in order: "9600, 115.2k" -> "9600",
// "115.2k"; separated by commas, semicolons, spaces, tabs, "，", "、" or "；".
std::vector<std::string> RateWords(std::string_view text);

class CrystalPlanView : public WindowView {
 public:
  // Planned for the starting texts: 9600 and 115200 against an exact other end, 1M to 50M, or
  // for the texts `keeping` kept from the last time; the link budget's three inputs start from
  // its shared link where it has one (and what is typed into them is written back to it), else
  // 8N1, 0, 0.
  explicit CrystalPlanView(ViewKeeping keeping = {});

  // An input's text. Setting one plans anew when every input reads; otherwise note() names what
  // each one that does not accepts, and the lists stay as they were.
  //   kRates "9600 115.2k 10400" -> three rates   kRates "9600.5" -> note "波特率为 1 到 8 个整数，..."
  //   kRates "9600 9600" -> one rate              kFrom "" -> 1 MHz, the default   kTo "20M" -> up to 20 MHz
  const std::string& inputText(PlanInput input) const { return WindowView::inputText(static_cast<std::size_t>(input)); }
  void SetInputText(PlanInput input, std::string_view text) { WindowView::SetInputText(static_cast<std::size_t>(input), text); }

  // The ranked list's columns: the crystal, its worst margin and error, one for each rate, what fails.
  std::span<const TableColumn> columns() const { return lists()[0].columns; }
  std::size_t rowCount() const { return plan_.crystals.size(); }
  //   11.0592 MHz for 9600, 115200: "11059200 ✓", "+4.58 %", "+0.00 %", "1 0x47 +0.00 %",
  //   "1 0x05 +0.00 %", ""; the crystal's cell rated by the worst of its rates' ratings
  std::span<const TableCell> row(std::size_t crystal) const { return lists()[0].row(crystal); }
  double crystalHz(std::size_t crystal) const { return plan_.crystals[crystal].hz; }
  // The exact frequencies (the second list), a line each: "11059200 Hz（常备）"; or the lowest
  // above the range.
  std::string exactText() const;

  const PlanRequest& request() const { return request_; }
  const CrystalPlan& plan() const { return plan_; }

  // How a ranked list is set out: the window's form, or tolmira-cli's.
  struct RankedForm {
    const CellWords* words;
    const char* crystalHeader;
    const char* marginHeader;
    const char* errorHeader;
    const char* ratingHeader;  // nullptr: the rating's sign stands beside the crystal instead
    const char* rateHeader;    // %1 the bit rate
    const char* failsHeader;
    CellAlignment settingAlignment;  // of the rates' columns
    bool tips;                       // each setting's real rate and verdict over its cell
  };
  static const RankedForm kWindowForm;
  // The ranked list of a plan in a form: its columns, and a row of cells each crystal. The window
  // shows it in its own form; tolmira-cli prints it in its.
  static ViewList RankedList(const PlanRequest& request, const CrystalPlan& plan, const RankedForm& form);

  static constexpr std::size_t kRankedList = 0;
  static constexpr std::size_t kExactList = 1;

 protected:
  std::vector<std::string> Read() override;
  std::optional<double> RowCrystal(std::size_t list, std::size_t row) const override;

 private:
  void Plan();

  PlanRequest request_;
  CrystalPlan plan_;
};

}  // namespace tolmira
