// Texts of the frame-timing window, 帧时序 (UTF-8).
#pragma once

namespace tolmira::res {

inline constexpr char kFrameMenuEntry[] = "帧时序(&F)...";
inline constexpr char kFrameCaption[] = "帧时序";
inline constexpr char kFrameSetting[] = "%1 Hz，分频 %2，计数 %3，%4 bit/s（%5）";
inline constexpr char kFrameNotReached[] = "这个设置达不到它的波特率，没有帧可画。";
// %1 the divider typed, %2 the dividers the count source takes
inline constexpr char kFrameNoSuchDivider[] = "计数源不能设为分频 %1（只能是 %2），生成的程序不改它，没有帧可画。";
inline constexpr char kFrameShowButton[] = "帧时序(&T)";  // beside the table's 复制

// The bits, in the order they go on the wire.
inline constexpr char kFrameStartBit[] = "起始位";
inline constexpr char kFrameDataBit[] = "D%1";
inline constexpr char kFrameParityBit[] = "校验位";
inline constexpr char kFrameStopBit[] = "停止位";

// The four worst cases of the budget, and what each says.
inline constexpr char kFrameWeSendFast[] = "本方发送，本方偏快";
inline constexpr char kFrameWeSendSlow[] = "本方发送，本方偏慢";
inline constexpr char kFrameTheySendFast[] = "对方发送，对方偏快";
inline constexpr char kFrameTheySendSlow[] = "对方发送，对方偏慢";
inline constexpr char kFrameBandWorks[] = "%1：余量 %2 %";
// %1 the case, %2 how far the band lies outside (the table's figure), %3 the bit, %4 the sample's
// number, %5 早 or 晚, %6 by how much
inline constexpr char kFrameBandFails[] = "%1：不可行，超出 %2 %，%3的第 %4 个采样%5 %6 %";
inline constexpr char kFrameEarly[] = "早";
inline constexpr char kFrameLate[] = "晚";
inline constexpr char kFrameDetection[] = "检测";  // where the receiver finds the start bit
inline constexpr char kFrameOutside[] = "超出";     // under the first sample outside its bit
inline constexpr char kFrameTitle[] = "帧时序：%1，%2";  // %1 the frame, %2 the setting
// Under the picture, from the real bit rate: %1 a character's µs, %2 its bits, %3 and %4 the
// Modbus RTU silences between characters and between frames.
inline constexpr char kFrameTimes[] = "字符时间 %1 µs（%2 位）；Modbus RTU 字符间隔 t1.5 %3 µs，帧间隔 t3.5 %4 µs";

// The picture in a file of its own: the budget under its title (%1 the other end's ± per cent,
// %2 our crystal's ppm), and what its marks mean.
inline constexpr char kFrameSheetBudget[] = "链路预算：对端 ±%1 %，本方晶振 ±%2 ppm";
// With a bridge at the far end: %1 the chip, %2 its clock's tolerance, %3 our crystal's.
inline constexpr char kFrameSheetBridgeBudget[] = "链路预算：对端 %1 ±%2 ppm，本方晶振 ±%3 ppm";
// After either, where the far end's receiver samples otherwise than ours: %1 "8x3"...
inline constexpr char kFrameSheetSampling[] = "，对端采样 %1";
inline constexpr char kFrameLegendGood[] = "采样离位的边界足够远";
inline constexpr char kFrameLegendMarginal[] = "离边界近";
inline constexpr char kFrameLegendBad[] = "在它的位之外";
inline constexpr char kFrameLegendDeciding[] = "长线：决定余量的采样";

inline constexpr char kFrameClose[] = "关闭";

}  // namespace tolmira::res
