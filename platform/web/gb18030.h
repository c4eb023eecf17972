// The page's GBK download: the window's own bytes are code page 936's, and GB18030 gives those
// characters the same bytes and every other character as well, as tolmira-cli's --encoding gbk
// converts. The browser can decode GB18030 but not encode it, so the page brings its own
// converter, with tables from the build machine's iconv.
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

}  // namespace tolmira::platform
