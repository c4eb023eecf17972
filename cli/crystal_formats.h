// The crystal planner as tolmira-cli prints it: aligned text, CSV (RFC 4180) or JSON.
#pragma once

#include <string>

#include "cli/arguments.h"
#include "core/crystal_plan.h"

namespace tolmira::cli {

std::string FormatCrystalPlan(const PlanRequest& request, const CrystalPlan& plan, OutputFormat format);

}  // namespace tolmira::cli
