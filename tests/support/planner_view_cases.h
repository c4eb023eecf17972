// The crystal planner's cases that tolmira-cli crystals, the Qt window and the Wine driver each
// run: the six inputs as typed, the same request as numbers, and what every front end must show
// for it, the core's own plan: the crystals in its order and its exact frequencies.
#pragma once

#include <string>
#include <vector>

#include "core/crystal_plan.h"
#include "core/link_budget.h"
#include "tests/support/json_reader.h"
#include "tests/support/planner_cases.h"

namespace tolmira::support {

struct PlannerCase {
  std::string name;
  std::string texts[6];  // rates, frame, ppm, the other end's error, from, to: as typed
  PlanRequest request;
};

inline std::vector<PlannerCase> ReadPlannerCases() {
  const JsonValue json = JsonReader::Read(kPlannerCasesJson).value();
  std::vector<PlannerCase> cases;
  for (const JsonValue& c : json["cases"].array) {
    PlannerCase one{c["name"].string,
                    {c["rates"].string, c["frame"].string, c["ppm"].string, c["peer"].string, c["from"].string,
                     c["to"].string},
                    {}};
    for (const JsonValue& baud : c["bauds"].array) one.request.bauds.push_back(baud.number);
    one.request.budget = {ParseFrame(c["frame"].string).value(), std::stod(c["ppm"].string), std::stod(c["peer"].string)};
    one.request.fromHz = c["fromHz"].number;
    one.request.toHz = c["toHz"].number;
    cases.push_back(std::move(one));
  }
  return cases;
}

// The crystals of the plan in its order, and its exact frequencies (or the lowest above).
inline std::vector<double> RankedCrystals(const CrystalPlan& plan) {
  std::vector<double> hz;
  for (const PlannedCrystal& crystal : plan.crystals) hz.push_back(crystal.hz);
  return hz;
}
inline std::vector<double> ExactFrequencies(const CrystalPlan& plan) {
  std::vector<double> hz;
  for (const ExactFrequency& exact : plan.exact) hz.push_back(exact.hz);
  if (plan.exact.empty() && plan.nextExactAbove) hz.push_back(plan.nextExactAbove->hz);
  return hz;
}

}  // namespace tolmira::support
