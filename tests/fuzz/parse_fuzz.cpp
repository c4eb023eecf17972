// ParseReal and ParseInteger on arbitrary bytes.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "core/number_reading.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto real = tolmira::ParseReal(text);
  if (real.accepted) {
    FUZZ_CHECK(!std::isnan(real.value));
    FUZZ_CHECK(!(real.value == 0.0 && std::signbit(real.value)));
  }
  const auto integer = tolmira::ParseInteger(text);
  if (integer.accepted) {
    // Every integer text is a real text too, with the same value unless it saturated.
    FUZZ_CHECK(real.accepted);
    if (integer.value > INT32_MIN && integer.value < INT32_MAX) {
      FUZZ_CHECK(real.value == static_cast<double>(integer.value));
    }
  }
  return 0;
}
