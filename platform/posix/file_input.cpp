/*
 * Opens the path once and checks the type on that descriptor, so the file examined is the file
 * read. The limit is applied to the bytes as they arrive, not to a size fstat reports, so a file
 * that grows meanwhile is still stopped.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/file_input.h"

namespace tolmira::platform {
namespace {

FileReading Failed(const std::string& path, const std::string& why) { return {std::nullopt, "cannot read " + path + ": " + why}; }

}  // namespace

FileReading ReadPlainFile(const std::string& path, std::size_t mostBytes) {
  // Non-blocking, so that opening a FIFO with no writer does not wait; a plain file ignores it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return Failed(path, std::strerror(errno));
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    // close may change errno, so the reason is kept first.
    const int error = errno;
    ::close(fd);
    return Failed(path, std::strerror(error));
  }
  if (!S_ISREG(status.st_mode)) {
    ::close(fd);
    return Failed(path, "not a plain file");
  }
  std::string bytes;
  char buffer[8192];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int error = errno;
      ::close(fd);
      return Failed(path, std::strerror(error));
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
    // Exactly mostBytes passes. With a limit of 10000, two full reads make 16384 and end it there.
    if (bytes.size() > mostBytes) {
      ::close(fd);
      FileReading larger = Failed(path, "larger than " + std::to_string(mostBytes) + " bytes");
      larger.tooLarge = true;
      return larger;
    }
  }
  ::close(fd);
  return {std::move(bytes), {}};
}

}  // namespace tolmira::platform
