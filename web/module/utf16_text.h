// The browser's boxes hold UTF-16, the core works in UTF-8.
//   Utf16ToUtf8(u"中9600")   -> "中9600"
//   Utf16ToUtf8(u"96\xD800") -> "96?"   (a surrogate without its partner, as the windows' converters put it)
//   Utf8ToUtf16("\xFF")      -> u"\xFFFD"
#pragma once

#include <string>
#include <string_view>

namespace tolmira::web {

std::string Utf16ToUtf8(std::u16string_view text);
// A byte that does not belong to a well-formed UTF-8 character becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view bytes);

}  // namespace tolmira::web
