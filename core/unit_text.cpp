/*
 * Converts between typed quantities and numbers. WithUnit peels the text from its right end,
 * blanks first, then "hz", then one scale letter, and puts a decimal exponent in place of what it
 * removed. ReadQuantity parses that result, while HzWithUnit goes the other way, from a value to
 * text.
 */
#include "core/unit_text.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "core/field_exchange.h"
#include "core/number_reading.h"
#include "core/number_writing.h"
#include "core/quoted_text.h"

namespace tolmira {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Drops `suffix` (compared without case) from the end of `text`; false when it is not there.
bool DropSuffix(std::string_view& text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  const std::string_view end = text.substr(text.size() - suffix.size());
  for (std::size_t i = 0; i < suffix.size(); ++i) {
    // Only the text's side is lowered, so `suffix` must be given in lower case.
    if (Lower(end[i]) != suffix[i]) return false;
  }
  text.remove_suffix(suffix.size());
  return true;
}

void DropTrailingBlanks(std::string_view& text) {
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
}

}  // namespace

UnitReading WithUnit(std::string_view text) {
  std::string_view number = text;
  DropTrailingBlanks(number);
  // "hz" has to go first: in "32.768 kHz" the k is not at the end until it has.
  const bool hertz = DropSuffix(number, "hz");
  int exponent = 0;
  if (DropSuffix(number, "k")) {
    exponent = 3;
  } else if (DropSuffix(number, "m")) {
    exponent = 6;
  }
  // Without a unit the original text goes back, trailing blanks included, so a plain "1e3" never
  // meets the exponent check below.
  if (!hertz && exponent == 0) return {std::string(text), {}};
  DropTrailingBlanks(number);
  if (number.find_first_of("eEdD") != std::string_view::npos) {
    return {std::nullopt, "a unit cannot follow an exponent: " + Quoted(text)};
  }
  std::string boxText(number);
  if (exponent != 0) boxText.append(1, 'e').append(std::to_string(exponent));
  // Measured with the exponent appended, since that is the text the box would get.
  if (boxText.size() > FieldExchange::kNumberReadLimit) {
    return {std::nullopt, Quoted(text) + " is longer than a box reads"};
  }
  return {boxText, {}};
}

std::string HzWithUnit(double hz) {
  for (const auto& [unit, scale] : {std::pair{"M", 1e6}, std::pair{"k", 1e3}}) {
    // 1500000 leaves 500000 over at M, so it becomes "1500k". The upper bound keeps the cast
    // within 32 bits; zero and negative values fail the first test and are written without a unit.
    if (hz >= scale && std::fmod(hz, scale) == 0 && hz / scale <= 2147483647) {
      return FormatInteger(static_cast<std::int32_t>(hz / scale)) + unit;
    }
  }
  return FormatReal(hz, 15);
}

std::optional<double> ReadQuantity(std::string_view text) {
  const UnitReading reading = WithUnit(text);
  // A refused unit and a failed parse both end as nullopt; the reason is dropped.
  if (!reading.boxText) return std::nullopt;
  const ParseResult<double> read = ParseReal(*reading.boxText);
  if (!read.accepted) return std::nullopt;
  return read.value;
}

}  // namespace tolmira
