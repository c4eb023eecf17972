// Texts with numbered places for what they name, as every message and label of the program is
// written: "%1" to "%9" replaced in order.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tolmira {

// `pattern` with "%1" to "%9" replaced by the arguments in order: "分频 %1", {"8"} -> "分频 8"
std::string WithArguments(std::string_view pattern, std::initializer_list<std::string_view> arguments);
// The same for one or two: "%1" replaced by `value` and "%2" by `second`.
std::string WithArgument(std::string_view pattern, std::string_view value, std::string_view second = {});

}  // namespace tolmira
