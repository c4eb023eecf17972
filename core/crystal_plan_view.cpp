/*
 * Turns the planner's eight typed texts into a PlanRequest and shows the resulting plan as two
 * lists. Read checks the inputs, gathering a refusal for each bad one, and only when there is none
 * stores the request and calls Plan, which computes the plan and fills both lists from it.
 * RankedList lays out a ranking without touching the view's state, so other forms can use it.
 * RowCrystal turns a row back into a frequency, which holds only while the lists and plan_ come
 * from the same Plan call.
 */
#include "core/crystal_plan_view.h"
#include "core/rating_marks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "core/baud_table_text.h"
#include "core/link_budget_input.h"
#include "core/number_writing.h"
#include "core/text_arguments.h"
#include "core/unit_text.h"
#include "res/planner_texts.h"
#include "res/table_texts.h"

namespace tolmira {
namespace {

// `rest` must not be empty, since front() is read first; both callers loop only while text is
// left.
bool IsSeparator(std::string_view rest) {
  return rest.front() == ',' || rest.front() == ';' || rest.front() == ' ' || rest.front() == '\t' ||
         rest.starts_with("，") || rest.starts_with("、") || rest.starts_with("；");
}

// Holds only where IsSeparator has said yes: the wide separators take three bytes each in UTF-8
// and start with a byte of 0x80 or more, the others take one.
std::size_t SeparatorLength(std::string_view rest) { return static_cast<unsigned char>(rest.front()) < 0x80 ? 1 : 3; }

// The rates of a list such as "9600, 115200" or "9600 115.2k"; nothing where one does not read.
std::optional<std::vector<double>> ReadRates(std::string_view text) {
  std::vector<double> rates;
  std::string word;
  // Ends the current word. An empty word is no error, so the comma and the space in "9600, 115200"
  // part two rates without a third, blank one between them.
  const auto take = [&]() {
    if (word.empty()) return true;
    const std::optional<double> rate = ReadQuantity(word);
    word.clear();
    if (!rate) return false;
    // A rate typed twice is read once.
    if (std::find(rates.begin(), rates.end(), *rate) == rates.end()) rates.push_back(*rate);
    return true;
  };
  while (!text.empty()) {
    if (IsSeparator(text)) {
      if (!take()) return std::nullopt;
      text.remove_prefix(SeparatorLength(text));
    } else {
      // Going on by single bytes is enough: the later bytes of a UTF-8 character match neither an
      // ASCII separator nor the first byte of a wide one.
      word += text.front();
      text.remove_prefix(1);
    }
  }
  // The last word has no separator after it to end it. A text without words gives an empty list,
  // not nothing, and CheckPlanRequest then answers kNoRate.
  if (!take()) return std::nullopt;
  return rates;
}

std::optional<double> ReadBound(std::string_view text, double blank) {
  if (text.find_first_not_of(" \t") == std::string_view::npos) return blank;
  return ReadQuantity(text);
}

std::string Percent(double value) { return FormatSignedPercent(value) + " %"; }

std::string Hz(double hz) { return FormatReal(hz, 15); }

// A rate's setting on a crystal in the table's figures: "1 0x47 +0.00 %", or why none reaches it.
std::string SettingText(const PlannedRate& rate, const CellWords& words) {
  const Reach reach = rate.setting.quality.reach;
  if (reach == Reach::kTooFast) return std::string(words.tooFast);
  if (reach != Reach::kReachable) return std::string(words.tooSlow);
  const SettingTexts s = TableSettingTexts(rate.setting, words);
  return s.divider + " " + s.hex + " " + s.error;
}

// Derived from the pairs at compile time, so that the order of the boxes cannot drift from that of
// kPlanInputControls.
constexpr std::array<int, kPlanInputCount> kPlanControls = [] {
  std::array<int, kPlanInputCount> controls{};
  for (std::size_t i = 0; i < kPlanInputCount; ++i) controls[i] = kPlanInputControls[i].second;
  return controls;
}();

// The inputs' names in the page's address; the budget's are the table's.
constexpr const char* kPlanKeys[kPlanInputCount] = {"rates",        kBudgetKeys[0], kBudgetKeys[1], kBudgetKeys[2],
                                                     kBudgetKeys[3], kBudgetKeys[4], "from",         "to"};

// A dozen crystals in view, and half the exact frequencies; the rest by scrolling.
constexpr std::size_t kRankedRowsShown = 12;
constexpr std::size_t kExactRowsShown = 5;
// In the order of CrystalPlanView's kRankedList and kExactList.
constexpr ViewListPlace kPlanLists[] = {{res::IDC_PLAN_LIST, kRankedRowsShown}, {res::IDC_PLAN_EXACT, kExactRowsShown}};

// What an input accepts, with the planner's own limits.
std::string RangeText(std::string_view pattern) {
  return WithArgument(pattern, std::to_string(kMostPlannedRates), FormatReal(kHighestPlannedHz, 15));
}

// In the order of PlanInput. The range comes from a default PlanRequest, as do the values Read
// takes for blank bounds, so both mean 1 MHz to 50 MHz.
std::vector<std::string> StartingTexts() {
  const BudgetTexts budget = StartingBudgetTexts();
  const PlanRequest defaults;
  return {res::kPlannerStartRates, budget[0], budget[1], budget[2], budget[3], budget[4],
          HzWithUnit(defaults.fromHz), HzWithUnit(defaults.toHz)};
}

}  // namespace

// As ReadRates splits them, but without reading each: the windows' record keeps them as typed.
std::vector<std::string> RateWords(std::string_view text) {
  // The last element is the word being built. A separator opens a new one only after a word with
  // text: in "9600, 115.2k" the comma opens it and the space finds it still empty. A trailing
  // separator leaves one blank word, dropped at the end.
  std::vector<std::string> words(1);
  for (; !text.empty(); text.remove_prefix(IsSeparator(text) ? SeparatorLength(text) : 1)) {
    if (!IsSeparator(text)) {
      words.back() += text.front();
    } else if (!words.back().empty()) {
      words.emplace_back();
    }
  }
  if (words.back().empty()) words.pop_back();
  return words;
}

CrystalPlanView::CrystalPlanView(ViewKeeping keeping)
    : WindowView(res::IDD_CRYSTAL_PLANNER, kPlanControls, StartingTexts(), kPlanKeys, res::IDC_PLAN_NOTE,
                 res::IDC_PLAN_COPY, 1, kPlanLists, keeping) {
  // Called here and not in the base's constructor, where this class's overrides are not yet in
  // force and request_ and plan_ do not exist.
  Follow();
}

// Returns one message for each input in the order of PlanInput, empty where the input is accepted.
// After any refusal request_, plan_ and the lists stay as they were.
std::vector<std::string> CrystalPlanView::Read() {
  const BudgetTexts budgetTexts = LinkTexts();
  std::vector<std::string> refusals(kPlanInputCount);
  const auto refuse = [&](PlanInput input, std::string_view message) {
    refusals[static_cast<std::size_t>(input)] = std::string(message);
  };
  PlanRequest request;
  const std::optional<std::vector<double>> rates = ReadRates(inputText(PlanInput::kRates));
  if (rates) request.bauds = *rates;
  // The range still has its valid defaults here, so any problem found concerns the rates.
  const PlanCheck rateCheck = CheckPlanRequest(request);
  if (!rates || rateCheck.problem == PlanProblem::kNoRate || rateCheck.problem == PlanProblem::kTooManyRates ||
      rateCheck.problem == PlanProblem::kNotARate) {
    refuse(PlanInput::kRates, RangeText(res::kPlannerRatesRange));
  }
  const BudgetReading budget = ReadBudget(budgetTexts);
  // The budget's inputs follow kRates, so its message 0 goes to slot 1, that of kFrame.
  for (std::size_t i = 0; i < kBudgetInputCount; ++i) refusals[1 + i] = budget.messages[i];
  if (budget.budget) request.budget = *budget.budget;
  // Each bound on its own, then the two together.
  const auto bound = [&](PlanInput input, double blank) -> std::optional<double> {
    const std::optional<double> read = ReadBound(inputText(input), blank);
    // A probe with one valid rate and both ends at the bound, so that only kRangeOutside can come
    // back: 0.5 is refused, as it lies below 1 Hz.
    PlanRequest alone;
    alone.bauds = {1};
    if (read) alone.fromHz = alone.toHz = *read;
    if (!read || CheckPlanRequest(alone).problem != PlanProblem::kNone) {
      refuse(input, RangeText(res::kPlannerHzRange));
      return std::nullopt;
    }
    return read;
  };
  const std::optional<double> from = bound(PlanInput::kFrom, request.fromHz);
  const std::optional<double> to = bound(PlanInput::kTo, request.toHz);
  // Compared only when each bound stands on its own, so this message never replaces a range
  // refusal. Equal bounds pass and plan for that single frequency.
  if (from && to && *from > *to) {
    refuse(PlanInput::kFrom, res::kPlannerEmptyRange);
    refuse(PlanInput::kTo, res::kPlannerEmptyRange);
  }
  // No refusal means that both bounds hold a value, which makes reading *from and *to valid.
  if (std::all_of(refusals.begin(), refusals.end(), [](const std::string& r) { return r.empty(); })) {
    request.fromHz = *from;
    request.toHz = *to;
    request_ = request;
    Plan();
  }
  return refusals;
}

const CrystalPlanView::RankedForm CrystalPlanView::kWindowForm = {
    &kWindowWords,
    res::kPlannerCrystalHeader,
    res::kPlannerMarginHeader,
    res::kPlannerErrorHeader,
    nullptr,
    res::kPlannerRateHeader,
    res::kPlannerFailsHeader,
    CellAlignment::kRight,
    true,
};

// The cells form one flat run, so each crystal must add exactly as many as there are columns, in
// the same order: with two rates and no rating column, 3 + 2 + 1 = 6. `request` must be the one
// the plan was made from, as its rates are matched by index.
ViewList CrystalPlanView::RankedList(const PlanRequest& request, const CrystalPlan& plan, const RankedForm& form) {
  const CellWords& words = *form.words;
  ViewList list;
  list.columns = {{form.crystalHeader, CellAlignment::kRight},
                  {form.marginHeader, CellAlignment::kRight},
                  {form.errorHeader, CellAlignment::kRight}};
  if (form.ratingHeader != nullptr) list.columns.push_back({form.ratingHeader, CellAlignment::kLeft});
  for (const double baud : request.bauds) {
    list.columns.push_back({WithArgument(form.rateHeader, Hz(baud)), form.settingAlignment});
  }
  list.columns.push_back({form.failsHeader, CellAlignment::kLeft});
  std::vector<TableCell>& cells = list.cells;
  const std::string dash(words.dash);
  for (const PlannedCrystal& crystal : plan.crystals) {
    // The margin is minus infinity when the worst rate has no ratios; a single such rate turns
    // both the margin and the error into dashes.
    const bool reached = std::isfinite(crystal.worstMarginPercent());
    const Rating rating = crystal.rating();
    if (form.ratingHeader != nullptr) {
      cells.push_back({Hz(crystal.hz), rating, {}, {}});
    } else {
      const std::string sign = RatingSign(rating);
      cells.push_back({Hz(crystal.hz) + " " + sign, rating, {}, sign});
    }
    cells.push_back({reached ? Percent(crystal.worstMarginPercent()) : dash, rating, {}, {}});
    cells.push_back({reached ? Percent(crystal.worstErrorPercent()) : dash, rating, {}, {}});
    if (form.ratingHeader != nullptr) cells.push_back({std::string(words.RatingWord(rating)), rating, {}, {}});
    std::string failing;
    for (std::size_t i = 0; i < crystal.rates.size(); ++i) {
      const PlannedRate& rate = crystal.rates[i];
      cells.push_back({SettingText(rate, words), rate.setting.rating,
                       form.tips ? TableErrorTip(rate.setting, request.budget) : std::string(), {}});
      // A rate can be reached and still be named here: its link may fail, or its margin may fall
      // short of the minimum the request asks.
      if (!rate.works) failing += (failing.empty() ? "" : std::string(words.listComma)) + Hz(request.bauds[i]);
    }
    cells.push_back({failing.empty() ? failing : std::string(words.failsBefore) + failing, std::nullopt, {}, {}});
  }
  return list;
}

void CrystalPlanView::Plan() {
  plan_ = PlanCrystals(request_);
  ViewList ranked = RankedList(request_, plan_, kWindowForm);
  SetList(kRankedList, std::move(ranked.columns), std::move(ranked.cells));

  const auto line = [](const ExactFrequency& exact) {
    return Hz(exact.hz) + " Hz" + (exact.standard ? res::kPlannerStandard : "");
  };
  std::vector<TableCell> exact;
  for (const ExactFrequency& frequency : plan_.exact) exact.push_back({line(frequency), std::nullopt, {}, {}});
  // The list then gets one row that says so, naming the next exact frequency above the range if
  // there is one; RowCrystal relies on this row.
  if (plan_.exact.empty()) {
    exact.push_back({plan_.nextExactAbove ? res::kPlannerNoExact + line(*plan_.nextExactAbove)
                                          : std::string(res::kPlannerNoExactAtAll),
                     std::nullopt, {}, {}});
  }
  SetList(kExactList, {{res::kPlannerExactHeader, CellAlignment::kLeft}}, std::move(exact));
}

// Joins the rows as shown, so the sentence for a range without exact frequencies is included.
std::string CrystalPlanView::exactText() const {
  std::string text;
  const ViewList& exact = lists()[kExactList];
  for (std::size_t r = 0; r < exact.rowCount(); ++r) text += (r ? "\n" : "") + exact.row(r)[0].text;
  return text;
}

// Mirrors the rows Plan made: row i is entry i of the ranking or of the exact frequencies, and
// `row` is not checked against their number. Without exact ones the single row stands for the next
// above, or for no crystal.
std::optional<double> CrystalPlanView::RowCrystal(std::size_t list, std::size_t row) const {
  if (list == kRankedList) return plan_.crystals[row].hz;
  if (!plan_.exact.empty()) return plan_.exact[row].hz;
  if (plan_.nextExactAbove) return plan_.nextExactAbove->hz;
  return std::nullopt;
}

}  // namespace tolmira
