/*
 * Puts the new contents into a temporary file in the target's own directory, and gives it the
 * target's name only once it is complete. Each step that can fail returns a message built from
 * errno, and a failure after the temporary file exists also removes that file. The target's old
 * contents stay in place until the rename.
 */
#include "cli/atomic_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tolmira::cli {

std::string WriteFileAtomically(const std::string& path, std::string_view bytes) {
  const std::size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  // For "out/uart.c" this is "out/.tolmira-XXXXXX"; the same directory keeps both names on one
  // file system, which rename needs.
  std::string temp = (slash == std::string::npos ? "" : dir) + ".tolmira-XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return "cannot write " + path + ": " + std::strerror(errno);
  // Takes the error by value, since close and unlink may change errno before the message is made.
  const auto fail = [&](int error) {
    ::close(fd);
    ::unlink(temp.c_str());
    return "cannot write " + path + ": " + std::strerror(error);
  };
  // write may take fewer bytes than asked, so each turn goes on from what is already written;
  // empty `bytes` skips the loop and gives an empty file.
  for (std::size_t written = 0; written < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(errno);
    }
    written += static_cast<std::size_t>(n);
  }
  // The permissions a plain new file would get, not the temporary file's private ones.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  // The data is flushed before the rename, so the new name is not given to contents still waiting
  // to be written.
  if (::fchmod(fd, 0666 & ~mask) != 0 || ::fsync(fd) != 0) return fail(errno);
  // `fail` is not used from here on: it would close the descriptor a second time.
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return "cannot write " + path + ": " + std::strerror(error);
  }
  // Replaces an existing target in one step; a reader who already has the old file open keeps
  // reading the old one.
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return "cannot write " + path + ": " + std::strerror(error);
  }
  return {};
}

}  // namespace tolmira::cli
