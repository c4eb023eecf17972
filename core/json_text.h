// The pieces of JSON text that tolmira-cli's output and the page's module both write: strings,
// lists and objects. Real numbers stay with each, which write them their own way.
#pragma once

#include <span>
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

// Texts as a list of JSON strings, and JSON texts as a list of them: ["a","b"] and [{...},{...}].
std::string JsonStrings(std::span<const std::string> utf8);
std::string JsonItems(std::span<const std::string> json);

// A JSON object written a member at a time, in the order given, compact:
//   JsonObject().Text("a", "x").Number("b", 2).Bool("c", true).Json()  ->  {"a":"x","b":2,"c":true}
class JsonObject {
 public:
  // A member whose value is JSON already (a list, an object, a number written elsewhere).
  JsonObject& Raw(std::string_view key, std::string_view json);
  JsonObject& Text(std::string_view key, std::string_view utf8);
  JsonObject& Bool(std::string_view key, bool value);
  // Out of line and of one type, so that each member written costs a call, not a copy of it.
  JsonObject& Number(std::string_view key, long long value);
  std::string Json() const { return members_ + "}"; }

 private:
  std::string members_ = "{";
};

}  // namespace tolmira
