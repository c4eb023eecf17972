// The page's GB18030 converter against the C library's iconv, which tolmira-cli converts with:
// every character of the BMP and a sweep of the planes beyond it.
#include "platform/web/gb18030.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/web/gb18030_table/iconv_character.h"

namespace tolmira::platform {
namespace {

std::optional<std::string> Iconv(const char* to, const char* from, std::string in) {
  return gb18030::IconvCharacter(to, from, std::move(in));
}

std::string Utf32Le(std::uint32_t codePoint) {
  std::string bytes(4, '\0');
  for (std::size_t i = 0; i < 4; ++i) bytes[i] = static_cast<char>((codePoint >> (8 * i)) & 0xFF);
  return bytes;
}

std::u16string Utf16(std::uint32_t codePoint) {
  if (codePoint < 0x10000) return std::u16string(1, static_cast<char16_t>(codePoint));
  const std::uint32_t offset = codePoint - 0x10000;
  return {static_cast<char16_t>(0xD800 + (offset >> 10)), static_cast<char16_t>(0xDC00 + (offset & 0x3FF))};
}

// What iconv makes of a character, or '?' where it has no code for it, as the page puts.
std::string Expected(std::uint32_t codePoint) {
  return Iconv("GB18030", "UTF-32LE", Utf32Le(codePoint)).value_or("?");
}

void ExpectEncoded(std::uint32_t codePoint) {
  ASSERT_EQ(Utf16ToGb18030(Utf16(codePoint)), Expected(codePoint)) << "U+" << std::hex << codePoint;
}

TEST(Gb18030Test, EveryBmpCharacterAsIconvEncodesIt) {
  for (std::uint32_t codePoint = 0; codePoint <= 0xFFFF; ++codePoint) {
    if (codePoint >= 0xD800 && codePoint <= 0xDFFF) continue;
    ExpectEncoded(codePoint);
  }
}

TEST(Gb18030Test, CharactersBeyondTheBmp) {
  // The six that GB18030 keeps among its two-byte codes, and a sweep of the rest.
  for (std::uint32_t codePoint : {0x20087U, 0x20089U, 0x200CCU, 0x215D7U, 0x2298FU, 0x241FEU}) {
    ExpectEncoded(codePoint);
    EXPECT_EQ(Expected(codePoint).size(), 2U);
  }
  for (std::uint32_t codePoint = 0x10000; codePoint <= 0x10FFFF; codePoint += 997) ExpectEncoded(codePoint);
  ExpectEncoded(0x10FFFF);
}

TEST(Gb18030Test, WhatNoCharacterStandsFor) {
  struct Case {
    const char* name;
    std::u16string text;
    std::string bytes;
  };
  const Case cases[] = {
      {"a lone high surrogate", u"1\xD800" "2", "1?2"},
      {"a lone low surrogate", u"\xDC00", "?"},
      {"a high surrogate at the end", u"9600\xDBFF", "9600?"},
      {"a private-use character iconv leaves out", u"\xE78D", "?"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf16ToGb18030(c.text), c.bytes) << c.name;
}

}  // namespace
}  // namespace tolmira::platform
