// What --max-error checks: that the division count the generated code loads fits the register
// and gives a bit rate close enough to the wanted one.
#pragma once

#include <optional>
#include <string>

#include "core/baud_table.h"

namespace tolmira::cli {

// Why `quality` fails a limit of `maxErrorPercent`, or nullopt when it passes:
//   9615.38 bit/s for 9600 against 0.1 % -> "the register value 129 gives 9615.38 bit/s, +0.16 %
//   from 9600 (limit 0.1 %)"
std::optional<std::string> CheckError(const BaudQuality& quality, double maxErrorPercent);

}  // namespace tolmira::cli
