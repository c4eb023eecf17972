#include "res/string_table.h"

#include <array>
#include <utility>

namespace tolmira::res {
namespace {

// Each text is spelt out in GBK bytes; its characters stand beside it.
constexpr std::array<std::pair<int, std::string_view>, 5> kStrings{{
    // "关于 Tolmira(&A)..."
    {IDS_ABOUTBOX, "\xB9\xD8\xD3\xDA Tolmira(&A)..."},
    // "请键入一个整数。"
    {AFX_IDP_PARSE_INT, "\xC7\xEB\xBC\xFC\xC8\xEB\xD2\xBB\xB8\xF6\xD5\xFB\xCA\xFD\xA1\xA3"},
    // "请键入一个数。"
    {AFX_IDP_PARSE_REAL, "\xC7\xEB\xBC\xFC\xC8\xEB\xD2\xBB\xB8\xF6\xCA\xFD\xA1\xA3"},
    // "内存不足。"
    {AFX_IDS_MEMORY_EXCEPTION, "\xC4\xDA\xB4\xE6\xB2\xBB\xD7\xE3\xA1\xA3"},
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
