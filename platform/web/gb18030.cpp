#include "platform/web/gb18030.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/web/gb18030_tables.h"

namespace tolmira::platform {
namespace {

using namespace gb18030;

constexpr std::uint32_t kBmpFourByteLimit = 39420;      // linear codes of the BMP: 0 to 39419
constexpr std::uint32_t kSupplementaryLinear = 189000;  // 0x90308130, U+10000
constexpr std::uint32_t kFourByteFlag = 0x8000'0000;
constexpr char16_t kReplacement = 0xFFFD;

std::span<const FourByteRun> Runs() { return {kFourByteRuns, kFourByteRunCount}; }

// The two bytes of the two-byte code at `index` in the table's order, as one number.
std::uint32_t CodeOfIndex(std::size_t index) {
  const auto lead = static_cast<std::uint32_t>(0x81 + index / kTrailsPerLead);
  const auto trail = static_cast<std::uint32_t>(index % kTrailsPerLead);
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

void AppendUtf16(std::u16string& out, std::uint32_t codePoint) {
  if (codePoint < 0x10000) {
    out += static_cast<char16_t>(codePoint);
  } else {
    codePoint -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (codePoint >> 10));
    out += static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
  }
}

// The BMP character of a linear four-byte code, or U+FFFD.
std::uint32_t BmpOfLinear(std::uint32_t linear) {
  static const std::vector<FourByteRun> byLinear = [] {
    std::vector<FourByteRun> runs(Runs().begin(), Runs().end());
    std::sort(runs.begin(), runs.end(),
              [](const FourByteRun& a, const FourByteRun& b) { return a.linear < b.linear; });
    return runs;
  }();
  const auto after = std::upper_bound(byLinear.begin(), byLinear.end(), linear,
                                      [](std::uint32_t value, const FourByteRun& run) { return value < run.linear; });
  if (after == byLinear.begin()) return kReplacement;
  const FourByteRun& run = *(after - 1);
  return linear - run.linear < run.length ? run.first + (linear - run.linear) : kReplacement;
}

std::uint32_t TwoByteCharacter(std::size_t index) {
  if (TwoByteCodes()[index] != 0) return TwoByteCodes()[index];
  for (std::size_t i = 0; i < kTwoByteBeyondBmpCount; ++i) {
    if (kTwoByteBeyondBmp[i].index == index) return kTwoByteBeyondBmp[i].codePoint;
  }
  return kReplacement;
}

void AppendSupplementary(std::string& out, std::uint32_t codePoint) {
  for (std::size_t i = 0; i < kTwoByteBeyondBmpCount; ++i) {
    if (kTwoByteBeyondBmp[i].codePoint != codePoint) continue;
    AppendTwoBytes(out, CodeOfIndex(kTwoByteBeyondBmp[i].index));
    return;
  }
  AppendFourBytes(out, kSupplementaryLinear + (codePoint - 0x10000));
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
bool InRange(unsigned byte, unsigned low, unsigned high) { return byte >= low && byte <= high; }

}  // namespace

std::string Utf16ToGb18030(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (unit < 0x80) {
      out += static_cast<char>(unit);
    } else if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      AppendSupplementary(out, 0x10000 + ((static_cast<std::uint32_t>(unit) - 0xD800) << 10) +
                                   (static_cast<std::uint32_t>(text[i + 1]) - 0xDC00));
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

std::u16string Gb18030ToUtf16(std::string_view bytes) {
  std::u16string out;
  out.reserve(bytes.size());
  const auto at = [&](std::size_t i) { return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0U; };
  for (std::size_t i = 0; i < bytes.size();) {
    const unsigned b1 = at(i);
    if (b1 < 0x80) {
      out += static_cast<char16_t>(b1);
      ++i;
      continue;
    }
    const unsigned b2 = at(i + 1);
    if (InRange(b1, 0x81, 0xFE) && (InRange(b2, 0x40, 0x7E) || InRange(b2, 0x80, 0xFE))) {
      AppendUtf16(out, TwoByteCharacter((b1 - 0x81) * kTrailsPerLead + (b2 < 0x7F ? b2 - 0x40 : b2 - 0x41)));
      i += 2;
      continue;
    }
    const unsigned b3 = at(i + 2);
    const unsigned b4 = at(i + 3);
    if (InRange(b1, 0x81, 0xFE) && InRange(b2, 0x30, 0x39) && InRange(b3, 0x81, 0xFE) &&
        InRange(b4, 0x30, 0x39)) {
      const std::uint32_t linear = (((b1 - 0x81) * 10 + (b2 - 0x30)) * 126 + (b3 - 0x81)) * 10 + (b4 - 0x30);
      if (linear < kBmpFourByteLimit) {
        AppendUtf16(out, BmpOfLinear(linear));
      } else if (linear >= kSupplementaryLinear && linear - kSupplementaryLinear < 0x100000) {
        AppendUtf16(out, 0x10000 + (linear - kSupplementaryLinear));
      } else {
        out += kReplacement;
      }
      i += 4;
      continue;
    }
    out += kReplacement;
    ++i;
  }
  return out;
}

}  // namespace tolmira::platform
