#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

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

// The file a path finally names, following symbolic links (a dangling one names the file it
// would create). Empty, with `error` set, when the links loop or cannot be read.
std::string FollowLinks(const std::string& path, int& error) {
  std::string current = path;
  for (int hops = 0; hops < 40; ++hops) {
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
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return Failure(shown, errno);
  const auto fail = [&](int error) {
    ::close(fd);
    ::unlink(temp.c_str());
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
    ::unlink(temp.c_str());
    return Failure(shown, error);
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return Failure(shown, error);
  }
  return {};
}

}  // namespace

std::string WriteFileSafely(const std::string& path, std::string_view bytes) {
  int error = 0;
  const std::string target = FollowLinks(path, error);
  if (target.empty()) return Failure(path, error);
  struct stat info {};
  if (::stat(target.c_str(), &info) != 0) {
    if (errno != ENOENT) return Failure(path, errno);
    return ReplacePlainFile(path, target, nullptr, bytes);
  }
  if (S_ISDIR(info.st_mode)) return "cannot write " + path + ": it is a directory";
  if (S_ISREG(info.st_mode)) return ReplacePlainFile(path, target, &info, bytes);
  // A device, a FIFO or a socket takes the bytes as they come; it is never replaced.
  const int fd = ::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return Failure(path, errno);
  error = WriteAll(fd, bytes);
  if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  return error != 0 ? Failure(path, error) : std::string();
}

}  // namespace tolmira::platform
