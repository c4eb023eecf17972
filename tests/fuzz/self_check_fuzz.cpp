// The self-checking code for an arbitrary crystal, bit rate, divider and tolerance: the setting
// it takes, the verdict worked out before it is written, and the text itself.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/baud_table.h"
#include "core/self_check_code.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

using namespace tolmira;
using fuzz::Take;

std::size_t Count(std::string_view text, std::string_view part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const auto crystal = Take<double>(input);
  const auto baud = Take<double>(input);
  const auto divider = Take<std::int32_t>(input);
  const auto percent = Take<double>(input);
  const std::optional<std::uint32_t> bp = ToleranceBp(percent);
  FUZZ_CHECK(!bp || *bp <= kMostSelfCheckBp);
  const std::optional<SelfCheckSetting> setting = SelfCheckFor(crystal, baud, divider, bp.value_or(0));
  if (!setting) return 0;
  FUZZ_CHECK(setting->crystalHz >= 1 && setting->crystalHz <= kMostSelfCheckHz && setting->baud >= 1);
  const SelfCheckVerdict verdict = JudgeSelfCheck(*setting);
  if (verdict.stop == SelfCheckStop::kNone) {
    FUZZ_CHECK(verdict.count >= static_cast<std::uint64_t>(kLeastCount) &&
               verdict.count <= static_cast<std::uint64_t>(kMostCount));
  }
  // A wider tolerance never stops a build that a narrower one lets through.
  if (verdict.stop == SelfCheckStop::kNone && setting->maxErrorBp < kMostSelfCheckBp) {
    SelfCheckSetting wider = *setting;
    ++wider.maxErrorBp;
    FUZZ_CHECK(JudgeSelfCheck(wider).stop == SelfCheckStop::kNone);
  }
  const std::string code = SelfCheckingCode(*setting);
  FUZZ_CHECK(code.size() >= 2 && code.compare(code.size() - 2, 2, "\r\n") == 0);
  FUZZ_CHECK(Count(code, "\n") == Count(code, "\r\n"));  // Windows' line ends, every one
  FUZZ_CHECK(Count(code, "#if") == Count(code, "#endif"));
  FUZZ_CHECK(code.find("#define UART0_XTAL_HZ " + std::to_string(setting->crystalHz) + "UL") != std::string::npos);
  return 0;
}
