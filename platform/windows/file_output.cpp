#include <windows.h>

#include <mutex>
#include <string>

#include "platform/file_output.h"
#include "platform/windows/wide_text.h"

namespace tolmira::platform {
namespace {

// The temporary file of the replacement under way. A console's Ctrl+C, Ctrl+Break or closing
// ends the process from a thread of its own, so its handler takes the guard: it then finds the
// file either still pending, and removes it, or already in place or gone.
std::mutex& PendingGuard() {
  static std::mutex guard;
  return guard;
}
std::wstring& Pending() {
  static std::wstring path;
  return path;
}

BOOL WINAPI RemovePendingOnConsoleEnd(DWORD) {
  std::lock_guard<std::mutex> lock(PendingGuard());
  if (Pending().empty()) return FALSE;  // the system's own handling: the process ends
  DeleteFileW(Pending().c_str());
  // Ended here, the guard still held, so that the replacement cannot go on and keep the file;
  // with the status the system gives a process Ctrl+C ends.
  ExitProcess(STATUS_CONTROL_C_EXIT);
}

// The file removed by the system when its last handle closes, however the process ends (also
// killed outright) while the file is open; false keeps it.
bool RemoveOnClose(HANDLE file, bool remove) {
  FILE_DISPOSITION_INFO disposition{};
  disposition.DeleteFile = remove ? TRUE : FALSE;
  return SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition) != 0;
}

std::string Failure(const std::string& path, DWORD error) {
  wchar_t* text = nullptr;
  FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                     FORMAT_MESSAGE_IGNORE_INSERTS,
                 nullptr, error, 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
  std::string reason = text != nullptr ? WideToUtf8(text) : "error " + std::to_string(error);
  LocalFree(text);
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == '.')) {
    reason.pop_back();
  }
  return "cannot write " + path + ": " + reason;
}

bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1U << 20));
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr)) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

// The file a path finally names: a symbolic link's target, the path itself otherwise.
std::wstring FinalPath(const std::wstring& path) {
  HANDLE file = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return path;
  std::wstring final(MAX_PATH * 4, L'\0');
  const DWORD length = GetFinalPathNameByHandleW(file, final.data(), static_cast<DWORD>(final.size()), 0);
  CloseHandle(file);
  if (length == 0 || length >= final.size()) return path;
  final.resize(length);
  return final;
}

std::string WriteDirectly(const std::string& shown, const std::wstring& path, std::string_view bytes) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return Failure(shown, GetLastError());
  const bool written = WriteAll(file, bytes);
  const DWORD error = GetLastError();
  CloseHandle(file);
  return written ? std::string() : Failure(shown, error);
}

std::string Replace(const std::string& shown, const std::wstring& target, bool exists,
                    std::string_view bytes) {
  const std::size_t slash = target.find_last_of(L"\\/");
  const std::wstring folder = slash == std::wstring::npos ? L"." : target.substr(0, slash + 1);
  static const bool handled = SetConsoleCtrlHandler(RemovePendingOnConsoleEnd, TRUE) != 0;
  static_cast<void>(handled);
  // Made here, open, rather than by GetTempFileName, which makes the file and closes it: so it is
  // marked for removal the moment after it exists.
  wchar_t temp[MAX_PATH + 1] = {};
  HANDLE file = INVALID_HANDLE_VALUE;
  DWORD error = ERROR_FILE_EXISTS;
  for (unsigned attempt = 0; file == INVALID_HANDLE_VALUE && error == ERROR_FILE_EXISTS && attempt < 64; ++attempt) {
    const auto unique = static_cast<UINT>((GetTickCount64() * 0x9E3779B1ULL + GetCurrentProcessId() + attempt) & 0xFFFF);
    if (GetTempFileNameW(folder.c_str(), L"tlm", unique == 0 ? 1 : unique, temp) == 0) {
      return Failure(shown, GetLastError());
    }
    std::lock_guard<std::mutex> lock(PendingGuard());
    file = CreateFileW(temp, GENERIC_WRITE | DELETE, FILE_SHARE_DELETE, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
    error = GetLastError();
    if (file != INVALID_HANDLE_VALUE) Pending() = temp;
  }
  if (file == INVALID_HANDLE_VALUE) return Failure(shown, error);
  const auto settle = [&](bool moved) {
    if (!moved) DeleteFileW(temp);
    Pending().clear();
  };
  // Where the file system cannot mark it, the console's handler still removes it.
  const bool marked = RemoveOnClose(file, true);
  const bool written = WriteAll(file, bytes) && FlushFileBuffers(file);
  error = GetLastError();
  std::lock_guard<std::mutex> lock(PendingGuard());
  const bool kept = written && (!marked || RemoveOnClose(file, false));
  if (written && !kept) error = GetLastError();
  CloseHandle(file);
  // ReplaceFile keeps the replaced file's attributes and security; a new file takes the folder's.
  const bool moved = kept && (exists ? ReplaceFileW(target.c_str(), temp, nullptr,
                                                    REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)
                                     : MoveFileExW(temp, target.c_str(), MOVEFILE_WRITE_THROUGH));
  if (kept && !moved) error = GetLastError();
  settle(moved);
  return moved ? std::string() : Failure(shown, error);
}

}  // namespace

std::string WriteFileSafely(const std::string& path, std::string_view bytes) {
  const auto wide = Utf8ToWide(path);
  if (!wide) return "cannot write " + path + ": the name is not valid UTF-8";
  const std::wstring target = FinalPath(*wide);
  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_NOT_FOUND) {
      // A device such as NUL or CON has no attributes of a file; it takes the bytes directly.
      return WriteDirectly(path, target, bytes);
    }
    return Replace(path, target, false, bytes);
  }
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return "cannot write " + path + ": it is a directory";
  return Replace(path, target, true, bytes);
}

}  // namespace tolmira::platform
