// A replacement cut short leaves nothing beside its target, and the target whole: a child keeps
// replacing a large file, and the test kills it outright the moment it sees a temporary file
// being written.
// Killed so, the process runs no code of its own at all; Ctrl+C, Ctrl+Break and a closed console
// end it by ExitProcess, which closes its handles as surely.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/file_output.h"
#include "platform/windows/wide_text.h"
#include "tests/windows/own_folder.h"

namespace tolmira::platform {
namespace {

constexpr std::size_t kSize = std::size_t{64} << 20;
constexpr char kOld[] = "old\n";

std::wstring OwnPath() {
  std::wstring path(32768, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
  return path;
}

std::wstring MakeFolder() { return support::MakeOwnFolder(L"tolmira-output-"); }

std::vector<std::wstring> Entries(const std::wstring& folder, const wchar_t* pattern) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((folder + L"\\" + pattern).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::wstring name = found.cFileName;
    if (name != L"." && name != L"..") names.push_back(name);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}

std::string Contents(const std::wstring& path) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return "(unreadable)";
  std::string bytes;
  char chunk[1 << 16];
  DWORD read = 0;
  while (ReadFile(file, chunk, sizeof chunk, &read, nullptr) && read > 0) bytes.append(chunk, read);
  CloseHandle(file);
  return bytes;
}

// Whether a temporary file of the replacement stands in `folder` with bytes in it: the writer is
// past making it and into writing it.
bool BeingWritten(const std::wstring& folder) {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((folder + L"\\tlm*.tmp").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  bool written = false;
  do {
    written = written || found.nFileSizeLow != 0 || found.nFileSizeHigh != 0;
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return written;
}

// Blocks until a temporary file of the replacement is being written in `folder`, or 30 s pass.
bool AwaitTemporaryFile(const std::wstring& folder) {
  HANDLE change = FindFirstChangeNotificationW(folder.c_str(), FALSE,
                                               FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_SIZE);
  if (change == INVALID_HANDLE_VALUE) return false;
  const ULONGLONG deadline = GetTickCount64() + 30000;
  bool seen = false;
  while (!(seen = BeingWritten(folder))) {
    const ULONGLONG now = GetTickCount64();
    if (now >= deadline || WaitForSingleObject(change, static_cast<DWORD>(deadline - now)) != WAIT_OBJECT_0) break;
    FindNextChangeNotification(change);
  }
  FindCloseChangeNotification(change);
  return seen;
}

// Ends the child however the test ends, so that no writer is left running.
struct ChildGuard {
  PROCESS_INFORMATION child{};
  ~ChildGuard() {
    if (child.hProcess == nullptr) return;
    TerminateProcess(child.hProcess, 1);
    WaitForSingleObject(child.hProcess, 30000);
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
  }
};

TEST(KilledDuringReplacement, LeavesNoTemporaryFileAndTheTargetWhole) {
  const std::wstring folder = MakeFolder();
  ASSERT_FALSE(folder.empty()) << "no folder of the test's own: error " << GetLastError();
  const std::wstring target = folder + L"\\uart.c";
  ASSERT_EQ(WriteFileSafely(WideToUtf8(target), kOld), "");

  std::wstring command = L"\"" + OwnPath() + L"\" --keep-replacing \"" + target + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  ChildGuard guard;
  PROCESS_INFORMATION& child = guard.child;
  ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                             nullptr, &startup, &child));
  ASSERT_TRUE(AwaitTemporaryFile(folder)) << "no temporary file within 30 s";
  ASSERT_TRUE(TerminateProcess(child.hProcess, 9));
  ASSERT_EQ(WaitForSingleObject(child.hProcess, 30000), WAIT_OBJECT_0) << "the child did not end within 30 s";

  EXPECT_TRUE(Entries(folder, L"tlm*.tmp").empty());
  const std::string left = Contents(target);
  EXPECT_TRUE(left == kOld || left == std::string(kSize, 'n')) << "the target holds " << left.size() << " bytes";
  for (const std::wstring& name : Entries(folder, L"*")) DeleteFileW((folder + L"\\" + name).c_str());
  RemoveDirectoryW(folder.c_str());
}

}  // namespace
}  // namespace tolmira::platform

// The child: replaces the file again and again until it is ended.
int wmain(int argc, wchar_t** argv) {
  if (argc == 3 && std::wstring(argv[1]) == L"--keep-replacing") {
    const std::string path = tolmira::platform::WideToUtf8(argv[2]);
    const std::string bytes(tolmira::platform::kSize, 'n');
    for (;;) {
      const std::string failure = tolmira::platform::WriteFileSafely(path, bytes);
      if (!failure.empty()) {
        std::fprintf(stderr, "%s\n", failure.c_str());
        return 1;
      }
    }
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
