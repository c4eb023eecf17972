/*
 * Writes compact JSON by appending to a string. Text, Bool and Number turn their value into JSON
 * and pass it to Raw, the one place that escapes the key and sets the commas.
 */
#include "core/json_text.h"

namespace tolmira {

std::string JsonString(std::string_view utf8) {
  std::string text = "\"";
  for (const char c : utf8) {
    // Plain char may be signed: compared as such, UTF-8 bytes from 0x80 up would count as below
    // 0x20 and be escaped.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      text += '\\';
      text += c;
    } else if (c == '\n') {
      text += "\\n";
    } else if (c == '\r') {
      text += "\\r";
    } else if (c == '\t') {
      text += "\\t";
    } else if (byte < 0x20) {
      constexpr char kHex[] = "0123456789abcdef";
      text += "\\u00";
      text += kHex[byte >> 4];
      text += kHex[byte & 0xF];
    } else {
      text += c;
    }
  }
  return text + "\"";
}

std::string JsonStrings(std::span<const std::string> utf8) {
  return JsonList(utf8, [](const std::string& text) { return JsonString(text); });
}

std::string JsonItems(std::span<const std::string> json) {
  return JsonList(json, [](const std::string& item) { return item; });
}

JsonObject& JsonObject::Text(std::string_view key, std::string_view utf8) { return Raw(key, JsonString(utf8)); }

JsonObject& JsonObject::Bool(std::string_view key, bool value) { return Raw(key, value ? "true" : "false"); }

JsonObject& JsonObject::Number(std::string_view key, long long value) { return Raw(key, std::to_string(value)); }

JsonObject& JsonObject::Raw(std::string_view key, std::string_view json) {
  // Anything past the opening brace is an earlier member, so a comma comes first.
  if (members_.size() > 1) members_ += ',';
  members_ += JsonString(key);
  members_ += ':';
  members_ += json;
  return *this;
}

}  // namespace tolmira
