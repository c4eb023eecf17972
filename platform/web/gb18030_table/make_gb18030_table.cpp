// Writes the GB18030 tables of the page's converter from the build machine's iconv, the same
// library that tolmira-cli converts with on Linux, so that the page and the command line encode
// every character alike: the two-byte codes as a decoding table, and the four-byte codes of the
// Basic Multilingual Plane as runs of consecutive characters.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "platform/web/gb18030_table/iconv_character.h"

namespace {

// The bytes of `input` in `to`, or nothing where iconv cannot convert it.
std::string Convert(const char* to, const char* from, const std::string& input) {
  return tolmira::platform::gb18030::IconvCharacter(to, from, input).value_or(std::string());
}

std::string Utf32(std::uint32_t codePoint) {
  std::string bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<char>((codePoint >> (8 * i)) & 0xFF);
  return bytes;
}

std::uint32_t FromUtf32(const std::string& bytes) {
  std::uint32_t codePoint = 0;
  for (int i = 3; i >= 0; --i) codePoint = (codePoint << 8) | static_cast<std::uint8_t>(bytes[static_cast<std::size_t>(i)]);
  return codePoint;
}

unsigned Byte(const std::string& bytes, std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_gb18030_table OUTPUT.cpp\n";
    return 2;
  }
  if (!tolmira::platform::gb18030::IconvCharacter("GB18030", "UTF-32LE", Utf32('A'))) {
    std::cerr << "make_gb18030_table: iconv has no GB18030\n";
    return 1;
  }
  // Two-byte codes: lead 0x81..0xFE, trail 0x40..0x7E and 0x80..0xFE, 190 trails a lead.
  std::vector<std::uint32_t> decoded;
  std::map<std::uint32_t, unsigned> firstCodeOf;
  std::vector<unsigned> decodeOnly;  // codes whose character iconv encodes otherwise
  std::vector<std::pair<unsigned, std::uint32_t>> beyondBmp;  // codes of characters past U+FFFF
  for (unsigned lead = 0x81; lead <= 0xFE; ++lead) {
    for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
      if (trail == 0x7F) continue;
      const std::string code{static_cast<char>(lead), static_cast<char>(trail)};
      const std::string unicode = Convert("UTF-32LE", "GB18030", code);
      const std::uint32_t codePoint = unicode.size() == 4 ? FromUtf32(unicode) : 0;
      decoded.push_back(codePoint > 0xFFFF ? 0 : codePoint);
      if (codePoint > 0xFFFF) beyondBmp.emplace_back(static_cast<unsigned>(decoded.size() - 1), codePoint);
      if (codePoint != 0 && Convert("GB18030", "UTF-32LE", Utf32(codePoint)) != code) {
        decodeOnly.push_back(static_cast<unsigned>(decoded.size() - 1));
      }
    }
  }
  // Four-byte codes of the BMP: (first character, first linear code, length) for each run.
  struct Run {
    std::uint32_t first, linear, length;
  };
  std::vector<Run> runs;
  for (std::uint32_t cp = 0x80; cp <= 0xFFFF; ++cp) {
    if (cp >= 0xD800 && cp <= 0xDFFF) continue;
    const std::string code = Convert("GB18030", "UTF-32LE", Utf32(cp));
    if (code.size() != 4) continue;
    const std::uint32_t linear = (((Byte(code, 0) - 0x81) * 10 + (Byte(code, 1) - 0x30)) * 126 +
                                  (Byte(code, 2) - 0x81)) * 10 + (Byte(code, 3) - 0x30);
    if (!runs.empty() && runs.back().first + runs.back().length == cp &&
        runs.back().linear + runs.back().length == linear) {
      ++runs.back().length;
    } else {
      runs.push_back({cp, linear, 1});
    }
  }

  std::ofstream out(argv[1]);
  out << "// Written by make_gb18030_table from the build machine's iconv; not edited by hand.\n"
         "#include \"platform/web/gb18030_tables.h\"\n\n"
         "namespace tolmira::platform::gb18030 {\n\n"
         "const std::uint16_t kTwoByteSegments[] = {\n";
  // Segments, so that the many runs of consecutive characters take two numbers each: a run of
  // at least kShortestRun is its length with the run flag and its first character; anything
  // else is a count and that many characters.
  constexpr std::size_t kShortestRun = 4;
  constexpr std::size_t kLongest = 0x7FFF;
  const auto runAt = [&](std::size_t at) {
    std::size_t length = 1;
    while (decoded[at] != 0 && at + length < decoded.size() && length < kLongest &&
           decoded[at + length] == decoded[at] + length) {
      ++length;
    }
    return length;
  };
  std::size_t written = 0;
  for (std::size_t at = 0; at < decoded.size();) {
    const std::size_t run = runAt(at);
    if (run >= kShortestRun) {
      out << (0x8000 | run) << "," << decoded[at] << ",\n";
      written += 2;
      at += run;
      continue;
    }
    std::size_t end = at;
    while (end < decoded.size() && end - at < kLongest && runAt(end) < kShortestRun) ++end;
    out << (end - at);
    for (std::size_t i = at; i < end; ++i) out << "," << decoded[i];
    out << ",\n";
    written += 1 + end - at;
    at = end;
  }
  // Each list ends with an entry that is not one, so that none is empty.
  out << "0};\nconst std::size_t kTwoByteSegmentsLength = " << written
      << ";\n\nconst std::uint16_t kDecodeOnly[] = {";
  for (const unsigned index : decodeOnly) out << index << ",";
  out << "0xFFFF};\nconst std::size_t kDecodeOnlyCount = " << decodeOnly.size()
      << ";\n\nconst BeyondBmp kTwoByteBeyondBmp[] = {";
  for (const auto& [index, codePoint] : beyondBmp) out << "{" << index << "," << codePoint << "},";
  out << "{0xFFFF,0}};\nconst std::size_t kTwoByteBeyondBmpCount = " << beyondBmp.size()
      << ";\n\nconst FourByteRun kFourByteRuns[] = {\n";
  for (const Run& run : runs) out << "{" << run.first << "," << run.linear << "," << run.length << "},\n";
  out << "};\nconst std::size_t kFourByteRunCount = " << runs.size()
      << ";\n\n}  // namespace tolmira::platform::gb18030\n";
  out.close();
  if (!out) {
    std::cerr << "make_gb18030_table: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
