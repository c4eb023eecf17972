// ReadFields with five arbitrary texts, then each solver, WriteFields and the generator.
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/field_exchange.h"
#include "core/uart_init_code.h"
#include "res/resource.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/support/recording_host.h"

namespace {

namespace r = tolmira::res;
using tolmira::UartSettings;

// Compares the floating-point fields by bit pattern, so 0.0 and -0.0 count as different and a NaN
// equals an identical NaN; plain == would get both the other way round.
bool SameBits(const UartSettings& a, const UartSettings& b) {
  return std::bit_cast<std::uint64_t>(a.crystalHz) == std::bit_cast<std::uint64_t>(b.crystalHz) &&
         a.clockDivider == b.clockDivider &&
         std::bit_cast<std::uint32_t>(a.brgCount) == std::bit_cast<std::uint32_t>(b.brgCount) &&
         std::bit_cast<std::uint32_t>(a.baudRate) == std::bit_cast<std::uint32_t>(b.baudRate);
}

// Length of the value as decimal text, with a minus sign counted as one more character.
std::size_t Digits(std::int32_t value) { return tolmira::FormatInteger(value).size(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Five texts separated by NUL bytes; missing ones are empty.
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const int boxes[] = {r::IDC_CRYSTAL, r::IDC_CLKDIV, r::IDC_BRG, r::IDC_BAUD, r::IDC_CODE};
  tolmira::support::RecordingHost host;
  // The last text found runs to the end of the input, and bytes after a fifth NUL are dropped.
  // "20M", NUL, "1" fills the crystal and divider boxes and leaves the other three empty.
  for (int box : boxes) {
    const std::size_t end = input.find('\0');
    host.boxes[box] = std::string(input.substr(0, end));
    input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
  }

  // Four distinct non-zero values, so a field that should have been left alone but was overwritten
  // shows up.
  const UartSettings before{1.5, 7, 2.5F, 3.5F};
  UartSettings settings = before;
  std::string codeText = "before";
  const bool ok = tolmira::FieldExchange::ReadFields(host, settings, codeText);
  if (!ok) {
    // The rejected box and everything after it keep their values.
    int rejected = 0;
    // The last selection recorded wins; a rejection that selected no box leaves 0 and fails the
    // check below.
    for (const auto& call : host.calls) {
      if (call.kind == tolmira::support::RecordingHost::Call::kSelect) rejected = call.box;
    }
    FUZZ_CHECK(rejected != 0);
    FUZZ_CHECK(codeText == "before");
    UartSettings expected = settings;
    // The cases fall through in reading order. A rejected IDC_BRG expects 2.5 and 3.5 in the count
    // and bit rate, while crystal and divider, copied from the result itself, are not tested.
    switch (rejected) {
      case r::IDC_CRYSTAL: expected.crystalHz = before.crystalHz; [[fallthrough]];
      case r::IDC_CLKDIV: expected.clockDivider = before.clockDivider; [[fallthrough]];
      case r::IDC_BRG: expected.brgCount = before.brgCount; [[fallthrough]];
      default: expected.baudRate = before.baudRate;
    }
    FUZZ_CHECK(SameBits(settings, expected));
  } else {
    FUZZ_CHECK(codeText == host.boxes[r::IDC_CODE]);
  }
  FUZZ_CHECK(!std::isnan(settings.crystalHz) && !std::isnan(settings.brgCount) &&
             !std::isnan(settings.baudRate));

  // Each solver starts from its own copy, so no result feeds the next and the generator below
  // still gets the settings as read.
  for (auto solve : {tolmira::SolveCrystalHz, tolmira::SolveBaudRate, tolmira::SolveBrgCount}) {
    UartSettings solved = settings;
    solve(solved);
    FUZZ_CHECK(!std::isnan(solved.crystalHz) && !std::isnan(solved.brgCount) &&
               !std::isnan(solved.baudRate));
    // A solved field is always finite, whatever the record held.
    FUZZ_CHECK(std::isfinite(solve == tolmira::SolveCrystalHz ? solved.crystalHz
               : solve == tolmira::SolveBaudRate ? static_cast<double>(solved.baudRate)
                                                 : static_cast<double>(solved.brgCount)));
    tolmira::FieldExchange::WriteFields(host, solved, codeText);
    FUZZ_CHECK(host.boxes[r::IDC_CODE] == codeText);
  }

  const std::string code = tolmira::GenerateUartInitCode(settings);
  const bool knownDivider =
      settings.clockDivider == 1 || settings.clockDivider == 8 || settings.clockDivider == 32;
  // The count is rounded by adding 0.5 before truncation. Crystal 20000000, count 130.208 and
  // divider 1 give 448 + 8 + 3 = 459 bytes; divider 7 would give 412.
  const std::size_t expectedSize =
      448 + Digits(tolmira::TruncateToInt32(settings.crystalHz)) +
      Digits(tolmira::TruncateToInt32(static_cast<double>(settings.brgCount) + 0.5)) -
      (knownDivider ? 0 : 47);  // in UTF-8, the count-source line with its line end
  FUZZ_CHECK(code.size() == expectedSize);
  return 0;
}
