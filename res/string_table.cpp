#include "res/string_table.h"

#include <array>
#include <utility>

namespace tolmira::res {
namespace {

// Each text is spelt out in GBK bytes; its characters stand beside it.
constexpr std::array<std::pair<int, std::string_view>, 8> kStrings{{
    // "关于 Tolmira(&A)..."
    {IDS_ABOUTBOX, "\xB9\xD8\xD3\xDA Tolmira(&A)..."},
    // "请键入一个整数。"
    {AFX_IDP_PARSE_INT, "\xC7\xEB\xBC\xFC\xC8\xEB\xD2\xBB\xB8\xF6\xD5\xFB\xCA\xFD\xA1\xA3"},
    // "请键入一个数。"
    {AFX_IDP_PARSE_REAL, "\xC7\xEB\xBC\xFC\xC8\xEB\xD2\xBB\xB8\xF6\xCA\xFD\xA1\xA3"},
    // "内存不足。"
    {AFX_IDS_MEMORY_EXCEPTION, "\xC4\xDA\xB4\xE6\xB2\xBB\xD7\xE3\xA1\xA3"},
    // "自检代码需要整数赫兹的晶振频率（1 到 2147483648 Hz）、整数的波特率和 1、8 或 32 的时钟分频。"
    {IDS_SELF_CHECK_SETTING,
     "\xD7\xD4\xBC\xEC\xB4\xFA\xC2\xEB\xD0\xE8\xD2\xAA\xD5\xFB\xCA\xFD\xBA\xD5\xD7\xC8\xB5\xC4\xBE\xA7\xD5\xF1"
     "\xC6\xB5\xC2\xCA\xA3\xA8" "1 \xB5\xBD 2147483648 Hz\xA3\xA9\xA1\xA2\xD5\xFB\xCA\xFD\xB5\xC4\xB2\xA8\xCC\xD8\xC2"
     "\xCA\xBA\xCD 1\xA1\xA2" "8 \xBB\xF2 32 \xB5\xC4\xCA\xB1\xD6\xD3\xB7\xD6\xC6\xB5\xA1\xA3"},
    // "复制的自检代码会使编译停止：%1。", %1 the #error line's text where the build stops
    {IDS_SELF_CHECK_STOPS,
     "\xB8\xB4\xD6\xC6\xB5\xC4\xD7\xD4\xBC\xEC\xB4\xFA\xC2\xEB\xBB\xE1\xCA\xB9\xB1\xE0\xD2\xEB\xCD\xA3\xD6\xB9"
     "\xA3\xBA%1\xA1\xA3"},
    // "已复制。"
    {IDS_COPIED, "\xD2\xD1\xB8\xB4\xD6\xC6\xA1\xA3"},
    // "启动帮助失败。"
    {AFX_IDP_FAILED_TO_LAUNCH_HELP, "\xC6\xF4\xB6\xAF\xB0\xEF\xD6\xFA\xCA\xA7\xB0\xDC\xA1\xA3"},
}};

}  // namespace

std::string_view StringResource(int id) {
  for (const auto& [number, text] : kStrings) {
    if (number == id) return text;
  }
  return {};
}

}  // namespace tolmira::res
