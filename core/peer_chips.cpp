#include "core/peer_chips.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace tolmira {
namespace {


// round(a / b), a half up, for b > 0.
std::uint64_t RoundedQuotient(std::uint64_t a, std::uint64_t b) { return (2 * a + b) / (2 * b); }

// Whether clock / a lies at least as near the requested rate as clock / b, exactly.
bool Nearer(std::uint64_t clock, std::uint64_t requested, std::uint64_t a, std::uint64_t b) {
  const auto off = [&](std::uint64_t d) { return clock > requested * d ? clock - requested * d : requested * d - clock; };
  // |clock - r a| / a <= |clock - r b| / b
  __extension__ typedef unsigned __int128 Wide;
  return Wide{off(a)} * b <= Wide{off(b)} * a;
}

// The FTDI rule: the clock divided by a divisor in eighths, rounded to the nearest; of the
// divisors below two only 1 and 1.5 exist, and the largest is 16383.875.
std::optional<ChipRate> Eighths(std::uint64_t clock, std::uint64_t requested) {
  constexpr std::uint64_t kLargest = 131071;  // 16383.875 in eighths
  if (requested * 8 > clock) return std::nullopt;  // beyond the fastest, divisor 1
  std::uint64_t d = RoundedQuotient(clock, requested);
  if (d > kLargest) return std::nullopt;
  if (d < 12) {
    d = Nearer(clock, requested, 8, 12) ? 8 : 12;
  } else if (d < 16) {
    d = Nearer(clock, requested, 12, 16) ? 12 : 16;
  }
  return ChipRate{{clock, d}, false};
}

// AN205 Table 1: the lowest request of each range, and the rate the range gets.
struct TableRange {
  std::uint64_t lowest;
  std::uint64_t rate;
};
constexpr TableRange kCp2102Table[] = {
    {57, 300},         {301, 600},       {601, 1200},      {1201, 1800},     {1801, 2400},
    {2401, 4000},      {4001, 4800},     {4804, 7200},     {7208, 9600},     {9613, 14400},
    {14429, 16000},    {16063, 19200},   {19251, 28800},   {28913, 38400},   {38602, 51200},
    {51559, 56000},    {56281, 57600},   {58054, 64000},   {64112, 76800},   {77609, 115200},
    {117029, 128000},  {129348, 153600}, {156869, 230400}, {237833, 250000}, {254235, 256000},
    {273067, 460800},  {491521, 500000}, {567139, 576000}, {670255, 921600},
};
constexpr std::uint64_t kCp2102Highest = 1053257;

std::optional<ChipRate> Cp2102(std::uint64_t requested) {
  if (requested < kCp2102Table[0].lowest || requested > kCp2102Highest) return std::nullopt;
  const auto range = std::prev(std::upper_bound(std::begin(kCp2102Table), std::end(kCp2102Table), requested,
                                                [](std::uint64_t r, const TableRange& t) { return r < t.lowest; }));
  return ChipRate{{range->rate, 1}, true};
}

// 48 MHz / (2 p div), p = 4 up to 365 bit/s; its data sheet gives 300 bit/s to 2 Mbit/s.
std::optional<ChipRate> Cp2104(std::uint64_t requested) {
  constexpr std::uint64_t kClock = 48'000'000;
  if (requested < 300 || requested > 2'000'000) return std::nullopt;
  const std::uint64_t p = requested <= 365 ? 4 : 1;
  const std::uint64_t div = std::max<std::uint64_t>(1, RoundedQuotient(kClock, 2 * p * requested));
  return ChipRate{{kClock, 2 * p * div}, false};
}

// 48 MHz / (2^(12 - 3 ps - fact) x div), the closest the prescaler and divisor make.
std::optional<ChipRate> Ch340(std::uint64_t requested) {
  constexpr std::uint64_t kClock = 48'000'000;
  constexpr std::uint64_t kFastest = 3'000'000;     // 48 MHz / (8 x 2)
  if (requested > kFastest || requested * 4096 * 256 < kClock) return std::nullopt;
  std::uint64_t best = 0;
  for (int ps = 0; ps <= 3; ++ps) {
    for (int fact = 0; fact <= 1; ++fact) {
      const std::uint64_t scale = std::uint64_t{1} << (12 - 3 * ps - fact);
      const std::uint64_t least = fact == 1 ? 9 : 2;
      const std::uint64_t div = std::clamp<std::uint64_t>(RoundedQuotient(kClock, scale * requested), least, 256);
      if (best == 0 || !Nearer(kClock, requested, best, scale * div)) best = scale * div;
    }
  }
  return ChipRate{{kClock, best}, false};
}

// A rate of the driver's list goes to the chip as it stands; any other is made as
// (384 MHz / m) >> 2e with m below 512.
std::optional<ChipRate> Pl2303(std::uint64_t requested) {
  constexpr std::array<std::uint64_t, 25> kStandard = {75,     150,    300,     600,     1200,    1800,   2400,
                                                       3600,   4800,   7200,    9600,    14400,   19200,  28800,
                                                       38400,  57600,  115200,  230400,  460800,  614400, 921600,
                                                       1228800, 2457600, 3000000, 6000000};
  constexpr std::uint64_t kBase = 384'000'000;
  if (std::find(kStandard.begin(), kStandard.end(), requested) != kStandard.end()) {
    return ChipRate{{requested, 1}, true};
  }
  if (requested > kStandard.back() || requested < 46) return std::nullopt;
  std::uint64_t m = kBase / requested;
  int e = 0;
  while (m >= 512) {
    m >>= 2;
    ++e;
  }
  return ChipRate{{(kBase / m) >> (2 * e), 1}, false};
}

}  // namespace

std::span<const PeerChipInfo> PeerChips() { return kPeerChips; }

const PeerChipInfo& InfoOf(PeerChip chip) {
  return *std::find_if(std::begin(kPeerChips), std::end(kPeerChips), [&](const PeerChipInfo& i) { return i.chip == chip; });
}

std::optional<PeerChip> PeerChipNamed(std::string_view name) {
  for (const PeerChipInfo& info : kPeerChips) {
    if (info.name == name) return info.chip;
  }
  return std::nullopt;
}

std::optional<ChipRate> ChipRateFor(PeerChip chip, std::uint64_t requested) {
  if (requested == 0) return std::nullopt;
  switch (chip) {
    case PeerChip::kFt232r: return Eighths(24'000'000, requested);
    case PeerChip::kFt232h: return requested >= 1200 ? Eighths(96'000'000, requested) : Eighths(24'000'000, requested);
    case PeerChip::kCp2102: return Cp2102(requested);
    case PeerChip::kCp2104: return Cp2104(requested);
    case PeerChip::kCh340: return Ch340(requested);
    case PeerChip::kPl2303: return Pl2303(requested);
  }
  return std::nullopt;
}

double ErrorPercent(const ExactRate& rate, std::uint64_t requested) {
  const double wanted = static_cast<double>(rate.denominator) * static_cast<double>(requested);
  return (static_cast<double>(rate.numerator) - wanted) / wanted * 100.0;
}

}  // namespace tolmira
