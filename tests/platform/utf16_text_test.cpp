// The page's boxes against the core's UTF-8: every character both ways, and what stands for a
// unit or byte that is no character.
#include "web/module/utf16_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace tolmira::web {
namespace {

TEST(Utf16Text, CharactersBothWays) {
  struct Case {
    std::u16string text;
    std::string utf8;
  };
  const Case cases[] = {
      {u"9600", "9600"},
      {u"\u00B7", "\xC2\xB7"},
      {u"中", "\xE4\xB8\xAD"},
      {u"\uFFFF", "\xEF\xBF\xBF"},
      {u"\xD83C\xDF40", "\xF0\x9F\x8D\x80"},  // U+1F340, a surrogate pair
      {u"\xDBFF\xDFFF", "\xF4\x8F\xBF\xBF"},  // U+10FFFF
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf16ToUtf8(c.text), c.utf8);
    EXPECT_EQ(Utf8ToUtf16(c.utf8), c.text);
  }
}

TEST(Utf16Text, WhatNoCharacterStandsFor) {
  EXPECT_EQ(Utf16ToUtf8(u"96\xD800"), "96?");
  EXPECT_EQ(Utf16ToUtf8(u"\xDC00" "1"), "?1");
  EXPECT_EQ(Utf16ToUtf8(u"\xDC00\xD800"), "??");  // the wrong way round
  EXPECT_EQ(Utf8ToUtf16("\xFF" "1"), u"\xFFFD" "1");
  EXPECT_EQ(Utf8ToUtf16("\xE4\xB8"), u"\xFFFD\xFFFD");  // cut short, as a 31-byte cut leaves it
  EXPECT_EQ(Utf8ToUtf16("\xC0\xAF"), u"\xFFFD\xFFFD");  // an overlong '/'
  EXPECT_EQ(Utf8ToUtf16("\xED\xA0\x80"), u"\xFFFD\xFFFD\xFFFD");  // an encoded surrogate
}

}  // namespace
}  // namespace tolmira::web
