// Texts of the crystal planner window (UTF-8).
#pragma once

namespace tolmira::res {

inline constexpr char kPlannerCaption[] = "晶振选择";

// The inputs: the bit rates the board needs, the link budget as in the table, the range.
inline constexpr char kPlannerRatesLabel[] = "波特率(&B)：";
inline constexpr char kPlannerFromLabel[] = "频率从(&R)：";
inline constexpr char kPlannerToLabel[] = "到(&O)：";
inline constexpr char kPlannerStartRates[] = "9600, 115200";
// What an input accepts, for the line below them when it holds a text it does not: %1 the most
// rates, %2 the highest rate or frequency.
inline constexpr char kPlannerRatesRange[] =
    "波特率为 1 到 %1 个整数，每个 1 到 %2，用逗号或空格隔开，可带单位 k 或 M，例如 9600, 115200。";
inline constexpr char kPlannerHzRange[] = "频率为 1 到 %2 Hz，可带单位 k 或 M，例如 1M、18.432M。";
inline constexpr char kPlannerEmptyRange[] = "起始频率不能高于终止频率。";

// The ranked list: the crystal, its worst rate's margin and error, each rate's setting, what fails.
inline constexpr char kPlannerCrystalHeader[] = "晶振 Hz";
inline constexpr char kPlannerMarginHeader[] = "最差余量";
inline constexpr char kPlannerErrorHeader[] = "最差误差";
inline constexpr char kPlannerRateHeader[] = "%1\n分频 U0BRG 误差";  // %1 the bit rate
inline constexpr char kPlannerFailsHeader[] = "不可行";
inline constexpr char kPlannerNoCrystal[] = "范围内没有常备晶振。";

// The exact frequencies below it.
inline constexpr char kPlannerExactHeader[] = "每个波特率都无误差的频率";
inline constexpr char kPlannerStandard[] = "（常备）";
inline constexpr char kPlannerNoExact[] = "范围内没有；范围以上最低：";
inline constexpr char kPlannerNoExactAtAll[] = "没有。";

inline constexpr char kPlannerCopy[] = "复制";
inline constexpr char kPlannerUse[] = "使用(&U)";
inline constexpr char kPlannerClose[] = "关闭";

}  // namespace tolmira::res
