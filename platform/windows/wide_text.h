// Windows' wide text against the core's UTF-8, and the GBK bytes that leave the program: code page
// 54936 (GB18030), which holds every character and gives code page 936's characters their GBK
// bytes, where the system has it, and code page 936 itself where it has not (Wine 8 has no 54936),
// whose missing characters become '?'.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tolmira::platform {

// 54936, or 936 where the system cannot convert with 54936.
unsigned GbkCodePage();

std::string WideToGbk(std::wstring_view text);

// UTF-8 both ways; nullopt for bytes that are not valid UTF-8 (the command line refuses them).
std::optional<std::wstring> Utf8ToWide(std::string_view utf8);
std::string WideToUtf8(std::wstring_view text);
// The core's text for a control: bytes that are not valid UTF-8 become U+FFFD.
std::wstring CoreToWide(std::string_view utf8);

// The text with each '\n' as "\r\n", the line end of Windows' controls and clipboard.
std::wstring WindowsLines(std::wstring_view text);

}  // namespace tolmira::platform
