/*
 * Walks the text one UTF-8 sequence at a time, copying printable characters and turning control
 * characters and undecodable bytes into backslash escapes. Backslashes and quotes are copied as
 * they stand, so the result is for reading, not for parsing back.
 */
#include "core/quoted_text.h"

#include <cstddef>
#include <cstdint>

#include "core/utf8.h"

namespace tolmira {
namespace {

// Three digits are written even for a small value, so a digit that follows in the text cannot join
// the escape: 0x1B gives 033 after the backslash.
void AppendOctal(std::string& out, unsigned char byte) {
  out += '\\';
  out += static_cast<char>('0' + ((byte >> 6) & 7));
  out += static_cast<char>('0' + ((byte >> 3) & 7));
  out += static_cast<char>('0' + (byte & 7));
}

void AppendControl(std::string& out, unsigned char byte) {
  switch (byte) {
    case '\a': out += "\\a"; return;
    case '\b': out += "\\b"; return;
    case '\f': out += "\\f"; return;
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    case '\v': out += "\\v"; return;
    default: AppendOctal(out, byte);
  }
}

}  // namespace

std::string PrintableText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    std::uint32_t code = 0;
    const std::size_t length = Utf8Sequence(text, code);
    // Dropping a single byte keeps the loop moving and lets the next byte start a sequence of its
    // own.
    if (length == 0) {
      AppendOctal(out, static_cast<unsigned char>(text[0]));
      text.remove_prefix(1);
      continue;
    }
    if (code < 0x20 || code == 0x7F) {
      AppendControl(out, static_cast<unsigned char>(code));
    } else if (code >= 0x80 && code <= 0x9F) {
      for (std::size_t i = 0; i < length; ++i) AppendOctal(out, static_cast<unsigned char>(text[i]));
    } else {
      out.append(text.substr(0, length));
    }
    text.remove_prefix(length);
  }
  return out;
}

std::string Quoted(std::string_view text) { return "'" + PrintableText(text) + "'"; }

}  // namespace tolmira
