// A small reader of JSON (RFC 8259) for the tests, so that a program's JSON output is checked as
// another program would read it: strictly, every value typed, nothing left over. Escapes are
// turned into UTF-8; numbers are read with the C library's correctly rounded strtod.
#pragma once

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolmira::support {

// `kind` tells which other member holds the value. The rest keep their defaults, so reading
// `string` from a number gives an empty string, not an error.
struct JsonValue {
  enum Kind { kNull, kBool, kNumber, kString, kArray, kObject } kind = kNull;
  bool boolean = false;
  double number = 0;
  std::string string;
  std::vector<JsonValue> array;
  std::map<std::string, JsonValue> object;

  // The member `key` of an object; a null value where there is none.
  const JsonValue& operator[](const std::string& key) const {
    // Static, so the returned reference outlives the call and lookups can be chained: a missing
    // member's own members are missing too.
    static const JsonValue kMissing;
    const auto found = object.find(key);
    return found == object.end() ? kMissing : found->second;
  }
  // Tells a member that holds null from one that is absent, which operator[] cannot.
  bool Has(const std::string& key) const { return object.count(key) != 0; }
};

// A recursive-descent parser over a view of the text. `at_` only moves forward: a method that
// succeeds leaves it just past what it read, and a failure is passed straight up to Read, which
// drops the partial value.
class JsonReader {
 public:
  // The value the text holds, or nothing when it is not exactly one JSON value (blanks around it).
  static std::optional<JsonValue> Read(std::string_view text) {
    JsonReader reader(text);
    JsonValue value;
    if (!reader.Value(value, 0)) return std::nullopt;
    reader.Blanks();
    // Anything left after the value and its blanks fails the whole text, so "1 2" is refused.
    if (reader.at_ != text.size()) return std::nullopt;
    return value;
  }

 private:
  explicit JsonReader(std::string_view text) : text_(text) {}

  void Blanks() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' ||
                                  text_[at_] == '\r')) {
      ++at_;
    }
  }
  bool Take(std::string_view word) {
    // Near the end substr gives a shorter piece, which cannot equal the word, so no length check
    // is needed.
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }

  bool Value(JsonValue& value, int depth) {
    // Bounds the recursion, and so the stack. The outermost value has depth 0, so 65 nested arrays
    // are read and a 66th is refused.
    if (depth > 64) return false;
    Blanks();
    if (at_ >= text_.size()) return false;
    const char c = text_[at_];
    if (Take("null")) return value.kind = JsonValue::kNull, true;
    if (Take("true")) return value.kind = JsonValue::kBool, value.boolean = true, true;
    if (Take("false")) return value.kind = JsonValue::kBool, value.boolean = false, true;
    if (c == '"') return value.kind = JsonValue::kString, String(value.string);
    if (c == '[') {
      value.kind = JsonValue::kArray;
      ++at_;
      Blanks();
      // An empty array is settled before the loop; after a comma a value is required, so "[1,]"
      // fails.
      if (Take("]")) return true;
      do {
        // The element is added first and filled in place. Its reference stays valid because the
        // recursion grows only the element's own containers.
        value.array.emplace_back();
        if (!Value(value.array.back(), depth + 1)) return false;
        Blanks();
      } while (Take(","));
      return Take("]");
    }
    if (c == '{') {
      value.kind = JsonValue::kObject;
      ++at_;
      Blanks();
      if (Take("}")) return true;
      do {
        std::string key;
        Blanks();
        if (at_ >= text_.size() || text_[at_] != '"' || !String(key)) return false;
        Blanks();
        // The check must come before object[key] below, which creates the entry.
        if (!Take(":") || value.object.count(key) != 0) return false;  // no key twice
        if (!Value(value.object[key], depth + 1)) return false;
        Blanks();
      } while (Take(","));
      return Take("}");
    }
    // Any other first character lands here and fails unless it starts a number.
    return Number(value);
  }

  bool Number(JsonValue& value) {
    const std::size_t start = at_;
    const auto digits = [&] {
      const std::size_t from = at_;
      while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
      return at_ > from;
    };
    Take("-");
    // A leading zero stands alone: "01" stops after the 0, and the leftover 1 makes the caller
    // fail.
    if (Take("0")) {
    } else if (!digits()) {
      return false;
    }
    if (Take(".") && !digits()) return false;
    if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
      ++at_;
      if (!Take("+")) Take("-");
      if (!digits()) return false;
    }
    value.kind = JsonValue::kNumber;
    // The view need not end in a null, which strtod needs, so the number's own characters are
    // copied out first.
    value.number = std::strtod(std::string(text_.substr(start, at_ - start)).c_str(), nullptr);
    return true;
  }

  // Expects `at_` on the opening quote, which both callers have checked. Decoded bytes are
  // appended to `out`, which may hold part of the text on failure.
  bool String(std::string& out) {
    ++at_;  // the opening quote
    while (at_ < text_.size()) {
      const char c = text_[at_++];
      if (c == '"') return true;
      // Without the cast, bytes of 0x80 and above would be negative where char is signed, and
      // UTF-8 text would be refused as control characters.
      if (static_cast<unsigned char>(c) < 0x20) return false;
      if (c != '\\') {
        out += c;
        continue;
      }
      if (at_ >= text_.size()) return false;
      const char e = text_[at_++];
      switch (e) {
        case '"': case '\\': case '/': out += e; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          unsigned code = 0;
          if (!Hex4(code)) return false;
          if (code >= 0xD800 && code < 0xDC00) {  // a surrogate pair
            unsigned low = 0;
            if (!Take("\\u") || !Hex4(low) || low < 0xDC00 || low >= 0xE000) return false;
            // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
          } else if (code >= 0xDC00 && code < 0xE000) {
            // A low half without a high one before it stands for no character.
            return false;
          }
          Utf8(code, out);
          break;
        }
        default: return false;
      }
    }
    // The text ended before the closing quote.
    return false;
  }

  // Shifts four hex digits into `code`, which the caller must have set to zero.
  bool Hex4(unsigned& code) {
    if (at_ + 4 > text_.size()) return false;
    for (int i = 0; i < 4; ++i) {
      const char h = text_[at_++];
      const int digit = h >= '0' && h <= '9'   ? h - '0'
                        : h >= 'a' && h <= 'f' ? h - 'a' + 10
                        : h >= 'A' && h <= 'F' ? h - 'A' + 10
                                               : -1;
      if (digit < 0) return false;
      code = code * 16 + static_cast<unsigned>(digit);
    }
    return true;
  }

  // Writes one to four bytes by the size of the code, six bits to each following byte: 0x20AC
  // becomes E2 82 AC.
  static void Utf8(unsigned code, std::string& out) {
    const auto put = [&](unsigned byte) { out += static_cast<char>(byte); };
    if (code < 0x80) {
      put(code);
    } else if (code < 0x800) {
      put(0xC0 | code >> 6), put(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      put(0xE0 | code >> 12), put(0x80 | (code >> 6 & 0x3F)), put(0x80 | (code & 0x3F));
    } else {
      put(0xF0 | code >> 18), put(0x80 | (code >> 12 & 0x3F)), put(0x80 | (code >> 6 & 0x3F));
      put(0x80 | (code & 0x3F));
    }
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace tolmira::support
