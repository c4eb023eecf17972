/*
 * Encodes UTF-16 unit by unit, taking a surrogate pair as one character. ASCII is copied without
 * any table. Other BMP units are looked up in BmpCodes, which inverts the decoding table that
 * TwoByteCodes unpacks and adds the four-byte runs; both are built on first use and kept. Pairs go
 * to AppendSupplementary, which computes a four-byte code unless the table lists a two-byte one.
 */
#include "platform/web/gb18030.h"

#include <cstdint>
#include <span>
#include <vector>

#include "platform/web/gb18030_tables.h"

namespace tolmira::platform {
namespace {

using namespace gb18030;

constexpr std::uint32_t kSupplementaryLinear = 189000;  // 0x90308130, U+10000
// Lies above every two-byte code and every linear code, and keeps linear code 0 distinct from the
// 0 that means no code.
constexpr std::uint32_t kFourByteFlag = 0x8000'0000;

std::span<const FourByteRun> Runs() { return {kFourByteRuns, kFourByteRunCount}; }

// The two bytes of the two-byte code at `index` in the table's order, as one number.
std::uint32_t CodeOfIndex(std::size_t index) {
  const auto lead = static_cast<std::uint32_t>(0x81 + index / kTrailsPerLead);
  const auto trail = static_cast<std::uint32_t>(index % kTrailsPerLead);
  // Trail 0x7F is skipped: index 62 gives 0x817E, index 63 gives 0x8180, and index 190 starts the
  // next lead at 0x8240.
  return (lead << 8) | (trail < 0x3F ? 0x40 + trail : 0x41 + trail);
}

// The character of each two-byte code, unpacked from its segments once.
const std::vector<std::uint16_t>& TwoByteCodes() {
  static const std::vector<std::uint16_t> codes = [] {
    std::vector<std::uint16_t> table;
    table.reserve(kTwoByteCount);
    for (std::size_t at = 0; at < kTwoByteSegmentsLength;) {
      const std::uint16_t head = kTwoByteSegments[at++];
      const std::size_t length = head & ~kRunFlag & 0xFFFF;
      if (head & kRunFlag) {
        const std::uint16_t first = kTwoByteSegments[at++];
        for (std::size_t k = 0; k < length; ++k) table.push_back(static_cast<std::uint16_t>(first + k));
      } else {
        table.insert(table.end(), kTwoByteSegments + at, kTwoByteSegments + at + length);
        at += length;
      }
    }
    table.resize(kTwoByteCount, 0);
    return table;
  }();
  return codes;
}

// For each BMP character: its two-byte code (0x8140 to 0xFEFE), or its linear four-byte code
// with kFourByteFlag, or 0 where GB18030 has none. Made once, on the first non-ASCII text.
const std::vector<std::uint32_t>& BmpCodes() {
  static const std::vector<std::uint32_t> codes = [] {
    std::vector<std::uint32_t> table(0x10000, 0);
    std::vector<bool> decodeOnly(kTwoByteCount, false);
    for (std::size_t i = 0; i < kDecodeOnlyCount; ++i) decodeOnly[kDecodeOnly[i]] = true;
    for (std::size_t i = 0; i < kTwoByteCount; ++i) {
      const std::uint16_t character = TwoByteCodes()[i];
      // A decode-only code must not claim its character, or a later index would overwrite the code
      // iconv chooses for it.
      if (character == 0 || decodeOnly[i]) continue;
      table[character] = CodeOfIndex(i);
    }
    for (const FourByteRun& run : Runs()) {
      for (std::uint32_t k = 0; k < run.length; ++k) table[run.first + k] = kFourByteFlag | (run.linear + k);
    }
    return table;
  }();
  return codes;
}

// Takes the digits from the last byte to the first, in bases 10, 126 and 10: linear 1267 leaves 7,
// then 0, then 1, then 0, which gives 81 31 81 37.
void AppendFourBytes(std::string& out, std::uint32_t linear) {
  char bytes[4];
  bytes[3] = static_cast<char>(0x30 + linear % 10);
  linear /= 10;
  bytes[2] = static_cast<char>(0x81 + linear % 126);
  linear /= 126;
  bytes[1] = static_cast<char>(0x30 + linear % 10);
  bytes[0] = static_cast<char>(0x81 + linear / 10);
  out.append(bytes, 4);
}

void AppendTwoBytes(std::string& out, std::uint32_t code) {
  out += static_cast<char>(code >> 8);
  out += static_cast<char>(code & 0xFF);
}

void AppendSupplementary(std::string& out, std::uint32_t codePoint) {
  for (std::size_t i = 0; i < kTwoByteBeyondBmpCount; ++i) {
    if (kTwoByteBeyondBmp[i].codePoint != codePoint) continue;
    AppendTwoBytes(out, CodeOfIndex(kTwoByteBeyondBmp[i].index));
    return;
  }
  // Past the BMP the linear codes follow the code points without gaps, so an offset is enough.
  AppendFourBytes(out, kSupplementaryLinear + (codePoint - 0x10000));
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::string Utf16ToGb18030(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (unit < 0x80) {
      out += static_cast<char>(unit);
    } else if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
      AppendSupplementary(out, 0x10000 + ((static_cast<std::uint32_t>(unit) - 0xD800) << 10) +
                                   (static_cast<std::uint32_t>(text[i + 1]) - 0xDC00));
      // The low half is already used; without this step it would come out again as '?'.
      ++i;
    } else {
      const std::uint32_t code = BmpCodes()[unit];
      if (code == 0) {
        out += '?';
      } else if (code & kFourByteFlag) {
        AppendFourBytes(out, code & ~kFourByteFlag);
      } else {
        AppendTwoBytes(out, code);
      }
    }
  }
  return out;
}

}  // namespace tolmira::platform
