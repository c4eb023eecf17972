#include "core/protocol_times.h"

#include <cmath>

#include "core/exact_product.h"

namespace tolmira {
namespace {

constexpr std::int64_t kSamplesPerBit = 16;
constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;

// A bit's time at a divider and count, in microseconds, for printing.
double BitMicroseconds(double crystalHz, std::int64_t divider, std::int64_t count) {
  return static_cast<double>(kSamplesPerBit * divider * count * kMicrosecondsPerSecond) / crystalHz;
}

int CharacterBits(const Frame& frame) {
  return 1 + frame.dataBits + (frame.parity == Parity::kNone ? 0 : 1) + frame.stopBits;
}

}  // namespace

std::optional<ProtocolTimes> TimesOf(const BaudQuality& setting, const Frame& frame) {
  if (setting.reach != Reach::kReachable || setting.count <= 0) return std::nullopt;
  const std::int64_t divider = setting.clockDivider;
  const std::int64_t count = setting.count;
  ProtocolTimes times;
  times.rateHz = setting.actualBaud;
  times.characterBits = CharacterBits(frame);
  const double bit = BitMicroseconds(setting.crystalHz, divider, count);
  times.characterMicroseconds = times.characterBits * bit;
  // Above 19200 bit/s: crystal / (16 x divider x count) > 19200, in whole numbers but the crystal.
  times.modbusFixed = setting.crystalHz > static_cast<double>(kModbusFixedAboveBaud * kSamplesPerBit * divider * count);
  times.modbusT15Microseconds = times.modbusFixed ? kModbusFixedT15Microseconds : 1.5 * times.characterMicroseconds;
  times.modbusT35Microseconds = times.modbusFixed ? kModbusFixedT35Microseconds : 3.5 * times.characterMicroseconds;
  times.modbusFrame = frame.dataBits == 8 && times.characterBits == kModbusCharacterBits;
  times.linBreakMicroseconds = kLinBreakBits * bit;
  return times;
}

double ExactMicroseconds::value() const { return static_cast<double>(units) / std::pow(10.0, decimals); }

std::optional<ExactMicroseconds> ReadBreakMicroseconds(std::string_view text) {
  ExactMicroseconds length;
  bool point = false;
  bool digit = false;
  for (const char c : text) {
    if (c == '.' && !point) {
      point = true;
    } else if (c >= '0' && c <= '9') {
      digit = true;
      if (point && ++length.decimals > kMostMicrosecondDecimals) return std::nullopt;
      length.units = length.units * 10 + static_cast<std::uint64_t>(c - '0');
      // Past the longest break already, whatever follows.
      if (length.units > static_cast<std::uint64_t>(kMostBreakMicroseconds) * 1'000'000) return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  std::uint64_t scale = 1;
  for (int i = 0; i < length.decimals; ++i) scale *= 10;
  if (!digit || length.units == 0 || length.units > static_cast<std::uint64_t>(kMostBreakMicroseconds) * scale) {
    return std::nullopt;
  }
  return length;
}

std::optional<BreakSetting> BreakFor(double crystalHz, const Frame& frame, ExactMicroseconds breakLength) {
  std::uint64_t scale = 1;
  for (int i = 0; i < breakLength.decimals; ++i) scale *= 10;
  if (!(crystalHz > 0) || !std::isfinite(crystalHz) || breakLength.units == 0 ||
      breakLength.decimals > kMostMicrosecondDecimals ||
      breakLength.units > static_cast<std::uint64_t>(kMostBreakMicroseconds) * scale) {
    return std::nullopt;
  }
  const std::int64_t lowBits = 1 + frame.dataBits;
  std::optional<BreakSetting> best;
  for (const std::int32_t divider : kClockDividers) {
    for (std::int64_t count = 1; count <= 256; ++count) {
      // low = lowBits x 16 x divider x count / crystal seconds >= units / 10^decimals µs, that is
      // units x crystal <= lowBits x 16 x divider x count x 10^6 x 10^decimals; the mark likewise.
      const auto ticks = static_cast<std::uint64_t>(kSamplesPerBit * divider * count * kMicrosecondsPerSecond);
      const bool low =
          CompareProduct(static_cast<double>(breakLength.units), crystalHz, static_cast<std::uint64_t>(lowBits) * ticks * scale) <= 0;
      const bool mark = CompareProduct(static_cast<double>(kLeastMarkMicroseconds), crystalHz,
                                       static_cast<std::uint64_t>(frame.stopBits) * ticks) <= 0;
      if (!low || !mark) continue;
      // The fastest: the least divider x count; a later divider only where it is faster.
      if (!best || divider * count < static_cast<std::int64_t>(best->divider) * best->count) {
        const double bit = BitMicroseconds(crystalHz, divider, count);
        best = BreakSetting{divider, static_cast<std::int32_t>(count),
                            crystalHz / static_cast<double>(kSamplesPerBit * divider * count),
                            static_cast<double>(lowBits) * bit, frame.stopBits * bit};
      }
      break;  // a longer count is slower still
    }
  }
  return best;
}

}  // namespace tolmira
