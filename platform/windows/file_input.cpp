/*
 * Reads a whole disk file into memory in pieces of up to 8192 bytes, within a limit the caller
 * sets. ReadPlainFile returns either the bytes or what Failed builds: no bytes, and a message
 * naming the path and the reason. For a failed open or read that reason comes from LastError.
 */
#include <windows.h>

#include "platform/file_input.h"
#include "platform/windows/wide_text.h"

namespace tolmira::platform {
namespace {

FileReading Failed(const std::string& path, const std::string& why) { return {std::nullopt, "cannot read " + path + ": " + why}; }

// The system's words for its last error, without the line break it ends them with.
std::string LastError() {
  // Read first, since the calls below can set a new code.
  const DWORD code = GetLastError();
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                      nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring words = length != 0 ? std::wstring(text, length) : L"error " + std::to_wstring(code);
  if (text != nullptr) LocalFree(text);
  while (!words.empty() && (words.back() == L'\n' || words.back() == L'\r' || words.back() == L' ')) words.pop_back();
  return WideToUtf8(words);
}

}  // namespace

FileReading ReadPlainFile(const std::string& path, std::size_t mostBytes) {
  const std::optional<std::wstring> wide = Utf8ToWide(path);
  if (!wide) return Failed(path, "the name is not UTF-8");
  HANDLE file = CreateFileW(wide->c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return Failed(path, LastError());
  BY_HANDLE_FILE_INFORMATION info{};
  // The type check turns away pipes and consoles, whose reads could wait without end.
  if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &info) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    CloseHandle(file);
    return Failed(path, "not a plain file");
  }
  std::string bytes;
  char buffer[8192];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(file, buffer, sizeof buffer, &got, nullptr)) {
      // Worded before CloseHandle, which may change the last error.
      const std::string why = LastError();
      CloseHandle(file);
      return Failed(path, why);
    }
    // A successful read of no bytes marks the end of the file.
    if (got == 0) break;
    bytes.append(buffer, got);
    // Checked after each piece, so a file that grows meanwhile is still stopped. With a limit of
    // 10000, the second full piece makes 16384 and ends the reading.
    if (bytes.size() > mostBytes) {
      CloseHandle(file);
      FileReading larger = Failed(path, "larger than " + std::to_string(mostBytes) + " bytes");
      larger.tooLarge = true;
      return larger;
    }
  }
  CloseHandle(file);
  return {std::move(bytes), {}};
}

}  // namespace tolmira::platform
