// The initialisation code with a check of its own bit rate at build time: the code 输出C程序
// writes, preceded by a block of plain preprocessor C that takes the crystal, the bit rate, the
// clock divider and the error allowed as macros a build may override (-DUART0_XTAL_HZ=18432000UL),
// works out the division count from them as the core does (the nearest whole count, a half
// rounded up), and stops the build with #error where that count does not fit the register or
// the real bit rate misses the wanted one by more than allowed; the code then loads u0brg and the
// count source's bits from the same macros, so that the code and its check cannot disagree.
//
// Every #if holds to C89's 32-bit unsigned long: each constant is suffixed UL, no intermediate
// goes beyond 2^32 - 1 for a crystal up to 2^31 Hz, and the error is compared exactly: with E the
// crystal's distance from the frequency at which the count is exact (M), E / M <= T / 10000 is
// E <= T (M / 10000) + T (M % 10000) / 10000, each part within 32 bits.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/link_budget.h"

namespace tolmira {

inline constexpr std::uint32_t kMostSelfCheckHz = 2147483648U;  // 2^31
inline constexpr std::uint32_t kMostSelfCheckBp = 5000;         // 50 %
inline constexpr double kSelfCheckCopyPercent = 2;              // the windows' 复制自检代码

struct SelfCheckSetting {
  std::uint32_t crystalHz = 20000000;  // 1 to 2^31
  std::uint32_t baud = 9600;           // 1 up
  std::int32_t clockDivider = 1;       // 1, 8 or 32
  // The error allowed in hundredths of a percent, 0 to kMostSelfCheckBp.
  std::uint32_t maxErrorBp = static_cast<std::uint32_t>(kSelfCheckCopyPercent * 100);
};

// A tolerance in percent as hundredths of a percent, where it is one from 0 to 50 with at most
// two decimals: 2 -> 200, 1.25 -> 125, 0 -> 0; 1.255 -> nothing, 51 -> nothing.
std::optional<std::uint32_t> ToleranceBp(double percent);

// The setting of whole numbers a crystal, a bit rate and a divider stand for, or nothing where
// one is not (a fraction of a hertz, zero, beyond the range, a divider other than 1, 8 or 32).
std::optional<SelfCheckSetting> SelfCheckFor(double crystalHz, double baud, std::int32_t clockDivider,
                                             std::uint32_t maxErrorBp);

// What the block decides for its own values, worked out exactly as its #if lines work it out:
// whether it stops the build, and why.
//   20000000 Hz, 115200, divider 1, 1 %  -> count 11, too far (-1.36 %)
//   20000000 Hz, 9600, divider 1, 2 %    -> count 130, passes
//   20000000 Hz, 300, divider 1, 2 %     -> count 4167, does not fit
enum class SelfCheckStop {
  kNone, kTooFast, kNoFit, kTooFar,
  kLinkSlow, kLinkFast,  // our real rate below or above the link's window
  kLinkNever,            // no rate of ours works: the far end makes none, or its tolerance spends the limits
};
struct SelfCheckVerdict {
  SelfCheckStop stop = SelfCheckStop::kNone;
  std::uint64_t count = 0;  // the nearest whole count, a half rounded up; 0 where too fast
};
SelfCheckVerdict JudgeSelfCheck(const SelfCheckSetting& setting);

// What the build says where the block stops it: the text of the #error line it stops at, and for
// an error too far the error itself:
//   "UART0_BAUD（生成时 115200）在 UART0_XTAL_HZ（生成时 16000000 Hz）、分频 UART0_CLOCK_DIVIDER（生成时 1）
//    下的误差超过 UART0_MAX_ERROR_BP（生成时 2.00 %）（实际误差 -3.55 %）"
// Empty where it does not stop.
std::string SelfCheckStopText(const SelfCheckSetting& setting, const SelfCheckVerdict& verdict);

// The message for boxes that hold no setting the check can take, its numbers from the check's own
// limits: "自检代码需要整数赫兹的晶振频率（1 到 2147483648 Hz）、整数的波特率和 1、8 或 32 的时钟分频。"
std::string SelfCheckSettingMessage();

// The block of preprocessor C alone, its lines ended by "\r\n".
std::string SelfCheckBlock(const SelfCheckSetting& setting);

// The link a block may check in place of an error allowed: the frame, our crystal's tolerance,
// the far end and its sampling, and a margin to spare in every case. The block stops the build
// where the link would not work, as JudgeLink decides it, for the crystal and the divider given
// to the compiler; the far end's rate is the one for the generated bit rate, so the block also
// stops where the bit rate is changed. `maxErrorBp` is then unused.
struct SelfCheckLink {
  LinkBudget budget;
  double minMarginPercent = 0;
};
SelfCheckVerdict JudgeSelfCheck(const SelfCheckSetting& setting, const SelfCheckLink& link);
std::string SelfCheckStopText(const SelfCheckSetting& setting, const SelfCheckLink& link,
                              const SelfCheckVerdict& verdict);
std::string SelfCheckBlock(const SelfCheckSetting& setting, const SelfCheckLink& link);
std::string SelfCheckingCode(const SelfCheckSetting& setting, const SelfCheckLink& link);

// The block, then the initialisation code with its count-source lines and its u0brg line taken
// from the block's macros; lines ended by "\r\n".
std::string SelfCheckingCode(const SelfCheckSetting& setting);

}  // namespace tolmira
