#include "core/self_check_code.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "core/baud_table.h"
#include "core/choice_words.h"
#include "core/ieee.h"
#include "core/number_writing.h"
#include "core/text_arguments.h"
#include "core/uart_init_code.h"
#include "core/uart_settings.h"
#include "res/string_table.h"

namespace tolmira {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

constexpr std::string_view kHead =
    "/* Tolmira 自检：编译时按所用的晶振检查 UART0 的波特率。编译命令中可改写下面四个宏，如 "
    "-DUART0_XTAL_HZ=18432000UL。 */";
constexpr std::string_view kCrystalNote = "/* 晶振频率，Hz */";
constexpr std::string_view kBaudNote = "/* 要求的波特率 */";
constexpr std::string_view kListComma = "、";
constexpr std::string_view kListOr = " 或 ";
constexpr std::string_view kDividerNote = "/* 时钟分频：%1 */";  // %1 the dividers
constexpr std::string_view kToleranceNote = "/* 允许的误差，单位 0.01 % */";
constexpr std::string_view kDividerError = "UART0_CLOCK_DIVIDER 只能是 %1";  // %1 the dividers
// %1 the highest crystal
constexpr std::string_view kRangeError = "UART0_XTAL_HZ 须为 1 到 %1 Hz，UART0_BAUD 至少为 1";
// %1 the most in hundredths, %2 in per cent
constexpr std::string_view kToleranceError = "UART0_MAX_ERROR_BP 须为 0 到 %1（0 到 %2 %）";
constexpr std::string_view kCountNote =
    "/* 每个计数相当的晶振频率，和四舍五入（一半进位）的分频计数，与 Tolmira 的算法相同 */";
constexpr std::string_view kExactNote = "/* 这个计数恰好给出要求的波特率时的晶振频率，和实际晶振与它的差 */";
constexpr std::string_view kCompareNote =
    "/* 误差 UART0_OFF_HZ / UART0_EXACT_HZ 与 UART0_MAX_ERROR_BP / 10000 比较，各步都在 32 位以内 */";
constexpr std::string_view kTooFast = "下的计数小于 %1：波特率太高";
constexpr std::string_view kNoFit = "下的计数不在 %1 到 %2 之间";
constexpr std::string_view kTooFar = "下的误差超过 UART0_MAX_ERROR_BP";
constexpr std::string_view kActualError = "（实际误差 %1）";
constexpr std::string_view kGenerated = "（生成时 ";
constexpr std::string_view kClose = "）";
constexpr std::string_view kAt = "在 UART0_XTAL_HZ";
constexpr std::string_view kWithDivider = "、分频 UART0_CLOCK_DIVIDER";
constexpr std::string_view kSystemDivision = "//系统分频";
constexpr std::string_view kDividerComment = "//分频器";

std::string Unsigned(std::uint64_t value) { return std::to_string(value) + "UL"; }

// "1、8 或 32".
std::string Dividers() { return ChoiceList(kClockDividers, kListComma, kListOr); }

// "UART0_CLOCK_DIVIDER != 1UL && UART0_CLOCK_DIVIDER != 8UL && UART0_CLOCK_DIVIDER != 32UL"
std::string NoDivider() {
  std::string test;
  for (const std::int32_t divider : kClockDividers) {
    test += (test.empty() ? "" : " && ") + std::string("UART0_CLOCK_DIVIDER != ") +
            Unsigned(static_cast<std::uint64_t>(divider));
  }
  return test;
}

// "UART0_BAUD（生成时 115200）在 UART0_XTAL_HZ（生成时 20000000 Hz）、分频 UART0_CLOCK_DIVIDER"
std::string Setting(const SelfCheckSetting& s) {
  return "UART0_BAUD" + std::string(kGenerated) + std::to_string(s.baud) + std::string(kClose) + std::string(kAt) +
         std::string(kGenerated) + std::to_string(s.crystalHz) + " Hz" + std::string(kClose) + std::string(kWithDivider) +
         std::string(kGenerated) + std::to_string(s.clockDivider) + std::string(kClose);
}

std::string Percent(std::uint32_t bp) {
  return std::to_string(bp / 100) + "." + std::to_string(bp % 100 / 10) + std::to_string(bp % 10) + " %";
}

// The texts of the #error lines that stop the build for the setting's own values.
std::string TooFastError(const SelfCheckSetting& s) { return Setting(s) + WithArgument(kTooFast, std::to_string(kLeastCount)); }
std::string NoFitError(const SelfCheckSetting& s) {
  return Setting(s) + WithArgument(kNoFit, std::to_string(kLeastCount), std::to_string(kMostCount));
}
std::string TooFarError(const SelfCheckSetting& s) {
  return Setting(s) + std::string(kTooFar) + std::string(kGenerated) + Percent(s.maxErrorBp) + std::string(kClose);
}

}  // namespace

