// Texts of the bit-rate error table window (UTF-8).
#pragma once

namespace tolmira::res {

inline constexpr char kTableCaption[] = "波特率误差表";
inline constexpr char kTableCrystalLine[] = "晶振频率：%1 Hz";  // %1: the crystal frequency

// The matrix: one row a bit rate, three columns a divider (%1), the best divider last.
inline constexpr char kTableBaudHeader[] = "波特率";
inline constexpr char kTableCountHeader[] = "分频 %1\n计数";
inline constexpr char kTableRegisterHeader[] = "分频 %1\nU0BRG";
inline constexpr char kTableErrorHeader[] = "分频 %1\n误差";
inline constexpr char kTableBestHeader[] = "最佳";
inline constexpr char kTableBestDivider[] = "分频 %1";
inline constexpr char kTableNoUsableDivider[] = "无可用分频";
inline constexpr char kTableActualTip[] = "实际波特率 %1";

// The link budget: its inputs above the matrix, and the verdict of a setting under it.
inline constexpr char kTableFrameLabel[] = "帧格式(&F)：";
inline constexpr char kTablePpmLabel[] = "晶振容差(&P) ±ppm：";
inline constexpr char kTablePeerLabel[] = "对端误差(&E) ±%：";
inline constexpr char kTableChipLabel[] = "对端(&D)：";  // any device, or a USB-serial bridge by name
inline constexpr char kTableChipAny[] = "任意";
inline constexpr char kTableSamplingLabel[] = "对端采样(&S)：";
// How the far end's receiver samples a bit: clocks a bit, then majority of three or one sample.
inline constexpr char kTableSampling16x3[] = "16 倍 三取二";
inline constexpr char kTableSampling8x3[] = "8 倍 三取二";
inline constexpr char kTableSampling16x1[] = "16 倍 单采样";
inline constexpr char kTableSampling8x1[] = "8 倍 单采样";
inline constexpr char kTableLinkWorks[] = "%1 余量 %2 %";         // %1 the frame, %2 the margin
inline constexpr char kTableLinkFails[] = "%1 不可行，超出 %2 %";  // %2 how far beyond
// A bridge at the far end: the rate it really makes for the wanted one, or that it makes none.
inline constexpr char kTableFarEndRate[] = "%1 实际 %2 bit/s";  // %1 the chip, %2 its rate
inline constexpr char kTableFarEndNominal[] = "（标称）";          // after a rate from its table
inline constexpr char kTableFarEndNone[] = "%1 无法产生此波特率";
inline constexpr char kTableLinkFeasible[] = "可行";
inline constexpr char kTableLinkInfeasible[] = "不可行";
// What an input of the budget accepts, for the message of a text it does not.
// %1 the data bits a frame may have ("7、8 或 9"), %2 its stop bits ("1 或 2").
inline constexpr char kTableFrameRange[] = "帧格式为数据位 %1，校验 N、E 或 O，停止位 %2，例如 8N1。";
inline constexpr char kTableListOr[] = " 或 ";  // before the last of a list: "7、8 或 9"
inline constexpr char kTableListComma[] = "、";
inline constexpr char kTablePpmRange[] = "晶振容差为 0 到 %1 ppm。";  // %1 the largest tolerance
inline constexpr char kTablePeerRange[] = "对端误差为 0 到 %1 %。";   // %1 the largest error
inline constexpr char kTableChipRange[] = "对端为%1。";          // %1 the list's entries: "任意、FT232R ... 或 PL2303"
inline constexpr char kTableSamplingRange[] = "对端采样为 %1。";  // a space before the digits

// The long form that Copy gives, one line a bit rate and divider, every field.
inline constexpr const char* kTableCopyHeaders[] = {"波特率", "分频", "计数", "U0BRG", "十六进制",
                                                    "实际波特率", "误差", "评价", "最佳",
                                                    "帧", "余量", "链路"};
inline constexpr char kTableDash[] = "—";  // a figure a setting does not have
inline constexpr char kTableTooFast[] = "太快";
inline constexpr char kTableTooSlow[] = "太慢";
inline constexpr char kTableNotABitRate[] = "不是波特率";
inline constexpr char kTableNotAFrequency[] = "不是频率";
inline constexpr char kTableNoSuchDivider[] = "无此分频";  // the count source takes only 1, 8 or 32
inline constexpr char kTableGood[] = "好";
inline constexpr char kTableMarginal[] = "可用";  // up to 2 %
inline constexpr char kTableBad[] = "差";       // beyond 2 %, or not reachable
inline constexpr char kTableYes[] = "是";
inline constexpr char kTableNo[] = "否";
// The signs beside a rating, so that it never rests on colour alone.
inline constexpr char kTableGoodSign[] = "✓";
inline constexpr char kTableMarginalSign[] = "!";
inline constexpr char kTableBadSign[] = "×";
inline constexpr char kTableBestSign[] = "★";

// Below the inputs of any window while one of them does not read.
inline constexpr char kStaleLists[] = "列表仍按上次可读的输入：%1";  // %1: "晶振容差 ±ppm 0"

inline constexpr char kTableCopy[] = "复制";
inline constexpr char kTableClose[] = "关闭";

}  // namespace tolmira::res
