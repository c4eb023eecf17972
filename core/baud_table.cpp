#include "core/baud_table.h"

#include <cmath>

#include "core/ieee.h"
#include "core/uart_settings.h"

namespace tolmira {

BaudQuality RateQuality(double crystalHz, std::int32_t clockDivider, double wantedBaud) {
  BaudQuality quality;
  quality.crystalHz = crystalHz;
  quality.clockDivider = clockDivider;
  quality.wantedBaud = wantedBaud;
  if (!std::isfinite(wantedBaud) || !(wantedBaud > 0.0)) {
    quality.reach = Reach::kNotABitRate;
    return quality;
  }
  if (!std::isfinite(crystalHz) || !(crystalHz > 0.0)) {
    quality.reach = Reach::kNotAFrequency;
    return quality;
  }
  UartSettings settings{crystalHz, clockDivider, 0.0F, ieee::RoundToSingle(wantedBaud)};
  SolveBrgCount(settings);
  quality.count = TruncateToInt32(static_cast<double>(settings.brgCount) + 0.5);
  if (quality.count < 1) {
    quality.reach = Reach::kTooFast;
    return quality;
  }
  if (quality.count > 256) {
    quality.reach = Reach::kTooSlow;
    return quality;
  }
  quality.registerValue = quality.count - 1;
  quality.actualBaud =
      crystalHz / (static_cast<double>(clockDivider) * static_cast<double>(quality.count) * 16.0);
  quality.errorPercent = (quality.actualBaud - wantedBaud) / wantedBaud * 100.0;
  return quality;
}

Rating RateError(const BaudQuality& quality) {
  if (quality.reach != Reach::kReachable) return Rating::kBad;
  const double magnitude = std::fabs(quality.errorPercent);
  if (magnitude <= 0.5) return Rating::kGood;
  if (magnitude <= 2.0) return Rating::kMarginal;
  return Rating::kBad;
}

bool IsUsable(const BaudQuality& quality) { return RateError(quality) != Rating::kBad; }

const BaudTableRow* BestRow(std::span<const BaudTableRow> rowsOfOneRate) {
  for (const BaudTableRow& row : rowsOfOneRate) {
    if (row.best) return &row;
  }
  return nullptr;
}

std::vector<BaudTableRow> BaudTable(double crystalHz, std::span<const double> baudRates,
                                    std::span<const std::int32_t> dividers) {
  std::vector<BaudTableRow> rows;
  rows.reserve(baudRates.size() * dividers.size());
  for (double baud : baudRates) {
    const std::size_t first = rows.size();
    for (std::int32_t divider : dividers) rows.push_back({RateQuality(crystalHz, divider, baud)});
    BaudTableRow* best = nullptr;
    for (std::size_t i = first; i < rows.size(); ++i) {
      const BaudQuality& q = rows[i].quality;
      if (!IsUsable(q)) continue;
      if (best == nullptr || std::fabs(q.errorPercent) < std::fabs(best->quality.errorPercent)) {
        best = &rows[i];
      }
    }
    if (best != nullptr) best->best = true;
  }
  return rows;
}

}  // namespace tolmira