std::optional<std::uint32_t> ToleranceBp(double percent) {
  if (!(percent >= 0) || percent > kMostSelfCheckBp / 100.0) return std::nullopt;
  const double hundredths = percent * 100;
  const double whole = std::nearbyint(hundredths);
  // The decimal text the percentage was read from has at most two decimals where its double,
  // times 100, lies this close to a whole number.
  if (std::fabs(hundredths - whole) > 1e-6) return std::nullopt;
  return static_cast<std::uint32_t>(whole);
}

std::optional<SelfCheckSetting> SelfCheckFor(double crystalHz, double baud, std::int32_t clockDivider,
                                             std::uint32_t maxErrorBp) {
  const auto whole = [](double value, double most) {
    return std::isfinite(value) && value >= 1 && value <= most && value == std::floor(value);
  };
  if (!whole(crystalHz, kMostSelfCheckHz) || !whole(baud, kMostSelfCheckHz)) return std::nullopt;
  if (!IsClockDivider(clockDivider)) return std::nullopt;
  if (maxErrorBp > kMostSelfCheckBp) return std::nullopt;
  return SelfCheckSetting{static_cast<std::uint32_t>(crystalHz), static_cast<std::uint32_t>(baud), clockDivider,
                          maxErrorBp};
}

SelfCheckVerdict JudgeSelfCheck(const SelfCheckSetting& s) {
  // In 64 bits, where the block keeps to 32 by splitting its products: the same whole numbers.
  const auto divider = static_cast<std::uint64_t>(s.clockDivider);
  if (s.baud > 0xFFFFFFFFULL / 16 / divider) return {SelfCheckStop::kTooFast, 0};
  const std::uint64_t perCount = 16 * divider * s.baud;
  const std::uint64_t rest = s.crystalHz % perCount;
  const std::uint64_t count = s.crystalHz / perCount + (rest >= perCount - rest ? 1 : 0);
  if (count < static_cast<std::uint64_t>(kLeastCount) || count > static_cast<std::uint64_t>(kMostCount)) {
    return {SelfCheckStop::kNoFit, count};
  }
  const std::uint64_t exact = count * perCount;
  const std::uint64_t off = s.crystalHz > exact ? s.crystalHz - exact : exact - s.crystalHz;
  // off / exact > bp / 10000, in whole numbers.
  if (off * 10000 > std::uint64_t{s.maxErrorBp} * exact) return {SelfCheckStop::kTooFar, count};
  return {SelfCheckStop::kNone, count};
}

std::string SelfCheckStopText(const SelfCheckSetting& s, const SelfCheckVerdict& verdict) {
  switch (verdict.stop) {
    case SelfCheckStop::kNone: return {};
    case SelfCheckStop::kTooFast: return TooFastError(s);
    case SelfCheckStop::kNoFit: return NoFitError(s);
    case SelfCheckStop::kTooFar: {
      const BaudQuality q = RateQuality(s.crystalHz, s.clockDivider, s.baud);  // the figure only prints
      return TooFarError(s) + WithArgument(kActualError, FormatSignedPercent(q.errorPercent) + " %");
    }
  }
  return {};
}

std::string SelfCheckSettingMessage() {
  return WithArgument(res::StringResource(res::IDS_SELF_CHECK_SETTING), std::to_string(kMostSelfCheckHz), Dividers());
}

