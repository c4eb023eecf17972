#include "res/string_table.h"

#include <array>
#include <utility>

namespace tolmira::res {
namespace {

constexpr std::array<std::pair<int, std::string_view>, 8> kStrings{{
    {IDS_ABOUTBOX, "关于 Tolmira(&A)..."},
    {AFX_IDP_PARSE_INT, "请键入一个整数。"},
    {AFX_IDP_PARSE_REAL, "请键入一个数。"},
    {AFX_IDS_MEMORY_EXCEPTION, "内存不足。"},
    // %1 the highest crystal the check takes, %2 the dividers
    {IDS_SELF_CHECK_SETTING, "自检代码需要整数赫兹的晶振频率（1 到 %1 Hz）、整数的波特率和 %2 的时钟分频。"},
    // %1 the #error line's text where the build stops
    {IDS_SELF_CHECK_STOPS, "复制的自检代码会使编译停止：%1。"},
    {IDS_COPIED, "已复制。"},
    {AFX_IDP_FAILED_TO_LAUNCH_HELP, "启动帮助失败。"},
}};

}  // namespace

std::string_view StringResource(int id) {
  for (const auto& [number, text] : kStrings) {
    if (number == id) return text;
  }
  return {};
}

}  // namespace tolmira::res
