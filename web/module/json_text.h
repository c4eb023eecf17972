// The little JSON that the module hands the page's script: strings, numbers, lists.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace tolmira::web {

// A UTF-8 text as a JSON string, with the characters JSON does not allow as they stand escaped.
inline std::string JsonString(std::string_view utf8) {
  std::string out = "\"";
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", byte);
      out += escape;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// A JSON list of `items`, each written by `write`.
template <typename Range, typename Write>
std::string JsonList(const Range& items, Write write) {
  std::string out = "[";
  for (const auto& item : items) out += (out.size() > 1 ? "," : "") + write(item);
  return out + "]";
}

}  // namespace tolmira::web
