/*
 * Writes C code that checks UART0's bit rate while it is being compiled, and reaches the same
 * verdict here so that a caller knows beforehand whether the build would stop. SelfCheckFor
 * validates the values; from its result SelfCheckBlock prints the macros and #if lines,
 * JudgeSelfCheck does their arithmetic, and SelfCheckStopText words the stop. These come in two
 * forms, one against an allowed error and one against the window of rates a link permits.
 * SelfCheckingCode puts the block before the initialisation code. A change to a printed formula
 * needs the same change in its judging function.
 */
#include "core/self_check_code.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "core/baud_table.h"
#include "core/baud_table_text.h"
#include "core/link_budget_input.h"
#include "core/link_window.h"
#include "core/choice_words.h"
#include "core/ieee.h"
#include "core/number_writing.h"
#include "core/text_arguments.h"
#include "core/uart_init_code.h"
#include "core/uart_settings.h"
#include "res/string_table.h"

namespace tolmira {
namespace {

// CheckingCode also splits the generated code at this ending, so GenerateUartInitCode has to end
// each line with it, the last one included.
constexpr std::string_view kLineEnd = "\r\n";

constexpr std::string_view kHead =
    "/* Tolmira 自检：编译时按所用的晶振检查 UART0 的波特率。编译命令中可改写下面四个宏，如 "
    "-DUART0_XTAL_HZ=18432000UL。 */";
// Names three macros where kHead names four: CountLines leaves out UART0_MAX_ERROR_BP when a link
// decides.
constexpr std::string_view kLinkHead =
    "/* Tolmira 自检：编译时按所用的晶振检查 UART0 的链路能否工作。编译命令中可改写下面三个宏，如 "
    "-DUART0_XTAL_HZ=18432000UL。 */";
// %1 the link, %2 and %3 the window's ends in bit/s
constexpr std::string_view kLinkNote =
    "/* 链路：%1。本方的实际波特率 UART0_XTAL_HZ / (16 x 分频 x 计数) 须在 %2 到 %3 bit/s 之间；"
    "下面按所用的分频和计数把两端换成晶振频率的界限，整数运算，与 Tolmira 的链路判断相同 */";
// The window's figures hold for one bit rate only, so the link's block stops when UART0_BAUD is
// overridden, while the crystal and the divider may still change.
constexpr std::string_view kLinkBaudError = "链路是按 UART0_BAUD = %1 检查的；改了波特率，须重新生成这段代码";
constexpr std::string_view kLinkNeverError = "UART0_BAUD（生成时 %1）的链路无法工作：%2";
constexpr std::string_view kLinkSlow = "下的实际波特率低于链路允许的 %1 bit/s：%2";
constexpr std::string_view kLinkFast = "下的实际波特率高于链路允许的 %1 bit/s：%2";
// %1 the receiver's sampling, %2 its limit in per cent
constexpr std::string_view kWeSlowRule = "本方偏慢发出的帧，对端的接收（%1）至少要 Rslow %2 %";
constexpr std::string_view kTheyFastRule = "对端偏快发来的帧，本方的接收（%1）至多容 Rfast %2 %";
constexpr std::string_view kWeFastRule = "本方偏快发出的帧，对端的接收（%1）至多容 Rfast %2 %";
constexpr std::string_view kTheySlowRule = "对端偏慢发来的帧，本方的接收（%1）至少要 Rslow %2 %";
constexpr std::string_view kMarginRule = "，再留 %1 % 的余量";
constexpr std::string_view kNoRate = "对端无法产生这个波特率";
constexpr std::string_view kNoWindow = "两端的容差已用尽接收的限度";
// Where the window is there without the margin: %1 the margin in per cent.
constexpr std::string_view kNoWindowForMargin = "两端的容差和 %1 % 的余量已用尽接收的限度";
// %1 the frame, %2 our ppm, %3 the far end
constexpr std::string_view kLinkSummary = "%1，本方晶振 ±%2 ppm，%3";
constexpr std::string_view kAnyFarEnd = "对端 ±%1 %，采样 %2";
constexpr std::string_view kChipFarEnd = "对端 %1 ±%2 ppm，采样 %3";
constexpr std::string_view kMarginSummary = "，余量至少 %1 %";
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

// The suffix makes each constant an unsigned long, at least 32 bits wide in C. The macros are used
// in compiled code as well as in #if lines, and with a 16-bit int the products would not fit.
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
  // An #error line does not expand macros, so the text gives each macro's name with the value it
  // had at generation; after an override on the command line it still shows the generated one.
  return "UART0_BAUD" + std::string(kGenerated) + std::to_string(s.baud) + std::string(kClose) + std::string(kAt) +
         std::string(kGenerated) + std::to_string(s.crystalHz) + " Hz" + std::string(kClose) + std::string(kWithDivider) +
         std::string(kGenerated) + std::to_string(s.clockDivider) + std::string(kClose);
}

std::string Percent(std::uint32_t bp) {
  // Splits the hundredths digit by digit so that an inner zero is kept: 205 gives 2, then 5 / 10 =
  // 0, then 5, which reads 2.05 %.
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

// The count as the block works it out, or the stop before it.
SelfCheckVerdict CountVerdict(const SelfCheckSetting& s) {
  // In 64 bits, where the block keeps to 32 by splitting its products: the same whole numbers.
  const auto divider = static_cast<std::uint64_t>(s.clockDivider);
  // The same bound as the block's #if, which lets through only products that fit in 32 bits. With
  // divider 32 it is 8388607, and 16 x 32 x 8388607 = 4294966784 still fits. No count has been
  // worked out yet, so 0 is reported.
  if (s.baud > 0xFFFFFFFFULL / 16 / divider) return {SelfCheckStop::kTooFast, 0};
  const std::uint64_t perCount = 16 * divider * s.baud;
  const std::uint64_t rest = s.crystalHz % perCount;
  // Comparing the rest with what is missing to the next multiple rounds half up without doubling
  // the rest, which could pass 32 bits in the block. At 20 MHz, divider 1 and 115200 bit/s a count
  // is worth 1843200 Hz; 10 fit, the rest 1568000 exceeds the missing 275200, and the count is 11.
  const std::uint64_t count = s.crystalHz / perCount + (rest >= perCount - rest ? 1 : 0);
  if (count < static_cast<std::uint64_t>(kLeastCount) || count > static_cast<std::uint64_t>(kMostCount)) {
    return {SelfCheckStop::kNoFit, count};
  }
  return {SelfCheckStop::kNone, count};
}

}  // namespace

std::optional<std::uint32_t> ToleranceBp(double percent) {
  // Written as a negated comparison so that NaN, which fails every comparison, is turned away as
  // well.
  if (!(percent >= 0) || percent > kMostSelfCheckBp / 100.0) return std::nullopt;
  const double hundredths = percent * 100;
  // 0.16 gives 16 even if the product is off in its last binary digits; 0.165 lands about half way
  // between two whole numbers and is refused rather than rounded.
  const double whole = std::nearbyint(hundredths);
  // The decimal text the percentage was read from has at most two decimals where its double,
  // times 100, lies this close to a whole number.
  if (std::fabs(hundredths - whole) > 1e-6) return std::nullopt;
  return static_cast<std::uint32_t>(whole);
}

// Both numbers have to be whole and from 1 up to the limit, so the casts drop no fraction. The
// functions that take a SelfCheckSetting do not repeat these tests: CountVerdict divides by the
// divider and by the bit rate, and a zero in either would be a division by zero.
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
  const SelfCheckVerdict counted = CountVerdict(s);
  if (counted.stop != SelfCheckStop::kNone) return counted;
  const std::uint64_t count = counted.count;
  // The crystal at which this count would give the wanted rate exactly; its relative distance from
  // the real crystal equals the relative error of the bit rate. At 20 MHz, divider 1, 115200 bit/s
  // and count 11 it is 20275200 Hz, 275200 Hz away, or about 1.357 %.
  const std::uint64_t exact = count * 16 * static_cast<std::uint64_t>(s.clockDivider) * s.baud;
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
      // The block's own #error line holds TooFarError alone; the actual error is added only to
      // this message.
      return TooFarError(s) + WithArgument(kActualError, FormatSignedPercent(q.errorPercent) + " %");
    }
    case SelfCheckStop::kLinkSlow:
    case SelfCheckStop::kLinkFast:
    case SelfCheckStop::kLinkNever: return {};  // a link's stops need the link
  }
  return {};
}

