/*
 * Turns UTF-8 into GBK bytes by way of UTF-16; invalid UTF-8 gives nullopt.
 */
#include "platform/text_encoding.h"

#include "platform/windows/wide_text.h"

namespace tolmira::platform {

std::optional<std::string> Utf8ToGbk(std::string_view utf8) {
  const auto text = Utf8ToWide(utf8);
  if (!text) return std::nullopt;
  return WideToGbk(*text);
}

}  // namespace tolmira::platform
