// Reading a file the user names, such as a board's record: a plain file only, and at most so
// many bytes, so that a device, a FIFO or a file of megabytes is refused rather than read.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace tolmira::platform {

struct FileReading {
  std::optional<std::string> bytes;
  std::string error;  // what went wrong, where there are no bytes: "cannot read x: No such file or directory"
  bool tooLarge = false;  // where that was its size
};

// The whole of `path` where it is a plain file of at most `mostBytes` bytes.
FileReading ReadPlainFile(const std::string& path, std::size_t mostBytes);

}  // namespace tolmira::platform