std::string SelfCheckSettingMessage() {
  return WithArgument(res::StringResource(res::IDS_SELF_CHECK_SETTING), std::to_string(kMostSelfCheckHz), Dividers());
}

namespace {

// The macros, their checks and the count: what both blocks begin with, each line ended. With a
// link the error allowed is not among the macros.
std::string CountLines(const SelfCheckSetting& s, std::string_view head, bool tolerance) {
  std::string text;
  const auto line = [&text](const std::string& l) { text += l + std::string(kLineEnd); };
  line(std::string(head));
  // The #ifndef guards let a value given on the command line win over the generated one.
  line("#ifndef UART0_XTAL_HZ");
  line("#define UART0_XTAL_HZ " + Unsigned(s.crystalHz) + " " + std::string(kCrystalNote));
  line("#endif");
  line("#ifndef UART0_BAUD");
  line("#define UART0_BAUD " + Unsigned(s.baud) + " " + std::string(kBaudNote));
  line("#endif");
  line("#ifndef UART0_CLOCK_DIVIDER");
  line("#define UART0_CLOCK_DIVIDER " + Unsigned(static_cast<std::uint32_t>(s.clockDivider)) + " " +
       WithArgument(kDividerNote, Dividers()));
  line("#endif");
  if (tolerance) {
    line("#ifndef UART0_MAX_ERROR_BP");
    line("#define UART0_MAX_ERROR_BP " + Unsigned(s.maxErrorBp) + " " + std::string(kToleranceNote));
    line("#endif");
  }
  // The divider and the ranges are tested before any #if line divides by these macros, so a wrong
  // value is named by its own message.
  line("#if " + NoDivider());
  line("#error \"" + WithArgument(kDividerError, Dividers()) + "\"");
  line("#endif");
  line("#if UART0_XTAL_HZ < 1UL || UART0_XTAL_HZ > " + Unsigned(kMostSelfCheckHz) + " || UART0_BAUD < 1UL");
  line("#error \"" + WithArgument(kRangeError, std::to_string(kMostSelfCheckHz)) + "\"");
  line("#endif");
  if (tolerance) {
    line("#if UART0_MAX_ERROR_BP > " + Unsigned(kMostSelfCheckBp));
    line("#error \"" +
         WithArgument(kToleranceError, std::to_string(kMostSelfCheckBp), std::to_string(kMostSelfCheckBp / 100)) + "\"");
    line("#endif");
  }
  // 16 x divider x bit rate must itself fit in 32 bits; beyond, the count is below 1 anyway.
  line("#if UART0_BAUD > 0xFFFFFFFFUL / 16UL / UART0_CLOCK_DIVIDER");
  line("#error \"" + TooFastError(s) + "\"");
  line("#endif");
  line(std::string(kCountNote));
  // Used only below the test above, because the product could wrap in 32 bits before it. These two
  // macros mirror perCount and the rounding in CountVerdict.
  line("#define UART0_HZ_PER_COUNT (16UL * UART0_CLOCK_DIVIDER * UART0_BAUD)");
  line("#define UART0_COUNT (UART0_XTAL_HZ / UART0_HZ_PER_COUNT + \\");
  line("  (UART0_XTAL_HZ % UART0_HZ_PER_COUNT >= UART0_HZ_PER_COUNT - UART0_XTAL_HZ % UART0_HZ_PER_COUNT ? 1UL : 0UL))");
  line("#if UART0_COUNT < " + Unsigned(kLeastCount) + " || UART0_COUNT > " + Unsigned(kMostCount));
  line("#error \"" + NoFitError(s) + "\"");
  line("#endif");
  return text;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + std::string(kLineEnd);
  return text;
}

}  // namespace

