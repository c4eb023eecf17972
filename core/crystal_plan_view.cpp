#include "core/crystal_plan_view.h"

#include <cmath>
#include <optional>

#include "core/baud_table_text.h"
#include "core/link_budget_input.h"
#include "core/number_reading.h"
#include "core/number_writing.h"
#include "core/unit_text.h"
#include "res/planner_texts.h"
#include "res/table_texts.h"

namespace tolmira {
namespace {

// A number typed with or without a unit: "115.2k" -> 115200; nothing where it does not read.
std::optional<double> ReadQuantity(std::string_view text) {
  const UnitReading reading = WithUnit(text);
  if (!reading.boxText) return std::nullopt;
  const ParseResult<double> read = ParseReal(*reading.boxText);
  if (!read.accepted) return std::nullopt;
  return read.value;
}

bool IsSeparator(std::string_view rest) {
  return rest.front() == ',' || rest.front() == ';' || rest.front() == ' ' || rest.front() == '\t' ||
         rest.starts_with("，") || rest.starts_with("、") || rest.starts_with("；");
}

std::size_t SeparatorLength(std::string_view rest) { return static_cast<unsigned char>(rest.front()) < 0x80 ? 1 : 3; }

// The rates of a list such as "9600, 115200" or "9600 115.2k"; nothing where one does not read.
std::optional<std::vector<double>> ReadRates(std::string_view text) {
  std::vector<double> rates;
  std::string word;
  const auto take = [&]() {
    if (word.empty()) return true;
    const std::optional<double> rate = ReadQuantity(word);
    word.clear();
    if (!rate) return false;
    rates.push_back(*rate);
    return true;
  };
  while (!text.empty()) {
    if (IsSeparator(text)) {
      if (!take()) return std::nullopt;
      text.remove_prefix(SeparatorLength(text));
    } else {
      word += text.front();
      text.remove_prefix(1);
    }
  }
  if (!take()) return std::nullopt;
  return rates;
}

std::optional<double> ReadBound(std::string_view text, double blank) {
  if (text.find_first_not_of(" \t") == std::string_view::npos) return blank;
  return ReadQuantity(text);
}

std::string Percent(double value) { return FormatSignedPercent(value) + " %"; }

std::string Hz(double hz) { return FormatReal(hz, 15); }

std::string SettingText(const PlannedRate& rate) {
  const BaudQuality& q = rate.setting.quality;
  if (q.reach == Reach::kTooFast) return res::kTableTooFast;
  if (q.reach != Reach::kReachable) return res::kTableTooSlow;
  return FormatInteger(q.clockDivider) + " " + FormatHex(q.registerValue) + " " + Percent(q.errorPercent);
}

}  // namespace

CrystalPlanView::CrystalPlanView()
    : texts_{res::kPlannerStartRates, FrameName(Frame{}), "0", "0", res::kPlannerStartFrom, res::kPlannerStartTo} {
  SetInputText(PlanInput::kRates, texts_[0]);
}

void CrystalPlanView::SetInputText(PlanInput input, std::string_view text) {
  texts_[static_cast<std::size_t>(input)] = std::string(text);
  PlanRequest request;
  const std::optional<std::vector<double>> rates = ReadRates(inputText(PlanInput::kRates));
  const BudgetReading budget = ReadBudget(inputText(PlanInput::kFrame), inputText(PlanInput::kCrystalPpm),
                                          inputText(PlanInput::kPeerError));
  const std::optional<double> from = ReadBound(inputText(PlanInput::kFrom), request.fromHz);
  const std::optional<double> to = ReadBound(inputText(PlanInput::kTo), request.toHz);
  if (rates) request.bauds = *rates;
  if (budget.budget) request.budget = *budget.budget;
  if (from) request.fromHz = *from;
  if (to) request.toHz = *to;
  const PlanCheck check = CheckPlanRequest(request);
  if (!rates || (check.problem != PlanProblem::kNone && check.problem != PlanProblem::kRangeOutside &&
                 check.problem != PlanProblem::kRangeEmpty)) {
    note_ = res::kPlannerRatesRange;
  } else if (!budget.budget) {
    note_ = budget.message;
  } else if (!from || !to || check.problem == PlanProblem::kRangeOutside) {
    note_ = res::kPlannerHzRange;
  } else if (check.problem == PlanProblem::kRangeEmpty) {
    note_ = res::kPlannerEmptyRange;
  } else {
    note_.clear();
    request_ = request;
    Plan();
  }
}

void CrystalPlanView::Plan() {
  plan_ = PlanCrystals(request_);
  columns_ = {{res::kPlannerCrystalHeader, CellAlignment::kRight},
              {res::kPlannerMarginHeader, CellAlignment::kRight},
              {res::kPlannerErrorHeader, CellAlignment::kRight}};
  for (const double baud : request_.bauds) {
    columns_.push_back({WithArgument(res::kPlannerRateHeader, Hz(baud)), CellAlignment::kRight});
  }
  columns_.push_back({res::kPlannerFailsHeader, CellAlignment::kLeft});
  cells_.clear();
  for (const PlannedCrystal& crystal : plan_.crystals) {
    const bool reached = std::isfinite(crystal.worstMarginPercent());
    cells_.push_back({Hz(crystal.hz) + " " + RatingSign(crystal.rating()), crystal.rating(), {}});
    cells_.push_back({reached ? Percent(crystal.worstMarginPercent()) : "—", crystal.rating(), {}});
    cells_.push_back({reached ? Percent(crystal.worstErrorPercent()) : "—", crystal.rating(), {}});
    std::string failing;
    for (std::size_t i = 0; i < crystal.rates.size(); ++i) {
      const PlannedRate& rate = crystal.rates[i];
      cells_.push_back({SettingText(rate), rate.setting.rating,
                        TableErrorTip(rate.setting, request_.budget.frame)});
      if (!rate.works) failing += (failing.empty() ? "" : "、") + Hz(request_.bauds[i]);
    }
    cells_.push_back({failing, std::nullopt, {}});
  }
  const auto line = [](const ExactFrequency& exact) {
    return Hz(exact.hz) + " Hz" + (exact.standard ? res::kPlannerStandard : "");
  };
  exactText_.clear();
  for (const ExactFrequency& exact : plan_.exact) exactText_ += (exactText_.empty() ? "" : "\n") + line(exact);
  if (plan_.exact.empty()) {
    exactText_ = plan_.nextExactAbove ? res::kPlannerNoExact + line(*plan_.nextExactAbove)
                                      : std::string(res::kPlannerNoExactAtAll);
  }
}

std::span<const TableCell> CrystalPlanView::row(std::size_t crystal) const {
  return std::span<const TableCell>(cells_).subspan(crystal * columns_.size(), columns_.size());
}

}  // namespace tolmira
