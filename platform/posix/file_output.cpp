#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstring>
#include <iterator>
#include <optional>

#include "platform/file_output.h"

namespace tolmira::platform {
namespace {

std::string Failure(const std::string& what, int error) {
  return "cannot write " + what + ": " + std::strerror(error);
}

// Writes everything, going on after interruptions and short writes; 0 or the errno.
int WriteAll(int fd, std::string_view bytes) {
  for (std::size_t written = 0; written < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    written += static_cast<std::size_t>(n);
  }
  return 0;
}

// The descriptor a path names when it is one of this process's own (/dev/stdout, /dev/fd/3,
// /proc/self/fd/1, /proc/<our pid>/fd/2), as the shell reads such a path:
//   "/dev/stderr" -> 2;  "/proc/self/fd/7" -> 7;  "/dev/fdx/1" -> nothing
std::optional<int> OwnDescriptor(const std::string& path) {
  if (path == "/dev/stdin") return 0;
  if (path == "/dev/stdout") return 1;
  if (path == "/dev/stderr") return 2;
  const std::string prefixes[] = {"/dev/fd/", "/proc/self/fd/", "/proc/thread-self/fd/",
                                  "/proc/" + std::to_string(::getpid()) + "/fd/"};
  for (const std::string& prefix : prefixes) {
    if (path.size() <= prefix.size() || path.compare(0, prefix.size(), prefix) != 0) continue;
    int fd = -1;
    const char* first = path.data() + prefix.size();
    const char* last = path.data() + path.size();
    const auto [end, error] = std::from_chars(first, last, fd);
    if (error == std::errc() && end == last && fd >= 0) return fd;
  }
  return std::nullopt;
}

// The temporary file a replacement is writing, removed if a signal ends the process before the
// rename; a fixed buffer, so that the handler touches nothing but async-signal-safe calls.
char g_pendingTemp[PATH_MAX + 1];
volatile std::sig_atomic_t g_tempPending = 0;
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

extern "C" void RemovePendingTemp(int signal) {
  if (g_tempPending != 0) ::unlink(g_pendingTemp);
  g_tempPending = 0;
  // Then end as the signal would have ended us, so that the caller sees the same status.
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  ::sigemptyset(&action.sa_mask);
  ::sigaction(signal, &action, nullptr);
  ::raise(signal);
}

// While it lives, the ending signals remove the temporary file it holds before they end the
// process; a signal the process ignores stays ignored.
class TempGuard {
 public:
  TempGuard() {
    ::sigemptyset(&ending_);
    for (int signal : kEndingSignals) ::sigaddset(&ending_, signal);
    struct sigaction action {};
    action.sa_handler = RemovePendingTemp;
    action.sa_mask = ending_;
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
      ::sigaction(kEndingSignals[i], nullptr, &old_[i]);
      if (old_[i].sa_handler != SIG_IGN) ::sigaction(kEndingSignals[i], &action, nullptr);
    }
  }
  ~TempGuard() {
    Forget();
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) ::sigaction(kEndingSignals[i], &old_[i], nullptr);
  }
  TempGuard(const TempGuard&) = delete;
  TempGuard& operator=(const TempGuard&) = delete;

  // Makes a temporary file from `pattern` (mkstemp's) with the signals held back, so that no
  // signal falls between its making and its being known.
  int Make(std::string& pattern) {
    if (pattern.size() > PATH_MAX) {
      errno = ENAMETOOLONG;
      return -1;
    }
    sigset_t old;
    ::sigprocmask(SIG_BLOCK, &ending_, &old);
    const int fd = ::mkstemp(pattern.data());
    if (fd >= 0) {
      std::memcpy(g_pendingTemp, pattern.c_str(), pattern.size() + 1);
      g_tempPending = 1;
    }
    const int error = errno;
    ::sigprocmask(SIG_SETMASK, &old, nullptr);
    errno = error;
    return fd;
  }
  // The file is renamed or removed: a signal from now on has nothing to remove.
  void Forget() {
    sigset_t old;
    ::sigprocmask(SIG_BLOCK, &ending_, &old);
    g_tempPending = 0;
    ::sigprocmask(SIG_SETMASK, &old, nullptr);
  }

