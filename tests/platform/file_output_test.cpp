// A replacement cut short by a signal leaves nothing beside its target: each ending signal is
// sent to a child while it writes a large file, the moment its temporary file appears.
#include <signal.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_output.h"

namespace tolmira::platform {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Entries(const fs::path& dir) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

// Blocks until something is created in the watched folder, or 30 s pass.
bool AwaitCreation(int watch) {
  pollfd ready{watch, POLLIN, 0};
  if (::poll(&ready, 1, 30000) != 1) return false;
  char events[4096];
  return ::read(watch, events, sizeof events) > 0;
}

class SignalDuringReplacement : public ::testing::TestWithParam<int> {};

TEST_P(SignalDuringReplacement, RemovesTheTemporaryFile) {
  const int signal = GetParam();
  std::string pattern = (fs::temp_directory_path() / "tolmira-output-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const fs::path folder = pattern;
  const std::string target = (folder / "uart.c").string();

  // Zero pages that cost nothing until written out: long enough a write to be cut short.
  constexpr std::size_t kSize = std::size_t{64} << 20;
  void* zeros = ::mmap(nullptr, kSize, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(zeros, MAP_FAILED);
  const int watch = ::inotify_init1(IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(::inotify_add_watch(watch, folder.c_str(), IN_CREATE), 0);

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const std::string failure = WriteFileSafely(target, {static_cast<const char*>(zeros), kSize});
    ::_exit(failure.empty() ? 0 : 1);
  }
  const bool created = AwaitCreation(watch);
  ::kill(child, signal);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ::close(watch);
  ::munmap(zeros, kSize);
  EXPECT_TRUE(created);
  if (WIFEXITED(status)) {
    // Done before the signal came: the target is whole and alone.
    EXPECT_EQ(Entries(folder), std::vector<std::string>{"uart.c"});
  } else {
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), signal);  // it still ends as the signal ends it
    EXPECT_EQ(Entries(folder), std::vector<std::string>{});
  }
  fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(EndingSignals, SignalDuringReplacement,
                         ::testing::Values(SIGINT, SIGTERM, SIGHUP, SIGPIPE),
                         [](const auto& row) { return std::string(sigabbrev_np(row.param)); });

}  // namespace
}  // namespace tolmira::platform
