// The terminal speaks UTF-8, the core code page 936; GB18030 carries every character both ways.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tolmira::platform {

// nullopt where the input is not valid in its encoding.
std::optional<std::string> Utf8ToGbk(std::string_view utf8);
std::optional<std::string> GbkToUtf8(std::string_view gb18030);

}  // namespace tolmira::platform
