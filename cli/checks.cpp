#include "cli/checks.h"

#include <cmath>

#include "cli/table_formats.h"
#include "core/number_writing.h"

namespace tolmira::cli {

std::optional<std::string> CheckError(const BaudQuality& q, double maxErrorPercent) {
  const std::string limit = "(limit " + QuantityText(maxErrorPercent) + " %)";
  switch (q.reach) {
    case Reach::kReachable: break;
    case Reach::kNotABitRate: return QuantityText(q.wantedBaud) + " is not a bit rate " + limit;
    case Reach::kNotAFrequency:
      return QuantityText(q.crystalHz) + " Hz is not a crystal frequency " + limit;
    case Reach::kTooFast:
    case Reach::kTooSlow:
      return "the count " + std::to_string(q.count) + " does not fit the register (1 to 256) " +
             limit;
  }
  if (std::fabs(q.errorPercent) <= maxErrorPercent) return std::nullopt;
  return "the register value " + std::to_string(q.registerValue) + " gives " +
         FormatFixed(q.actualBaud, 2) + " bit/s, " + FormatSignedPercent(q.errorPercent) +
         " % from " + QuantityText(q.wantedBaud) + " " + limit;
}

}  // namespace tolmira::cli
