// A text the user typed, as a message shows it: every byte that would act on a terminal (a
// control character, C0 or C1) and every byte that is not UTF-8 written out as an escape, the way
// GNU tools quote an argument; everything else, Chinese included, as it stands.
#pragma once

#include <string>
#include <string_view>

namespace tolmira {

//   "8N1"                 -> "8N1"
//   "\x1b]0;TITLE\a"      -> "\\033]0;TITLE\\a"
//   "a\nb", "\t"          -> "a\\nb", "\\t"
//   "\xff" (not UTF-8)    -> "\\377";   "\xc2\x9b" (U+009B, CSI) -> "\\302\\233"
//   "晶振"                -> "晶振"
std::string PrintableText(std::string_view text);

// The same between single quotes: "8X1" -> "'8X1'".
std::string Quoted(std::string_view text);

}  // namespace tolmira
