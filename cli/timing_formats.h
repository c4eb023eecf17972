// timing's output: a setting's character time, Modbus RTU silences and LIN break, and the break
// setting asked for, as name=value lines or as JSON.
#pragma once

#include <optional>
#include <string>

#include "cli/arguments.h"
#include "core/baud_table.h"
#include "core/protocol_times.h"

namespace tolmira::cli {

struct TimingReport {
  BaudQuality setting;
  Frame frame;
  ProtocolTimes times;
  std::optional<BreakSetting> breakSetting;  // where --break was given
};

// The note where the frame is not one RTU mode allows; "" where it is.
std::string ModbusNote(const TimingReport& report);
std::string FormatTiming(const TimingReport& report, OutputFormat format);

}  // namespace tolmira::cli
