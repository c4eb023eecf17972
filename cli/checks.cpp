#include "cli/checks.h"

#include <cmath>

#include "cli/table_formats.h"
#include "core/number_writing.h"

namespace tolmira::cli {

BaudQuality RecordQuality(const UartSettings& settings) {
  BaudQuality quality;
  quality.crystalHz = settings.crystalHz;
  quality.clockDivider = settings.clockDivider;
  quality.wantedBaud = static_cast<double>(settings.baudRate);
  quality.count = TruncateToInt32(static_cast<double>(settings.brgCount) + 0.5);
  if (!std::isfinite(quality.wantedBaud) || !(quality.wantedBaud > 0.0)) {
    quality.reach = Reach::kNotABitRate;
  } else if (!std::isfinite(quality.crystalHz) || !(quality.crystalHz > 0.0)) {
    quality.reach = Reach::kNotAFrequency;
  } else if (quality.count < 1 || settings.clockDivider < 1) {
    quality.reach = Reach::kTooFast;
  } else if (quality.count > 256) {
    quality.reach = Reach::kTooSlow;
  } else {
    quality.registerValue = quality.count - 1;
    quality.actualBaud = quality.crystalHz / (static_cast<double>(quality.clockDivider) *
                                              static_cast<double>(quality.count) * 16.0);
    quality.errorPercent = (quality.actualBaud - quality.wantedBaud) / quality.wantedBaud * 100.0;
  }
  return quality;
}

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
