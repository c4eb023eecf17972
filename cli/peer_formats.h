// peer: the rate a USB-serial bridge makes for a requested one, as name=value lines or JSON; and
// --chip's reading, refusal and completions, all from the list of chips.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "cli/arguments.h"
#include "cli/option_table.h"
#include "core/peer_chips.h"

namespace tolmira::cli {

struct PeerReport {
  PeerChip chip;
  std::uint64_t requested;
  ChipRate made;
};

std::string FormatPeer(const PeerReport& report, OutputFormat format);

// "ft232r, ft232h, cp2102, cp2104, ch340 or pl2303"
std::string ChipNames();
std::span<const Choices> ChipChoices();
std::string ReadChip(Arguments& a, Command, const std::string& value);

}  // namespace tolmira::cli