std::string SelfCheckBlock(const SelfCheckSetting& s) {
  // The block has to decide off x 10000 > bp x exact without forming either product. With exact =
  // 10000 q + r this becomes (off - bp q) x 10000 > bp r. Since r is below 10000, a difference of
  // bp or more settles it at once, and a smaller one can be multiplied within 32 bits. For exact
  // 20275200 and off 275200, q is 2027: a bp of 135 leaves 1555 over and stops the build, while
  // 136 gives 275672, more than off, and passes.
  const std::string lines[] = {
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
  std::string text = CountLines(s, kHead, true);
  for (const std::string& line : lines) text += line + std::string(kLineEnd);
  return text;
}

namespace {

std::string CheckingCode(const SelfCheckSetting& s, const std::string& block) {
  // The window's own code for the generated values, then its count-source line and its u0brg
  // line replaced by the macros'.
  UartSettings settings{static_cast<double>(s.crystalHz), s.clockDivider, 0.0F,
                        ieee::RoundToSingle(static_cast<double>(s.baud))};
  // The count is 0 until this call, which has to run before the code is generated from the
  // settings. The line that loads it is replaced below, so the built program takes its count from
  // the macros.
  SolveBrgCount(settings);
  const std::string code = GenerateUartInitCode(settings);
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < code.size();) {
    const std::size_t end = code.find(kLineEnd, at);
    // Lines are stored without their ending, which Joined puts back.
    lines.push_back(code.substr(at, end - at));
    at = end + kLineEnd.size();
  }
  // Zero-based positions in the text GenerateUartInitCode writes; they have to move along with any
  // line added or removed there.
  constexpr std::size_t kCountSourceLine = 5;
  constexpr std::size_t kCountLine = 10;
  // One element stands for seven lines, so the later index stays valid. The #else branch means
  // divider 32, as the block in front has already stopped on anything but 1, 8 and 32.
  lines[kCountSourceLine] = "#if UART0_CLOCK_DIVIDER == 1UL\r\n   clk0_u0c0 = 0; clk1_u0c0 = 0; " +
                            std::string(kSystemDivision) + "\r\n#elif UART0_CLOCK_DIVIDER == 8UL\r\n" +
                            "   clk0_u0c0 = 1; clk1_u0c0 = 0; " + std::string(kSystemDivision) +
                            "\r\n#else\r\n   clk0_u0c0 = 0; clk1_u0c0 = 1; " + std::string(kSystemDivision) +
                            "\r\n#endif";
  // The register takes the count less one, so a count of 11 loads 10 and a count of 256 still fits
  // the byte as 255.
  lines[kCountLine] = "   u0brg = (unsigned char)(UART0_COUNT - 1UL); " + std::string(kDividerComment);
  return block + Joined(lines);
}

// Takes the wording from the choices offered for the far end's sampling, matched by name, and
// falls back to the bare name, such as 16x3, when none matches.
std::string SamplingCaption(Sampling sampling) {
  for (const InputChoice& choice : BudgetChoices(BudgetInput::kPeerSampling)) {
    if (choice.name == InfoOf(sampling).name) return std::string(choice.caption);
  }
  return std::string(InfoOf(sampling).name);
}

std::string LinkSummary(const SelfCheckSetting& s, const SelfCheckLink& link) {
  const LinkBudget& b = link.budget;
  const std::string sampling = SamplingCaption(b.peer.sampling);
  const std::string farEnd =
      b.peer.chip ? WithArguments(kChipFarEnd, {FarEndRateText(FarEndRate(b, s.baud), b), FormatReal(b.peer.chipPpm, 15), sampling})
                  : WithArgument(kAnyFarEnd, FormatReal(b.peerErrorPercent, 15), sampling);
  std::string text = WithArguments(kLinkSummary, {FrameName(b.frame), FormatReal(b.crystalPpm, 15), farEnd});
  if (link.minMarginPercent > 0) text += WithArgument(kMarginSummary, FormatReal(link.minMarginPercent, 15));
  return text;
}

// The rule a bound of the window comes from: for the slowest, the far end's Rslow (we send) or
// our Rfast (they send); for the fastest, the far end's Rfast or our Rslow.
std::string Rule(const RateBound& bound, bool slowest, const SelfCheckLink& link) {
  const LinkBudget& b = link.budget;
  const bool weSend = WeSend(bound.binding);
  // When the far end sends, the receiver is ours, and its sampling is fixed at 16x3.
  const Sampling sampling = weSend ? b.peer.sampling : Sampling::k16x3;
  const int bits = BitsToLastSample(b.frame);
  // When we send, our slow end meets the receiver's slow limit and our fast end its fast limit.
  // When we receive, the sides swap: the slower our own rate, the faster the incoming one seems,
  // so our slow end is bound by Rfast.
  const bool againstFastest = slowest != weSend;
  const RatioLimit limit = againstFastest ? FastestLimit(bits, sampling) : SlowestLimit(bits, sampling);
  const std::string_view rule = slowest ? (weSend ? kWeSlowRule : kTheyFastRule) : (weSend ? kWeFastRule : kTheySlowRule);
  std::string text = WithArgument(rule, SamplingCaption(sampling), FormatFixed(limit.Value() * 100, 2));
  if (link.minMarginPercent > 0) text += WithArgument(kMarginRule, FormatReal(link.minMarginPercent, 15));
  return text;
}

// The values follow the order of kClockDividers, 1, 8, 32. Three equal values need no choice and
// are written as one constant; otherwise the last value serves for divider 32.
std::string Select(const std::uint32_t (&values)[3]) {
  if (values[0] == values[1] && values[1] == values[2]) return Unsigned(values[0]);
  return "(UART0_CLOCK_DIVIDER == 1UL ? " + Unsigned(values[0]) + " : UART0_CLOCK_DIVIDER == 8UL ? " +
         Unsigned(values[1]) + " : " + Unsigned(values[2]) + ")";
}

// "#define UART0_SLOWEST_WHOLE ..." and "#define UART0_SLOWEST_PART ...", each divider's figures
// chosen by the divider the build gives.
std::vector<std::string> BoundMacros(const std::string& name, const RateBound& bound, bool slowest) {
  // Figures for all three dividers are worked out, because the build may override the one
  // generated.
  CrystalBound bounds[3];
  for (std::size_t i = 0; i < 3; ++i) {
    bounds[i] = slowest ? SlowestCrystal(bound, kClockDividers[i]) : FastestCrystal(bound, kClockDividers[i]);
  }
  // Picks the same member out of the three bounds, so that each constant in the macros is chosen
  // by divider on its own.
  const auto field = [&](std::uint32_t CrystalBound::*member) {
    const std::uint32_t values[3] = {bounds[0].*member, bounds[1].*member, bounds[2].*member};
    return Select(values);
  };
  return {
      "#define " + name + "_WHOLE " + field(&CrystalBound::whole),
      "#define " + name + "_PART ((UART0_COUNT * " + field(&CrystalBound::times) + " + " + field(&CrystalBound::plus) +
          ") / " + field(&CrystalBound::over) + " + " + field(&CrystalBound::extra) + ")",
  };
}

}  // namespace

