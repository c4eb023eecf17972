// The terminal speaks UTF-8, the core code page 936; GB18030 carries every character both ways.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tolmira::cli {

// nullopt where the input is not valid in its encoding.
std::optional<std::string> Utf8ToGb18030(std::string_view utf8);
std::optional<std::string> Gb18030ToUtf8(std::string_view gb18030);

}  // namespace tolmira::cli
