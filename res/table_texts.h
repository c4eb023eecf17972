// Texts of the bit-rate error table window (UTF-8).
#pragma once

namespace tolmira::res {

inline constexpr char kTableMenuEntry[] = "波特率误差表...";
inline constexpr char kTableCaption[] = "波特率误差表";
inline constexpr char kTableCrystalLine[] = "晶振频率：%1 Hz";  // %1: the crystal frequency
inline constexpr const char* kTableHeaders[] = {"波特率", "分频", "计数",   "U0BRG",
                                                "十六进制", "实际波特率", "误差", "评价"};
inline constexpr char kTableTooFast[] = "太快";
inline constexpr char kTableTooSlow[] = "太慢";
inline constexpr char kTableGood[] = "好";
inline constexpr char kTableMarginal[] = "! 可用";  // up to 2 %
inline constexpr char kTableBad[] = "× 差";       // beyond 2 %, or not reachable
inline constexpr char kTableBest[] = "★ 最佳";
inline constexpr char kTableCopy[] = "复制";
inline constexpr char kTableClose[] = "关闭";

}  // namespace tolmira::res
