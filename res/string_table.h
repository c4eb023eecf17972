// The string table: every message and menu text the program shows, by number, in UTF-8 as every
// text inside the program is; the resource script and the message boxes convert at their edge.
#pragma once

#include <string_view>

#include "res/resource.h"

namespace tolmira::res {

// IDS_ABOUTBOX (101, resource.h) is the About entry of the window menu.
inline constexpr int AFX_IDP_PARSE_INT = 61712;  // "请键入一个整数。"
inline constexpr int AFX_IDP_PARSE_REAL = 61713;  // "请键入一个数。"
inline constexpr int AFX_IDS_MEMORY_EXCEPTION = 61475;  // "内存不足。"
inline constexpr int AFX_IDP_FAILED_TO_LAUNCH_HELP = 61703;  // "启动帮助失败。"

// The text of string `id`, or an empty view where the table has no such entry.
//   StringResource(61713) -> "请键入一个数。"
//   StringResource(57344) -> ""
std::string_view StringResource(int id);

}  // namespace tolmira::res
