// Windows' text in the bytes the core works in: code page 54936 (GB18030), which holds every
// character and gives code page 936's characters their GBK bytes, where the system has it, and
// code page 936 itself where it has not (Wine 8 has no 54936), whose missing characters become '?'.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tolmira::platform {

// 54936, or 936 where the system cannot convert with 54936.
unsigned GbkCodePage();

std::string WideToGbk(std::wstring_view text);
std::wstring GbkToWide(std::string_view bytes);

// UTF-8 both ways, for the command line; nullopt for bytes that are not valid UTF-8.
std::optional<std::wstring> Utf8ToWide(std::string_view utf8);
std::string WideToUtf8(std::wstring_view text);

// The text with each '\n' as "\r\n", the line end of Windows' controls and clipboard.
std::wstring WindowsLines(std::wstring_view text);

}  // namespace tolmira::platform
