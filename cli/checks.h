// What --max-error and --min-margin check: that the division count the generated code loads fits
// the register and gives a bit rate close enough to the wanted one, and that the link works with
// enough to spare.
#pragma once

#include <optional>
#include <string>

#include "core/baud_table.h"
#include "core/self_check_code.h"

namespace tolmira::cli {

// Why a setting does not reach its bit rate, or nullopt where it does:
//   divider 2 -> "divider 2 cannot be set: the count source takes 1, 8 or 32"
//   count 4167 -> "the count 4167 does not fit the register (1 to 256)"
std::optional<std::string> WhyUnreached(const BaudQuality& quality);

// Why `quality` fails a limit of `maxErrorPercent`, or nullopt when it passes:
//   9615.38 bit/s for 9600 against 0.1 % -> "the register value 129 gives 9615.38 bit/s, +0.16 %
//   from 9600 (limit 0.1 %)"
std::optional<std::string> CheckError(const BaudQuality& quality, double maxErrorPercent);

// Why a setting's link fails a margin of `minMarginPercent`, or nullopt when it passes:
//   "8N1 against ±1 % at the other end, crystal ±0 ppm leaves a margin of 2.19 % (limit 3 %)"
std::optional<std::string> CheckMargin(const BaudQuality& quality, const LinkBudget& budget,
                                       double minMarginPercent);

// Why the self-checking code for `setting` would stop its own build, or nullopt where it builds:
//   "the register value 10 gives 113636.36 bit/s, -1.36 % from 115200 (limit 1 %)"
std::optional<std::string> CheckSelfCheck(const SelfCheckSetting& setting);
// The same for the block that checks the link: where the link stops it, what --min-margin would
// say of the setting (the same verdict):
//   "8N1 against ±4.5 % at the other end, crystal ±0 ppm fails by 0.13 %"
std::optional<std::string> CheckSelfCheck(const SelfCheckSetting& setting, const SelfCheckLink& link);

// What --divider auto says on standard error when even the best divider for `rate` is rated bad;
// the code is written all the same:
//   "tolmira-cli: divider 1, the best for 28800 bit/s at 8000000 Hz, is rated bad: +2.12 % from
//   the bit rate\n"; under a budget, what the link does instead: "... 9E1 against ±4 % at the other
//   end, crystal ±0 ppm fails by 0.63 %\n"
std::string BadPickWarning(const BaudTableRow& best, const std::string& rate, const LinkBudget& budget);

}  // namespace tolmira::cli
