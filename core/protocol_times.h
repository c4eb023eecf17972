// The times a protocol over the UART needs, from the bit rate the generator really gives (the
// count as the register holds it), not the one wanted: a character's time, Modbus RTU's
// silences, LIN's break, and the slower setting at which sending 0x00 makes a break of a given
// length (DMX512's, or any). Which side of a limit a setting falls is decided from exact values;
// the microseconds are for printing.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/baud_table.h"
#include "core/link_budget.h"

namespace tolmira {

// Modbus RTU over a serial line: above this rate the silences are fixed, not counted in characters.
inline constexpr std::int64_t kModbusFixedAboveBaud = 19200;
inline constexpr double kModbusFixedT15Microseconds = 750;
inline constexpr double kModbusFixedT35Microseconds = 1750;
// The bits of a character RTU mode allows: 8 data bits with parity, or 8 with two stop bits.
inline constexpr int kModbusCharacterBits = 11;
inline constexpr int kLinBreakBits = 13;
// The longest break asked for, and the least mark after it (DMX512's mark after break).
inline constexpr double kMostBreakMicroseconds = 1e6;
inline constexpr std::int64_t kLeastMarkMicroseconds = 8;

struct ProtocolTimes {
  double rateHz = 0;       // the real bit rate
  int characterBits = 0;   // start, data, parity and stop bits
  double characterMicroseconds = 0;
  double modbusT15Microseconds = 0;
  double modbusT35Microseconds = 0;
  bool modbusFixed = false;   // above 19200 bit/s: 750 and 1750 µs
  bool modbusFrame = false;   // a frame RTU mode allows
  double linBreakMicroseconds = 0;
};

// Nothing where the setting does not reach a bit rate.
//   20 MHz, divider 1, count 130 (9615.38 bit/s), 8E1 -> 11 bits, 1144.00 µs, t1.5 1716.00,
//   t3.5 4004.00, LIN 1352.00
//   20 MHz, divider 1, count 11 (113636.36 bit/s), 8N1 -> 10 bits, 88.00 µs, 750, 1750 (fixed)
std::optional<ProtocolTimes> TimesOf(const BaudQuality& setting, const Frame& frame);

// A length in microseconds as typed, kept exact: units / 10^decimals.
struct ExactMicroseconds {
  std::uint64_t units = 0;
  int decimals = 0;
  double value() const;
};
inline constexpr int kMostMicrosecondDecimals = 6;
// A length above 0 and at most kMostBreakMicroseconds, in digits with at most six decimals:
//   "88" -> {88, 0}   "86.4" -> {864, 1}   "0", "-1", "1e3", "1000000.5", "0.0000001" -> nothing
std::optional<ExactMicroseconds> ReadBreakMicroseconds(std::string_view text);

// The setting at `crystalHz` at which sending 0x00 holds the line low (its start and data bits)
// at least `breakMicroseconds` and then high (its stop bits) at least kLeastMarkMicroseconds:
// of those, the fastest, so that the line is held no longer than needed, the smaller divider
// where two give the same rate. Nothing where no divider and count give both.
//   20 MHz, 8N1, 88 µs -> divider 1, count 13 (96153.85 bit/s): low 93.60 µs, mark 10.40 µs
//   20 MHz, 8N1, 86.4 µs -> count 12, which holds it exactly
struct BreakSetting {
  std::int32_t divider = 0;
  std::int32_t count = 0;
  double rateHz = 0;
  double lowMicroseconds = 0;
  double markMicroseconds = 0;
};
std::optional<BreakSetting> BreakFor(double crystalHz, const Frame& frame, ExactMicroseconds breakLength);

}  // namespace tolmira
