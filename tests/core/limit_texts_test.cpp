// The limits the windows' messages name are the core's: each message as a window shows it names
// its constant's value, and the text in res/ it is made from names none of it, so that a limit
// changed in the core cannot leave a message naming the old one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/crystal_plan.h"
#include "core/crystal_plan_view.h"
#include "core/link_budget.h"
#include "core/link_budget_input.h"
#include "core/number_writing.h"
#include "core/unit_text.h"
#include "res/planner_texts.h"
#include "res/table_texts.h"

namespace tolmira {
namespace {

struct LimitText {
  const char* what;
  std::string shown;     // the message as a window shows it
  const char* source;    // the text in res/ it is made from
  std::vector<std::string> limits;  // the constants' values it names
};

std::string PlannerNote(PlanInput input, const std::string& text) {
  CrystalPlanView view;
  view.SetInputText(input, text);
  return view.note();
}

TEST(LimitTexts, EachMessageNamesTheCoresLimitAndItsTextNone) {
  const std::string highest = FormatReal(kHighestPlannedHz, 15);
  const LimitText cases[] = {
      {"the crystal's tolerance", ReadBudget({"8N1", "x", "0"}).messages[1], res::kTablePpmRange,
       {FormatReal(kMaxCrystalPpm, 15)}},
      {"the other end's error", ReadBudget({"8N1", "0", "x"}).messages[2], res::kTablePeerRange,
       {FormatReal(kMaxPeerErrorPercent, 15)}},
      {"the frame", ReadBudget({"8X1", "0", "0"}).messages[0], res::kTableFrameRange, {"7、8 或 9", "1 或 2"}},
      {"the planner's rates", PlannerNote(PlanInput::kRates, "x"), res::kPlannerRatesRange,
       {std::to_string(kMostPlannedRates) + " 个", highest}},
      {"the planner's range", PlannerNote(PlanInput::kFrom, "x"), res::kPlannerHzRange, {highest}},
  };
  for (const LimitText& c : cases) {
    SCOPED_TRACE(c.what);
    for (const std::string& limit : c.limits) {
      EXPECT_NE(c.shown.find(limit), std::string::npos) << c.shown;
      EXPECT_EQ(std::string(c.source).find(limit), std::string::npos) << c.source;
    }
  }
}

// The planner starts from the core's own range, written as a person types it.
TEST(LimitTexts, ThePlannerStartsFromTheCoresRange) {
  const CrystalPlanView view;
  const PlanRequest defaults;
  EXPECT_EQ(view.inputs()[static_cast<std::size_t>(PlanInput::kFrom)].text, HzWithUnit(defaults.fromHz));
  EXPECT_EQ(view.inputs()[static_cast<std::size_t>(PlanInput::kTo)].text, HzWithUnit(defaults.toHz));
  EXPECT_EQ(HzWithUnit(1000000), "1M");
  EXPECT_EQ(HzWithUnit(50000000), "50M");
  EXPECT_EQ(HzWithUnit(32000), "32k");
  EXPECT_EQ(HzWithUnit(32768), "32768");
  EXPECT_EQ(HzWithUnit(115200), "115200");
  EXPECT_EQ(HzWithUnit(0.5), "0.5");
}

}  // namespace
}  // namespace tolmira