std::string SelfCheckBlock(const SelfCheckSetting& s) {
  const std::string lines[] = {
      std::string(kHead),
      "#ifndef UART0_XTAL_HZ",
      "#define UART0_XTAL_HZ " + Unsigned(s.crystalHz) + " " + std::string(kCrystalNote),
      "#endif",
      "#ifndef UART0_BAUD",
      "#define UART0_BAUD " + Unsigned(s.baud) + " " + std::string(kBaudNote),
      "#endif",
      "#ifndef UART0_CLOCK_DIVIDER",
      "#define UART0_CLOCK_DIVIDER " + Unsigned(static_cast<std::uint32_t>(s.clockDivider)) + " " +
          WithArgument(kDividerNote, Dividers()),
      "#endif",
      "#ifndef UART0_MAX_ERROR_BP",
      "#define UART0_MAX_ERROR_BP " + Unsigned(s.maxErrorBp) + " " + std::string(kToleranceNote),
      "#endif",
      "#if " + NoDivider(),
      "#error \"" + WithArgument(kDividerError, Dividers()) + "\"",
      "#endif",
      "#if UART0_XTAL_HZ < 1UL || UART0_XTAL_HZ > " + Unsigned(kMostSelfCheckHz) + " || UART0_BAUD < 1UL",
      "#error \"" + WithArgument(kRangeError, std::to_string(kMostSelfCheckHz)) + "\"",
      "#endif",
      "#if UART0_MAX_ERROR_BP > " + Unsigned(kMostSelfCheckBp),
      "#error \"" + WithArgument(kToleranceError, std::to_string(kMostSelfCheckBp), std::to_string(kMostSelfCheckBp / 100)) + "\"",
      "#endif",
      // 16 x divider x bit rate must itself fit in 32 bits; beyond, the count is below 1 anyway.
      "#if UART0_BAUD > 0xFFFFFFFFUL / 16UL / UART0_CLOCK_DIVIDER",
      "#error \"" + TooFastError(s) + "\"",
      "#endif",
      std::string(kCountNote),
      "#define UART0_HZ_PER_COUNT (16UL * UART0_CLOCK_DIVIDER * UART0_BAUD)",
      "#define UART0_COUNT (UART0_XTAL_HZ / UART0_HZ_PER_COUNT + \\",
      "  (UART0_XTAL_HZ % UART0_HZ_PER_COUNT >= UART0_HZ_PER_COUNT - UART0_XTAL_HZ % UART0_HZ_PER_COUNT ? 1UL : 0UL))",
      "#if UART0_COUNT < " + Unsigned(kLeastCount) + " || UART0_COUNT > " + Unsigned(kMostCount),
      "#error \"" + NoFitError(s) + "\"",
      "#endif",
      std::string(kExactNote),
      "#define UART0_EXACT_HZ (UART0_COUNT * UART0_HZ_PER_COUNT)",
      "#define UART0_OFF_HZ (UART0_XTAL_HZ > UART0_EXACT_HZ ? UART0_XTAL_HZ - UART0_EXACT_HZ : \\",
      "  UART0_EXACT_HZ - UART0_XTAL_HZ)",
      std::string(kCompareNote),
      "#if UART0_OFF_HZ > UART0_MAX_ERROR_BP * (UART0_EXACT_HZ / 10000UL) && \\",
      "  (UART0_OFF_HZ - UART0_MAX_ERROR_BP * (UART0_EXACT_HZ / 10000UL) >= UART0_MAX_ERROR_BP || \\",
      "   (UART0_OFF_HZ - UART0_MAX_ERROR_BP * (UART0_EXACT_HZ / 10000UL)) * 10000UL > \\",
      "   UART0_MAX_ERROR_BP * (UART0_EXACT_HZ % 10000UL))",
      "#error \"" + TooFarError(s) + "\"",
      "#endif",
  };
  std::string text;
  for (const std::string& line : lines) text += line + std::string(kLineEnd);
  return text;
}

std::string SelfCheckingCode(const SelfCheckSetting& s) {
  // The window's own code for the generated values, then its count-source line and its u0brg
  // line replaced by the macros'.
  UartSettings settings{static_cast<double>(s.crystalHz), s.clockDivider, 0.0F,
                        ieee::RoundToSingle(static_cast<double>(s.baud))};
  SolveBrgCount(settings);
  const std::string code = GenerateUartInitCode(settings);
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < code.size();) {
    const std::size_t end = code.find(kLineEnd, at);
    lines.push_back(code.substr(at, end - at));
    at = end + kLineEnd.size();
  }
  constexpr std::size_t kCountSourceLine = 5;
  constexpr std::size_t kCountLine = 10;
  lines[kCountSourceLine] = "#if UART0_CLOCK_DIVIDER == 1UL\r\n   clk0_u0c0 = 0; clk1_u0c0 = 0; " +
                            std::string(kSystemDivision) + "\r\n#elif UART0_CLOCK_DIVIDER == 8UL\r\n" +
                            "   clk0_u0c0 = 1; clk1_u0c0 = 0; " + std::string(kSystemDivision) +
                            "\r\n#else\r\n   clk0_u0c0 = 0; clk1_u0c0 = 1; " + std::string(kSystemDivision) +
                            "\r\n#endif";
  lines[kCountLine] = "   u0brg = (unsigned char)(UART0_COUNT - 1UL); " + std::string(kDividerComment);
  std::string text = SelfCheckBlock(s);
  for (const std::string& line : lines) text += line + std::string(kLineEnd);
  return text;
}

}  // namespace tolmira
