// Reading UTF-8, the encoding of every text inside the program, one character at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tolmira {

// The length of the well-formed UTF-8 sequence at the start of `text`, its character in `code`;
// 0 where there is none (a stray continuation byte, an overlong form, a surrogate, beyond
// U+10FFFF, cut short, or an empty text).
std::size_t Utf8Sequence(std::string_view text, std::uint32_t& code);

// Whether the whole of `text` is well-formed UTF-8.
bool IsUtf8(std::string_view text);

}  // namespace tolmira
