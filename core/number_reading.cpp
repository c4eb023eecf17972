#include "core/number_reading.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

#include "core/double_from_chars.h"
#include "core/ieee.h"

namespace tolmira {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool IsSpace(char c) { return IsBlank(c) || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Walks a text from its front; every reader step moves the same cursor.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}

  char Peek(std::size_t ahead = 0) const {
    return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
  }
  bool AtEnd() const { return pos_ >= text_.size(); }
  std::size_t Pos() const { return pos_; }
  void Seek(std::size_t pos) { pos_ = pos; }
  void Advance() { ++pos_; }

  void SkipWhile(bool (*pred)(char)) {
    while (!AtEnd() && pred(text_[pos_])) ++pos_;
  }
  std::string_view TakeDigits() {
    const std::size_t start = pos_;
    SkipWhile(IsDigit);
    return text_.substr(start, pos_ - start);
  }
  // Reads + or - if one stands here; true for a minus.
  bool TakeSign() {
    const char c = Peek();
    if (!AtEnd() && (c == '+' || c == '-')) {
      Advance();
      return c == '-';
    }
    return false;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// Leading blanks and tabs, then the lead character, then any other white space. Returns the lead
// character ('\0' at the end of the text).
char SkipLeadingSpace(Cursor& cursor) {
  cursor.SkipWhile(IsBlank);
  const char lead = cursor.Peek();
  cursor.SkipWhile(IsSpace);
  return lead;
}

bool OnlyBlanksRemain(Cursor& cursor) {
  cursor.SkipWhile(IsBlank);
  return cursor.AtEnd();
}

// Adds a decimal exponent's digits without overflowing. The bound lies beyond any double's reach
// even after the longest text shifts the point, so saturating there changes no result.
std::int64_t SaturatedExponent(std::string_view digits) {
  constexpr std::int64_t kFar = 1'000'000'000'000'000;
  std::int64_t value = 0;
  for (char c : digits) {
    value = value * 10 + (c - '0');
    if (value > kFar) return kFar;
  }
  return value;
}

// The nearest double to 0.<digits> x 10^(pointExponent), digits without leading zeros and
// not empty. Overflow gives an infinity, values below the smallest normal double give zero.
double NearestDouble(std::string_view digits, std::int64_t pointExponent, bool negative) {
  constexpr std::int64_t kAboveAnyDouble = 310;   // 10^309 > DBL_MAX
  constexpr std::int64_t kBelowAnyDouble = -330;  // 10^-330 < smallest subnormal / 2
  double magnitude = 0.0;
  if (pointExponent > kAboveAnyDouble) {
    magnitude = std::numeric_limits<double>::infinity();
  } else if (pointExponent >= kBelowAnyDouble) {
    std::string normal = "0.";
    normal.append(digits);
    normal += 'e';
    normal += std::to_string(pointExponent);
    const auto [end, error] =
        DoubleFromChars(normal.data(), normal.data() + normal.size(), magnitude);
    if (error == std::errc::result_out_of_range) {
      magnitude = pointExponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
  }
  if (magnitude < std::numeric_limits<double>::min()) magnitude = 0.0;
  return negative ? -magnitude : magnitude;
}

// The common case straight from the text: a number that std::from_chars reads as it stands (with
// the exponent letter d or D spelt e) and whose value lies in the normal range. nullopt sends the
// rest, overflow and underflow among them, to the careful path.
std::optional<double> FastMagnitude(std::string_view number, std::size_t letterAt) {
  constexpr std::size_t kShort = 64;
  std::array<char, kShort> buffer;  // written before read
  if (letterAt != std::string_view::npos && (number[letterAt] == 'd' || number[letterAt] == 'D')) {
    if (number.size() > kShort) return std::nullopt;
    std::copy(number.begin(), number.end(), buffer.begin());
    buffer[letterAt] = 'e';
    number = std::string_view(buffer.data(), number.size());
  }
  double magnitude = 0.0;
  const auto [end, error] = DoubleFromChars(number.data(), number.data() + number.size(), magnitude);
  if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
  if (magnitude != 0.0 && !(magnitude >= std::numeric_limits<double>::min())) return std::nullopt;
  if (std::isinf(magnitude)) return std::nullopt;
  return magnitude;
}

// Every other number: the mantissa's digits without leading zeros, the point moved with them.
double SlowNearest(std::string_view whole, std::string_view fraction, std::int64_t exponent,
                   bool negative) {
  std::string digits;
  digits.reserve(whole.size() + fraction.size());
  digits.append(whole);
  digits.append(fraction);
  const std::size_t firstNonZero = digits.find_first_not_of('0');
  if (firstNonZero == std::string::npos) return 0.0;
  const auto significant = std::string_view(digits).substr(firstNonZero);
  const auto wholeDigits = static_cast<std::int64_t>(whole.size());
  const auto skipped = static_cast<std::int64_t>(firstNonZero);
  return NearestDouble(significant, exponent + wholeDigits - skipped, negative);
}

// Every text, by the rules step by step: the careful path for what the fast one leaves.
[[gnu::noinline]] ParseResult<double> CarefulParseReal(std::string_view text) {
  Cursor cursor(text);
  const char lead = SkipLeadingSpace(cursor);
  const std::size_t numberStart = cursor.Pos();

  const bool negative = cursor.TakeSign();
  const std::size_t mantissaStart = cursor.Pos();
  const std::string_view whole = cursor.TakeDigits();
  std::string_view fraction;
  if (cursor.Peek() == '.' && (!whole.empty() || IsDigit(cursor.Peek(1)))) {
    cursor.Advance();
    fraction = cursor.TakeDigits();
  }

  double value = 0.0;
  if (whole.empty() && fraction.empty()) {
    cursor.Seek(numberStart);  // no mantissa: nothing is read
  } else {
    std::string_view exponentDigits;
    bool negativeExponent = false;
    std::size_t letterPos = std::string_view::npos;
    const char letter = cursor.Peek();
    if (letter == 'e' || letter == 'E' || letter == 'd' || letter == 'D') {
      letterPos = cursor.Pos();
      cursor.Advance();
      negativeExponent = cursor.TakeSign();
      exponentDigits = cursor.TakeDigits();
      if (exponentDigits.empty()) {
        cursor.Seek(letterPos);  // the number ends before the letter
        letterPos = std::string_view::npos;
      }
    }
    const std::string_view number = text.substr(mantissaStart, cursor.Pos() - mantissaStart);
    const std::size_t letterAt =
        letterPos == std::string_view::npos ? letterPos : letterPos - mantissaStart;
    const auto fast = FastMagnitude(number, letterAt);
    if (fast) {
      value = negative ? -*fast : *fast;
    } else {
      const std::int64_t exponent =
          negativeExponent ? -SaturatedExponent(exponentDigits) : SaturatedExponent(exponentDigits);
      value = SlowNearest(whole, fraction, exponent, negative);
    }
  }

  if (value == 0.0 && lead != '0') return {};
  if (!OnlyBlanksRemain(cursor)) return {};
  return {true, value == 0.0 ? 0.0 : value};
}

}  // namespace

// The common case in one pass: a number that std::from_chars reads as it stands, straight from
// the first character, with a value in the normal range and nothing after it; its grammar is the
// box's from a digit on (an exponent letter without digits ends the number, there is no
// hexadecimal form or word). Blanks, signs, the d exponent, overflow, underflow and zero take
// the careful path.
ParseResult<double> ParseReal(std::string_view text) {
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  if (begin != end && IsDigit(*begin)) {
    double magnitude = 0.0;
    const auto [after, error] = DoubleFromChars(begin, end, magnitude);
    if (after == end && error == std::errc() && magnitude >= std::numeric_limits<double>::min() &&
        magnitude <= std::numeric_limits<double>::max()) {
      return {true, magnitude};
    }
  }
  return CarefulParseReal(text);
}

ParseResult<std::int32_t> ParseInteger(std::string_view text) {
  constexpr std::int64_t kMaxMagnitude = std::int64_t{1} << 31;
  Cursor cursor(text);
  const char lead = SkipLeadingSpace(cursor);
  const std::size_t numberStart = cursor.Pos();

  const bool negative = cursor.TakeSign();
  const std::string_view digits = cursor.TakeDigits();
  std::int64_t magnitude = 0;
  if (digits.empty()) {
    cursor.Seek(numberStart);
  } else {
    for (char c : digits) {
      magnitude = std::min(magnitude * 10 + (c - '0'), kMaxMagnitude);
    }
  }
  std::int64_t value = negative ? -magnitude : magnitude;
  value = std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                   std::numeric_limits<std::int32_t>::max());

  if (value == 0 && lead != '0') return {};
  if (!OnlyBlanksRemain(cursor)) return {};
  return {true, static_cast<std::int32_t>(value)};
}

}  // namespace tolmira
