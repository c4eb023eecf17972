// The program's name and version, as the version block and the desktop entry give them.
#pragma once

#include <string_view>

namespace tolmira::res {

inline constexpr std::string_view kFileVersion = "1.0.0.1";
inline constexpr std::string_view kProductVersion = "1.0.0.1";
inline constexpr std::string_view kCompanyName = "";
inline constexpr std::string_view kFileDescription = "Tolmira Microsoft 基础类应用程序";
inline constexpr std::string_view kInternalName = "Tolmira";
inline constexpr std::string_view kLegalTrademarks = "";
inline constexpr std::string_view kOriginalFilename = "Tolmira.EXE";
inline constexpr std::string_view kProductName = "Tolmira 应用程序";
// Language 0x0804 (Chinese, PRC), code page 1200 (Unicode).
inline constexpr unsigned kTranslationLanguage = 0x0804;
inline constexpr unsigned kTranslationCodePage = 0x04B0;

}  // namespace tolmira::res
