#include "core/baud_table.h"

#include <cmath>

#include "core/ieee.h"
#include "core/uart_settings.h"

namespace tolmira {

std::int32_t LoadedCount(float brgCount) {
  return TruncateToInt32(static_cast<double>(brgCount) + 0.5);
}

namespace {

bool Positive(double value) { return std::isfinite(value) && value > 0.0; }

// Fills in the reach, the register value, the real bit rate and the error of a setting whose
// crystal, divider, wanted bit rate and count are set.
BaudQuality Judged(BaudQuality quality) {
  if (!Positive(quality.wantedBaud)) {
    quality.reach = Reach::kNotABitRate;
  } else if (!Positive(quality.crystalHz)) {
    quality.reach = Reach::kNotAFrequency;
  } else if (quality.count < 1 || quality.clockDivider < 1) {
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

}  // namespace

BaudQuality RateQuality(double crystalHz, std::int32_t clockDivider, double wantedBaud) {
  BaudQuality quality;
  quality.crystalHz = crystalHz;
  quality.clockDivider = clockDivider;
  quality.wantedBaud = wantedBaud;
  if (Positive(wantedBaud) && Positive(crystalHz)) {
    UartSettings settings{crystalHz, clockDivider, 0.0F, ieee::RoundToSingle(wantedBaud)};
    SolveBrgCount(settings);
    quality.count = LoadedCount(settings.brgCount);
  }
  return Judged(quality);
}

BaudQuality RecordQuality(const UartSettings& settings) {
  BaudQuality quality;
  quality.crystalHz = settings.crystalHz;
  quality.clockDivider = settings.clockDivider;
  quality.wantedBaud = static_cast<double>(settings.baudRate);
  quality.count = LoadedCount(settings.brgCount);
  return Judged(quality);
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
