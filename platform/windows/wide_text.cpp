/*
 * Converts between UTF-16 and byte encodings through Narrow and Widen, which each call the system
 * twice: once for the size, once to fill a string of that size. The functions above them choose
 * the code page and how strictly to read. WideToGbk, WideToUtf8 and CoreToWide copy pure ASCII
 * straight across instead.
 */
#include "platform/windows/wide_text.h"

#include <windows.h>

namespace tolmira::platform {
namespace {

constexpr unsigned kGb18030 = 54936;
constexpr unsigned kGbk = 936;

std::string Narrow(unsigned codePage, std::wstring_view text) {
  if (text.empty()) return {};
  const int length = static_cast<int>(text.size());
  const int size = WideCharToMultiByte(codePage, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(codePage, 0, text.data(), length, bytes.data(), size, nullptr, nullptr);
  return bytes;
}

std::optional<std::wstring> Widen(unsigned codePage, DWORD flags, std::string_view bytes) {
  // The system call fails on a length of 0, so without this an empty text would come back as
  // nullopt, like invalid bytes.
  if (bytes.empty()) return std::wstring();
  const int length = static_cast<int>(bytes.size());
  const int size = MultiByteToWideChar(codePage, flags, bytes.data(), length, nullptr, 0);
  if (size == 0) return std::nullopt;
  std::wstring text(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(codePage, flags, bytes.data(), length, text.data(), size);
  return text;
}

// ASCII is the same in every code page here: the numbers in the boxes, and everything at start-up,
// need no converter, and so no conversion table is loaded before the window shows.
template <typename Char>
bool IsAscii(std::basic_string_view<Char> text) {
  for (const Char c : text) {
    // Where char is signed, byte 0xE4 becomes 0xFFFFFFE4 here, so it still counts as beyond ASCII.
    if (static_cast<unsigned>(c) >= 0x80) return false;
  }
  return true;
}

}  // namespace

unsigned GbkCodePage() {
  // Converts one character as a trial, on the first call only; a result of 0 means the system
  // cannot use 54936.
  static const unsigned codePage = [] {
    const wchar_t probe[] = L"\u4E2D";  // 中
    char bytes[8];
    return WideCharToMultiByte(kGb18030, 0, probe, 1, bytes, sizeof bytes, nullptr, nullptr) > 0
               ? kGb18030
               : kGbk;
  }();
  return codePage;
}

std::string WideToGbk(std::wstring_view text) {
  if (IsAscii(text)) return {text.begin(), text.end()};
  return Narrow(GbkCodePage(), text);
}


std::optional<std::wstring> Utf8ToWide(std::string_view utf8) {
  // Without this flag, invalid bytes would be replaced rather than refused.
  return Widen(CP_UTF8, MB_ERR_INVALID_CHARS, utf8);
}

std::string WideToUtf8(std::wstring_view text) {
  if (IsAscii(text)) return {text.begin(), text.end()};
  return Narrow(CP_UTF8, text);
}

std::wstring CoreToWide(std::string_view utf8) {
  if (IsAscii(utf8)) return {utf8.begin(), utf8.end()};
  return Widen(CP_UTF8, 0, utf8).value_or(std::wstring());
}

std::wstring WindowsLines(std::wstring_view text) {
  std::wstring lines;
  for (const wchar_t c : text) {
    // The line ends coming in must be bare: "a\nb" becomes "a\r\nb".
    if (c == L'\n') lines += L'\r';
    lines += c;
  }
  return lines;
}

}  // namespace tolmira::platform