std::string SelfCheckingCode(const SelfCheckSetting& s) { return CheckingCode(s, SelfCheckBlock(s)); }

std::string SelfCheckingCode(const SelfCheckSetting& s, const SelfCheckLink& link) {
  return CheckingCode(s, SelfCheckBlock(s, link));
}

SelfCheckVerdict JudgeSelfCheck(const SelfCheckSetting& s, const SelfCheckLink& link) {
  const SelfCheckVerdict counted = CountVerdict(s);
  // Count stops take precedence over link stops, in the order the block tests them.
  if (counted.stop != SelfCheckStop::kNone) return counted;
  const std::optional<RateWindow> window = LinkRateWindow(s.baud, link.budget, link.minMarginPercent);
  if (!window || window->empty) return {SelfCheckStop::kLinkNever, counted.count};
  // The crystal against the window's ends for this count, as the block's #if lines test it.
  const std::size_t at = static_cast<std::size_t>(std::find(std::begin(kClockDividers), std::end(kClockDividers), s.clockDivider) -
                                                  std::begin(kClockDividers));
  const CrystalBound slowest = SlowestCrystal(window->slowest, kClockDividers[at]);
  const CrystalBound fastest = FastestCrystal(window->fastest, kClockDividers[at]);
  const std::uint64_t n = counted.count;
  // The window is closed below and open above: a crystal exactly on the slowest bound passes, one
  // exactly on the fastest bound is stopped.
  if (s.crystalHz < std::uint64_t{slowest.whole} * n + PartFor(slowest, n)) return {SelfCheckStop::kLinkSlow, n};
  if (s.crystalHz >= std::uint64_t{fastest.whole} * n + PartFor(fastest, n)) return {SelfCheckStop::kLinkFast, n};
  return {SelfCheckStop::kNone, n};
}

