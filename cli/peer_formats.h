// peer: the rate a USB-serial bridge makes for a requested one, as name=value lines or JSON.
#pragma once

#include <cstdint>
#include <string>

#include "cli/arguments.h"
#include "core/peer_chips.h"

namespace tolmira::cli {

struct PeerReport {
  PeerChip chip;
  std::uint64_t requested;
  ChipRate made;
};

std::string FormatPeer(const PeerReport& report, OutputFormat format);

}  // namespace tolmira::cli
