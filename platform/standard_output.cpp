/*
 * Writes through stdio and flushes at once, since a full disk may show only when the buffer is
 * emptied.
 */
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/file_output.h"

namespace tolmira::platform {

std::string WriteStandardOutput(std::string_view bytes) {
  const auto failure = [](int error) {
    return std::string("cannot write standard output: ") + std::strerror(error != 0 ? error : EIO);
  };
  // Cleared so that an older error is not reported; a failure that leaves 0 becomes EIO.
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) return failure(errno);
  if (std::fflush(stdout) != 0) return failure(errno);
  if (std::ferror(stdout) != 0) return failure(EIO);
  return {};
}

}  // namespace tolmira::platform