std::string SelfCheckStopText(const SelfCheckSetting& s, const SelfCheckLink& link, const SelfCheckVerdict& verdict) {
  // Worked out again from the same inputs, so the verdict must come from this setting and link.
  // The slow and fast cases read the window unchecked, as JudgeSelfCheck gives those stops only
  // when there is one.
  const std::optional<RateWindow> window = LinkRateWindow(s.baud, link.budget, link.minMarginPercent);
  switch (verdict.stop) {
    case SelfCheckStop::kLinkNever: {
      if (!window) return WithArgument(kLinkNeverError, std::to_string(s.baud), kNoRate);
      // Trying again without the margin tells the causes apart: if a window opens, the margin
      // closed it; if not, the tolerances alone did.
      const std::optional<RateWindow> unmargined = LinkRateWindow(s.baud, link.budget, 0);
      const bool margin = link.minMarginPercent > 0 && unmargined && !unmargined->empty;
      return WithArgument(kLinkNeverError, std::to_string(s.baud),
                          margin ? WithArgument(kNoWindowForMargin, FormatReal(link.minMarginPercent, 15)) : std::string(kNoWindow));
    }
    case SelfCheckStop::kLinkSlow:
      return Setting(s) + WithArgument(kLinkSlow, FormatFixed(window->slowest.value, 2), Rule(window->slowest, true, link));
    case SelfCheckStop::kLinkFast:
      return Setting(s) + WithArgument(kLinkFast, FormatFixed(window->fastest.value, 2), Rule(window->fastest, false, link));
    // Count stops read the same with or without a link, so the other overload words them.
    default: return SelfCheckStopText(s, verdict);
  }
}

