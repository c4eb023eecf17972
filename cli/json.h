// The pieces of JSON tolmira-cli writes beside the shared strings: numbers, null and its keys.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/json_text.h"
#include "core/link_budget.h"

namespace tolmira::cli {

// The shortest text that reads back to the same double; null for an infinity or NaN, which JSON
// cannot hold.
std::string JsonNumber(double value);

// The opening of every JSON output: the program's version and the format's, raised whenever keys
// are added (2: the link budget's; 3: the far end's).
std::string JsonHead();
// The budget's keys, without braces: "frame": "8N1", "crystalPpm": 0, "peerErrorPercent": 0,
// "farEnd": {"chip": null, "chipPpm": 0, "sampling": "16x3"}
std::string JsonBudget(const LinkBudget& budget);
// A verdict's keys: "marginPercent": 4.41, "linkWorks": true (null, false where `reached` is not,
// or the far end makes no rate), "farEndRateHz": 38400 (null unless a bridge makes it),
// "farEndNominal": true (the bridge's table gives it as it stands)
std::string JsonVerdict(const LinkVerdict& verdict, bool reached = true);
std::string JsonVerdict(bool works, double marginPercent, bool reached = true,
                        const std::optional<ChipRate>& farEndRate = std::nullopt);

}  // namespace tolmira::cli
