// FormatReal on arbitrary 64-bit and 32-bit patterns: a short non-empty text, the digits of the
// exact reference, that reads back to a value written identically wherever the value lies in the
// normal range.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "core/number_reading.h"
#include "core/number_writing.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/support/exact_decimal.h"

namespace {

void CheckRoundTrip(double value, int digits) {
  const std::string text = tolmira::FormatReal(value, digits);
  FUZZ_CHECK(!text.empty());
  FUZZ_CHECK(text.size() <= 24);
  if (!std::isfinite(value) || value == 0.0) return;
  // The digits agree with the slow, exact big-number reference.
  FUZZ_CHECK(text == tolmira::support::ReferenceFormat(value, digits));
  if (std::fabs(value) < std::numeric_limits<double>::min()) return;  // subnormals
  const auto read = tolmira::ParseReal(text);
  // A text rounded past the largest double, or below the smallest normal one, does not read back.
  if (!read.accepted || !std::isfinite(read.value)) return;
  FUZZ_CHECK(tolmira::FormatReal(read.value, digits) == text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size >= 8) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, data, 8);
    const double value = std::bit_cast<double>(bits);
    CheckRoundTrip(value, 15);
    CheckRoundTrip(value, 6);
  }
  if (size >= 4) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, data + (size >= 12 ? 8 : 0), 4);
    const double value = static_cast<double>(std::bit_cast<float>(bits));
    CheckRoundTrip(value, 6);
    CheckRoundTrip(value, 15);
  }
  return 0;
}
