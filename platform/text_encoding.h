// tolmira-cli's --encoding gbk: the core's UTF-8 as the window's own GBK bytes. GB18030 gives code
// page 936's characters their GBK bytes and carries every other character as well.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tolmira::platform {

// nullopt where the input is not valid UTF-8.
std::optional<std::string> Utf8ToGbk(std::string_view utf8);

}  // namespace tolmira::platform