std::string SelfCheckBlock(const SelfCheckSetting& s, const SelfCheckLink& link) {
  std::vector<std::string> lines;
  const std::optional<RateWindow> window = LinkRateWindow(s.baud, link.budget, link.minMarginPercent);
  const bool works = window && !window->empty;
  lines.insert(lines.end(), {
      WithArguments(kLinkNote, {LinkSummary(s, link), works ? FormatFixed(window->slowest.value, 2) : "-",
                                works ? FormatFixed(window->fastest.value, 2) : "-"}),
      "#if UART0_BAUD != " + Unsigned(s.baud),
      "#error \"" + WithArgument(kLinkBaudError, std::to_string(s.baud)) + "\"",
      "#endif",
  });
  // The window is worked out from the bit rate, the budget and the margin, not from the crystal
  // frequency or the divider. No override of those two could open it, so this #error stands under
  // no condition. The count of 0 passed here is not read for this stop.
  if (!works) {
    lines.push_back("#error \"" + SelfCheckStopText(s, link, {SelfCheckStop::kLinkNever, 0}) + "\"");
    return CountLines(s, kLinkHead, false) + Joined(lines);
  }
  for (const std::string& line : BoundMacros("UART0_SLOWEST", window->slowest, true)) lines.push_back(line);
  for (const std::string& line : BoundMacros("UART0_FASTEST", window->fastest, false)) lines.push_back(line);
  // These tests mean crystal < WHOLE x count + PART, and its opposite for the fast end, but divide
  // rather than multiply to stay within 32 bits. PART is compared first because the unsigned
  // subtraction would wrap if it were larger. With WHOLE 100, PART 5 and count 11 the bound is
  // 1105: 1104 gives 1099 / 11 = 99 and counts as below, while 1105 gives exactly 100 and does
  // not.
  lines.insert(lines.end(), {
      "#if UART0_XTAL_HZ < UART0_SLOWEST_PART || \\",
      "  (UART0_XTAL_HZ - UART0_SLOWEST_PART) / UART0_COUNT < UART0_SLOWEST_WHOLE",
      "#error \"" + Setting(s) + WithArgument(kLinkSlow, FormatFixed(window->slowest.value, 2), Rule(window->slowest, true, link)) + "\"",
      "#endif",
      "#if UART0_XTAL_HZ >= UART0_FASTEST_PART && \\",
      "  (UART0_XTAL_HZ - UART0_FASTEST_PART) / UART0_COUNT >= UART0_FASTEST_WHOLE",
      "#error \"" + Setting(s) + WithArgument(kLinkFast, FormatFixed(window->fastest.value, 2), Rule(window->fastest, false, link)) + "\"",
      "#endif",
  });
  return CountLines(s, kLinkHead, false) + Joined(lines);
}

}  // namespace tolmira
