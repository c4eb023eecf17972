// The GB18030 tables of the page's converter, written at build time from the build machine's
// iconv (gb18030_table/make_gb18030_table.cpp).
#pragma once

#include <cstddef>
#include <cstdint>

namespace tolmira::platform::gb18030 {

// Two-byte codes, lead 0x81..0xFE and trail 0x40..0x7E, 0x80..0xFE, in that order: the
// character of each in the BMP, 0 where the code has none there. Held as segments: a run of
// consecutive characters is its length with kRunFlag, then its first character; anything else
// is a count, then that many characters.
inline constexpr std::size_t kTrailsPerLead = 190;
inline constexpr std::size_t kTwoByteCount = 126 * kTrailsPerLead;
inline constexpr std::uint16_t kRunFlag = 0x8000;
extern const std::uint16_t kTwoByteSegments[];
extern const std::size_t kTwoByteSegmentsLength;
// Indices of codes above that decode to a character which is encoded with another code.
extern const std::uint16_t kDecodeOnly[];
extern const std::size_t kDecodeOnlyCount;
// Codes above whose character lies beyond the BMP (0 among the segments).
struct BeyondBmp {
  std::uint16_t index;
  std::uint32_t codePoint;
};
extern const BeyondBmp kTwoByteBeyondBmp[];
extern const std::size_t kTwoByteBeyondBmpCount;

// Four-byte codes of the BMP, as runs of consecutive characters with consecutive linear codes
// ((b1 - 0x81) x 12600 + (b2 - 0x30) x 1260 + (b3 - 0x81) x 10 + b4 - 0x30), in character order.
struct FourByteRun {
  std::uint32_t first;   // the run's first character
  std::uint32_t linear;  // its linear code
  std::uint32_t length;
};
extern const FourByteRun kFourByteRuns[];
extern const std::size_t kFourByteRunCount;

}  // namespace tolmira::platform::gb18030
