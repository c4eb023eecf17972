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

namespace tolmira {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Each text is spelt out in GBK bytes, as the generator's own lines are; its characters stand
// beside it.
// "/* Tolmira 自检：编译时按所用的晶振检查 UART0 的波特率。编译命令中可改写下面四个宏，如 -DUART0_XTAL_HZ=18432000UL。 */"
constexpr std::string_view kHead =
    "/* Tolmira \xD7\xD4\xBC\xEC\xA3\xBA\xB1\xE0\xD2\xEB\xCA\xB1\xB0\xB4\xCB\xF9\xD3\xC3\xB5\xC4\xBE\xA7\xD5\xF1"
    "\xBC\xEC\xB2\xE9 UART0 \xB5\xC4\xB2\xA8\xCC\xD8\xC2\xCA\xA1\xA3\xB1\xE0\xD2\xEB\xC3\xFC\xC1\xEE\xD6\xD0\xBF"
    "\xC9\xB8\xC4\xD0\xB4\xCF\xC2\xC3\xE6\xCB\xC4\xB8\xF6\xBA\xEA\xA3\xAC\xC8\xE7 -DUART0_XTAL_HZ=18432000UL\xA1\xA3 */";
constexpr std::string_view kCrystalNote = "/* \xBE\xA7\xD5\xF1\xC6\xB5\xC2\xCA\xA3\xACHz */";  // "/* 晶振频率，Hz */"
constexpr std::string_view kBaudNote = "/* \xD2\xAA\xC7\xF3\xB5\xC4\xB2\xA8\xCC\xD8\xC2\xCA */";  // "/* 要求的波特率 */"
constexpr std::string_view kListComma = "\xA1\xA2";  // "、"
constexpr std::string_view kListOr = " \xBB\xF2 ";    // " 或 "
// "/* 时钟分频：%1 */", %1 the dividers
constexpr std::string_view kDividerNote = "/* \xCA\xB1\xD6\xD3\xB7\xD6\xC6\xB5\xA3\xBA%1 */";
// "/* 允许的误差，单位 0.01 % */"
constexpr std::string_view kToleranceNote = "/* \xD4\xCA\xD0\xED\xB5\xC4\xCE\xF3\xB2\xEE\xA3\xAC\xB5\xA5\xCE\xBB 0.01 % */";
// "UART0_CLOCK_DIVIDER 只能是 %1", %1 the dividers
constexpr std::string_view kDividerError = "UART0_CLOCK_DIVIDER \xD6\xBB\xC4\xDC\xCA\xC7 %1";
// "UART0_XTAL_HZ 须为 1 到 %1 Hz，UART0_BAUD 至少为 1", %1 the highest crystal
constexpr std::string_view kRangeError =
    "UART0_XTAL_HZ \xD0\xEB\xCE\xAA 1 \xB5\xBD %1 Hz\xA3\xACUART0_BAUD \xD6\xC1\xC9\xD9\xCE\xAA 1";
// "UART0_MAX_ERROR_BP 须为 0 到 %1（0 到 %2 %）", the most in hundredths and in per cent
constexpr std::string_view kToleranceError =
    "UART0_MAX_ERROR_BP \xD0\xEB\xCE\xAA 0 \xB5\xBD %1\xA3\xA8" "0 \xB5\xBD %2 %\xA3\xA9";
// "/* 每个计数相当的晶振频率，和四舍五入（一半进位）的分频计数，与 Tolmira 的算法相同 */"
constexpr std::string_view kCountNote =
    "/* \xC3\xBF\xB8\xF6\xBC\xC6\xCA\xFD\xCF\xE0\xB5\xB1\xB5\xC4\xBE\xA7\xD5\xF1\xC6\xB5\xC2\xCA\xA3\xAC\xBA\xCD"
    "\xCB\xC4\xC9\xE1\xCE\xE5\xC8\xEB\xA3\xA8\xD2\xBB\xB0\xEB\xBD\xF8\xCE\xBB\xA3\xA9\xB5\xC4\xB7\xD6\xC6\xB5\xBC"
    "\xC6\xCA\xFD\xA3\xAC\xD3\xEB Tolmira \xB5\xC4\xCB\xE3\xB7\xA8\xCF\xE0\xCD\xAC */";
// "/* 这个计数恰好给出要求的波特率时的晶振频率，和实际晶振与它的差 */"
constexpr std::string_view kExactNote =
    "/* \xD5\xE2\xB8\xF6\xBC\xC6\xCA\xFD\xC7\xA1\xBA\xC3\xB8\xF8\xB3\xF6\xD2\xAA\xC7\xF3\xB5\xC4\xB2\xA8\xCC\xD8"
    "\xC2\xCA\xCA\xB1\xB5\xC4\xBE\xA7\xD5\xF1\xC6\xB5\xC2\xCA\xA3\xAC\xBA\xCD\xCA\xB5\xBC\xCA\xBE\xA7\xD5\xF1\xD3"
    "\xEB\xCB\xFC\xB5\xC4\xB2\xEE */";
// "/* 误差 UART0_OFF_HZ / UART0_EXACT_HZ 与 UART0_MAX_ERROR_BP / 10000 比较，各步都在 32 位以内 */"
constexpr std::string_view kCompareNote =
    "/* \xCE\xF3\xB2\xEE UART0_OFF_HZ / UART0_EXACT_HZ \xD3\xEB UART0_MAX_ERROR_BP / 10000 \xB1\xC8\xBD\xCF\xA3"
    "\xAC\xB8\xF7\xB2\xBD\xB6\xBC\xD4\xDA 32 \xCE\xBB\xD2\xD4\xC4\xDA */";
constexpr std::string_view kTooFast = "\xCF\xC2\xB5\xC4\xBC\xC6\xCA\xFD\xD0\xA1\xD3\xDA %1\xA3\xBA\xB2\xA8\xCC\xD8\xC2\xCA\xCC\xAB\xB8\xDF";  // "下的计数小于 %1：波特率太高"
constexpr std::string_view kNoFit = "\xCF\xC2\xB5\xC4\xBC\xC6\xCA\xFD\xB2\xBB\xD4\xDA %1 \xB5\xBD %2 \xD6\xAE\xBC\xE4";  // "下的计数不在 %1 到 %2 之间"
constexpr std::string_view kTooFar = "\xCF\xC2\xB5\xC4\xCE\xF3\xB2\xEE\xB3\xAC\xB9\xFD UART0_MAX_ERROR_BP";  // "下的误差超过 UART0_MAX_ERROR_BP"
constexpr std::string_view kActualError = "\xA3\xA8\xCA\xB5\xBC\xCA\xCE\xF3\xB2\xEE %1\xA3\xA9";  // "（实际误差 %1）"
constexpr std::string_view kGenerated = "\xA3\xA8\xC9\xFA\xB3\xC9\xCA\xB1 ";  // "（生成时 "
constexpr std::string_view kClose = "\xA3\xA9";                              // "）"
constexpr std::string_view kAt = "\xD4\xDA UART0_XTAL_HZ";                    // "在 UART0_XTAL_HZ"
constexpr std::string_view kWithDivider = "\xA1\xA2\xB7\xD6\xC6\xB5 UART0_CLOCK_DIVIDER";  // "、分频 UART0_CLOCK_DIVIDER"
constexpr std::string_view kSystemDivision = "//\xCF\xB5\xCD\xB3\xB7\xD6\xC6\xB5";  // "//系统分频"
constexpr std::string_view kDividerComment = "//\xB7\xD6\xC6\xB5\xC6\xF7";          // "//分频器"

std::string Unsigned(std::uint64_t value) { return std::to_string(value) + "UL"; }

// "1、8 或 32" in GBK.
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
