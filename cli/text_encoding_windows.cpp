/*
 * Converts between UTF-8 and the code page through the win32 helpers' intermediate text, giving
 * nullopt when UTF-8 input does not decode.
 */
#include "cli/text_encoding.h"

#include "win32/code_page.h"

namespace tolmira::cli {

std::optional<std::string> Utf8ToGb18030(std::string_view utf8) {
  const auto text = win32::FromUtf8(utf8);
  if (!text) return std::nullopt;
  return win32::ToCodePage(*text);
}

std::optional<std::string> Gb18030ToUtf8(std::string_view gb18030) {
  return win32::ToUtf8(win32::FromCodePage(gb18030));
}

}  // namespace tolmira::cli
