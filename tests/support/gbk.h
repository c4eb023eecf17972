// Decodes the core's code-page-936 bytes with the platform layer's converter, so that tests
// compare readable text.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/text_encoding.h"

namespace tolmira::support {

inline std::string GbkToUtf8(std::string_view gbk) {
  std::optional<std::string> text = platform::GbkToUtf8(gbk);
  if (!text) throw std::runtime_error("not valid GBK");
  return *text;
}

}  // namespace tolmira::support
