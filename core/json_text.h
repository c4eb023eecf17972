// The pieces of JSON text that tolmira-cli's output and the page's module both write: strings
// and lists. Numbers stay with each, which write them their own way.
#pragma once

#include <string>
#include <string_view>

namespace tolmira {

// A UTF-8 text as a JSON string, quotes, backslashes and control characters escaped:
//   a"b   -> "a\"b"      tab, line end -> "\t", "\n", "\r"      byte 0x01 -> "\u0001"
std::string JsonString(std::string_view utf8);

// A JSON list of `items`, each written by `write`:  {1, 2} -> [1,2]
template <typename Range, typename Write>
std::string JsonList(const Range& items, Write write) {
  std::string out = "[";
  for (const auto& item : items) out += (out.size() > 1 ? "," : "") + write(item);
  return out + "]";
}

}  // namespace tolmira
