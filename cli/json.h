// The few pieces of JSON tolmira-cli writes: strings, numbers and null.
#pragma once

#include <string>
#include <string_view>

namespace tolmira::cli {

// A JSON string of UTF-8 text, quotes and control characters escaped.
std::string JsonString(std::string_view utf8);
// The shortest text that reads back to the same double; null for an infinity or NaN, which JSON
// cannot hold.
std::string JsonNumber(double value);

}  // namespace tolmira::cli
