// The page's text against the core's code page: the browser's boxes hold UTF-16, the core works
// in code-page-936 bytes, and GB18030 holds those with the same bytes and every other character
// as well, as tolmira-cli and the windows convert. The browser can decode GB18030 but not encode
// it, so the page brings its own converter, with tables from the build machine's iconv.
//   Utf16ToGb18030(u"9600")     -> "9600"
//   Utf16ToGb18030(u"中")       -> "\xD6\xD0"
//   Utf16ToGb18030(u"\u00B7")   -> "\x81\x30\x81\x37"   (four bytes: not in code page 936)
//   Utf16ToGb18030(u"\xD800")   -> "?"                  (a surrogate without its partner)
#pragma once

#include <string>
#include <string_view>

namespace tolmira::platform {

// A unit that GB18030 cannot hold (a lone surrogate, or one of the few private-use characters
// that iconv leaves out) becomes '?', as the windows' converters put their default character.
std::string Utf16ToGb18030(std::u16string_view text);
// A byte that does not start a GB18030 character becomes U+FFFD.
std::u16string Gb18030ToUtf16(std::string_view bytes);

}  // namespace tolmira::platform
