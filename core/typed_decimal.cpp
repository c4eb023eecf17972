/*
 * Rereads an already parsed number's text as whole digits and a power of ten, so that later
 * arithmetic can start from what was typed. TypedDecimalOf keeps the double alone where the digits
 * or the exponent pass its limits, and TypedFraction then converts that double.
 */
#include "core/typed_decimal.h"

#include <algorithm>

namespace tolmira {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

TypedDecimal TypedDecimalOf(std::string_view text, double value) {
  TypedDecimal typed;
  typed.value = value;
  std::size_t at = 0;
  while (at < text.size() && static_cast<unsigned char>(text[at]) <= ' ') ++at;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  std::uint64_t digits = 0;
  int significant = 0;
  long exponent = 0;
  bool point = false;
  for (; at < text.size() && (IsDigit(text[at]) || (text[at] == '.' && !point)); ++at) {
    if (text[at] == '.') {
      point = true;
      continue;
    }
    if (digits == 0 && text[at] == '0') {
      // A zero after the point still shifts the later digits: "0.05" gives digits 5, exponent -2.
      if (point) --exponent;
      continue;
    }
    // Nineteen digits always fit in 64 unsigned bits; twenty may not.
    if (++significant > 19) return typed;
    digits = digits * 10 + static_cast<std::uint64_t>(text[at] - '0');
    if (point) --exponent;
  }
  if (at + 1 < text.size() && std::string_view("eEdD").find(text[at]) != std::string_view::npos) {
    std::size_t e = at + 1;
    const bool negative = text[e] == '-';
    if (text[e] == '+' || text[e] == '-') ++e;
    long written = 0;
    // The cap keeps a long run of exponent digits from overflowing, yet stays far beyond the limit
    // of 400 tested below.
    for (; e < text.size() && IsDigit(text[e]); ++e) written = std::min(written * 10 + (text[e] - '0'), 100000L);
    exponent += negative ? -written : written;
  }
  // A value read as zero is zero, whatever its digits (the boxes read tiny texts so).
  if (value == 0 || digits == 0) return {value, 0, 0, true};
  // Beyond any double's range the text is not what was read.
  if (exponent < -400 || exponent > 400) return typed;
  typed.digits = digits;
  typed.exponent = static_cast<int>(exponent);
  typed.decimal = true;
  return typed;
}

Fraction TypedFraction(double value, const TypedDecimal& typed) {
  if (typed.decimal && typed.value == value) return DecimalFraction(typed.digits, typed.exponent);
  return DoubleFraction(value);
}

}  // namespace tolmira