 private:
  sigset_t ending_{};
  struct sigaction old_[std::size(kEndingSignals)] {};
};

// The file a path finally names, following symbolic links (a dangling one names the file it
// would create). Empty, with `error` set, when the links loop or cannot be read.
// When a hop names one of our own descriptors, `descriptor` is set and that path is returned.
std::string FollowLinks(const std::string& path, int& error, std::optional<int>& descriptor) {
  std::string current = path;
  for (int hops = 0; hops < 40; ++hops) {
    if ((descriptor = OwnDescriptor(current))) return current;
    struct stat info {};
    if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
    char link[PATH_MAX];  // a fixed size, so that the fortified readlink can check it
    const ssize_t n = ::readlink(current.c_str(), link, sizeof link);
    if (n < 0) {
      error = errno;
      return {};
    }
    const std::string target(link, static_cast<std::size_t>(n));
    const std::size_t slash = current.rfind('/');
    current = target.front() == '/' || slash == std::string::npos
                  ? target
                  : current.substr(0, slash + 1) + target;
  }
  error = ELOOP;
  return {};
}

std::string ReplacePlainFile(const std::string& shown, const std::string& path,
                             const struct stat* existing, std::string_view bytes) {
  const std::size_t slash = path.rfind('/');
  std::string temp = (slash == std::string::npos ? "" : path.substr(0, slash + 1)) + ".tolmira-XXXXXX";
  TempGuard guard;
  const int fd = guard.Make(temp);
  if (fd < 0) return Failure(shown, errno);
  const auto removeTemp = [&] {
    ::unlink(temp.c_str());
    guard.Forget();
  };
  const auto fail = [&](int error) {
    ::close(fd);
    removeTemp();
    return Failure(shown, error);
  };
  mode_t mode = 0;
  if (existing != nullptr) {
    mode = existing->st_mode & 07777;
    // The owner too, where the process may give it away (as root); elsewhere it stays ours.
    if (::fchown(fd, existing->st_uid, existing->st_gid) != 0 && errno != EPERM) return fail(errno);
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  if (const int error = WriteAll(fd, bytes); error != 0) return fail(error);
  if (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0) return fail(errno);
  if (::close(fd) != 0) {
    const int error = errno;
    removeTemp();
    return Failure(shown, error);
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int error = errno;
    removeTemp();
    return Failure(shown, error);
  }
  guard.Forget();
  return {};
}

// A descriptor of ours takes the bytes where it stands, as the shell's > /dev/stdout writes: a
// pipe, a terminal, or a file opened for appending keeps what it had.
std::string WriteDescriptor(const std::string& shown, int fd, std::string_view bytes) {
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0) return Failure(shown, errno);
  if ((flags & O_ACCMODE) == O_RDONLY) return Failure(shown, EBADF);
  const int error = WriteAll(fd, bytes);
  return error != 0 ? Failure(shown, error) : std::string();
}

// Whether we may write the file as it is: a file without a write bit is refused even to root,
// as an editor or cp would refuse it, since replacing it would drop that protection.
bool MayWrite(const std::string& path, const struct stat& info) {
  return (info.st_mode & 0222) != 0 && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

}  // namespace

std::string WriteFileSafely(const std::string& path, std::string_view bytes) {
  int error = 0;
  std::optional<int> descriptor;
  const std::string target = FollowLinks(path, error, descriptor);
  if (target.empty()) return Failure(path, error);
  if (descriptor) return WriteDescriptor(path, *descriptor, bytes);
  struct stat info {};
  if (::stat(target.c_str(), &info) != 0) {
    if (errno != ENOENT) return Failure(path, errno);
    return ReplacePlainFile(path, target, nullptr, bytes);
  }
  if (S_ISDIR(info.st_mode)) return "cannot write " + path + ": it is a directory";
  if (S_ISREG(info.st_mode)) {
    if (!MayWrite(target, info)) return Failure(path, EACCES);
    return ReplacePlainFile(path, target, &info, bytes);
  }
  // A device, a FIFO or a socket takes the bytes as they come; it is never replaced.
  const int fd = ::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return Failure(path, errno);
  error = WriteAll(fd, bytes);
  if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  return error != 0 ? Failure(path, error) : std::string();
}

}  // namespace tolmira::platform
