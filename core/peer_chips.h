// The rate a USB-serial bridge really makes for a requested rate, from the divisor rule each
// maker documents: a whole fraction of the bridge's own clock, or a rate from its fixed table.
//   ft232r, 115200 -> 24000000 / 208 = 115384.6 (+0.16 %)
//   cp2102, 31250  -> 38400 (nominal: the table's value, not a division of a clock)
//   ch340, 9600    -> 48000000 / (64 x 78) = 9615.4
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tolmira {

enum class PeerChip { kFt232r, kFt232h, kCp2102, kCp2104, kCh340, kPl2303 };

struct PeerChipInfo {
  PeerChip chip;
  std::string_view name;   // as tolmira-cli takes it: "ft232r"
  std::string_view label;  // as the windows show it: "FT232R"
  std::string_view parts;  // the parts that follow the same rule
};

// In the order the lists and the messages give them.
inline constexpr PeerChipInfo kPeerChips[] = {
    {PeerChip::kFt232r, "ft232r", "FT232R", "FT232R, FT230X, FT231X"},
    {PeerChip::kFt232h, "ft232h", "FT232H", "FT232H, FT2232H, FT4232H"},
    {PeerChip::kCp2102, "cp2102", "CP2102", "CP2102, CP2103"},
    {PeerChip::kCp2104, "cp2104", "CP2104", "CP2104, CP2105 (enhanced port), CP2102N"},
    {PeerChip::kCh340, "ch340", "CH340", "CH340, CH341"},
    {PeerChip::kPl2303, "pl2303", "PL2303", "PL2303HX, PL2303HXD"},
};
std::span<const PeerChipInfo> PeerChips();
const PeerChipInfo& InfoOf(PeerChip chip);
// Nothing for a name none has.
std::optional<PeerChip> PeerChipNamed(std::string_view name);

// An exact rate: numerator / denominator bit/s.
struct ExactRate {
  std::uint64_t numerator = 0;
  std::uint64_t denominator = 1;
  double Value() const { return static_cast<double>(numerator) / static_cast<double>(denominator); }
};

struct ChipRate {
  ExactRate rate;
  // The bridge's table gives this rate as it stands (its clock makes something near it, which
  // the maker does not document): the error is against the nominal value.
  bool nominal = false;
};

// The rate `chip` makes when asked for `requested` bit/s (a whole rate, 1 or more); nothing
// where it makes none (beyond its fastest or below its slowest).
std::optional<ChipRate> ChipRateFor(PeerChip chip, std::uint64_t requested);

// The chip's rate off the requested one, in per cent (for printing).
double ErrorPercent(const ExactRate& rate, std::uint64_t requested);

}  // namespace tolmira
