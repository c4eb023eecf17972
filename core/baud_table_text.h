// The texts of the bit-rate error table as UTF-8: the crystal line, the column headers, the
// cells of the matrix with the sign of their rating, the colour behind a rated cell, and the long
// form that Copy puts on the clipboard. Its view (core/baud_table_view.h) sets them out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/baud_table.h"
#include "core/cell_words.h"

namespace tolmira {

// The matrix of the windows: one row a common bit rate, the dividers of kClockDividers in order.
inline constexpr std::size_t kTableDividerCount = std::size(kClockDividers);
inline constexpr std::size_t kTableColumnsPerDivider = 3;  // count, U0BRG, error
inline constexpr std::size_t kTableColumnCount = 1 + kTableDividerCount * kTableColumnsPerDivider + 1;

// "晶振频率：20000000 Hz"
std::string TableCrystalLine(double crystalHz);
// "波特率", then "分频 1\n计数", "分频 1\nU0BRG", "分频 1\n误差" for each divider, then "最佳".
std::vector<std::string> TableHeaders();

// The cells of one setting; "—" where the setting does not reach its bit rate. The error's sign
// is its rating's, the best setting's a star unless it is rated bad.
//   20 MHz, 9600, divider 1 -> "130", "0x81", "+0.16 % ★", tip "实际波特率 9615.38"
//   20 MHz, 9600, divider 8 -> "16", "0x0F", "+1.73 % !"
//   20 MHz, 1000000, divider 1 -> "1", "0x00", "+25.00 % ×" (the best there is, but bad)
//   20 MHz, 1000000, divider 8 -> "—", "—", "太快 ×", no tip
std::string TableBaudText(const BaudTableRow& row);  // "9600": the table lists whole bit rates
std::string TableCountText(const BaudTableRow& row);
std::string TableRegisterText(const BaudTableRow& row);
std::string TableErrorText(const BaudTableRow& row);
std::string TableErrorSign(const BaudTableRow& row);  // the sign that ends TableErrorText: "★"
std::string TableActualTip(const BaudTableRow& row);  // empty where the setting does not reach
// The setting's verdict under the table's budget of that frame; empty where it does not reach.
//   20 MHz, 115200, divider 1, 8N1 against ±1 % -> "8N1 余量 2.19 %"
//   the same as 9E1 against ±3 %               -> "9E1 不可行，超出 0.63 %"
std::string TableLinkText(const BaudTableRow& row, const Frame& frame);
// Where the far end is a bridge, the rate it makes for the setting's: "CP2102 实际 38400 bit/s（标称）",
// or "CP2102 无法产生此波特率"; "" for any other far end.
std::string FarEndRateText(const std::optional<ChipRate>& made, const LinkBudget& budget);
// Over an error cell: the real bit rate, the far end's where it is a bridge, and the verdict, each on a
// line of its own.
std::string TableErrorTip(const BaudTableRow& row, const LinkBudget& budget);
// The last cell of a bit rate's row: the best divider with the sign of its rating, so that a bad
// best still reads as bad; "无可用分频" where no divider reaches the rate.
//   20 MHz, 9600 -> "分频 1 ✓"    8 MHz, 28800 -> "分频 1 ×" (+2.12 %)    32768 Hz -> "无可用分频"
std::string TableBestText(std::span<const BaudTableRow> rowsOfOneRate);

// A setting's figures in the words given, as the long forms list them (the copy's and
// tolmira-cli's; each writes the bit rate its own way): where it does not reach its rate, the
// dash for each figure it lacks and why in place of the rate it gives.
//   20 MHz, 9600, divider 1 -> "1", "130", "129", "0x81", "9615.38", "+0.16 %",
//                              "+4.41 %", "可行", "好", "是"
//   20 MHz, 1000000, divider 8 -> ..., "—", "—", "—", "太快", "—", "—", "不可行", "差", "否"
struct SettingTexts {
  std::string divider, count, registerValue, hex, actual, error, margin, link, rating, best;
};
SettingTexts TableSettingTexts(const BaudTableRow& row, const CellWords& words);

// The long form: a header and one line per setting with every field, tab-separated, the link's
// frame, margin and verdict last.
std::string TableCopyHeader();
std::string TableCopyLine(const BaudTableRow& row, const Frame& frame);
// The header and the lines of the bit rates whose row indices are given (every row when none
// are), each line ended by '\n'.
std::string TableCopyText(std::span<const BaudTableRow> rows, std::span<const int> selectedRates,
                          const Frame& frame);

}  // namespace tolmira
