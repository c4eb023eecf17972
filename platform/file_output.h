// Where tolmira-cli's output goes: standard output, or a file that is never left half-written and
// never replaced when it is not a plain file.
#pragma once

#include <string>
#include <string_view>

namespace tolmira::platform {

// Writes all of `bytes` to standard output and flushes it. Returns an empty string or what went
// wrong ("cannot write standard output: No space left on device").
std::string WriteStandardOutput(std::string_view bytes);

// Writes `bytes` to `path`:
//   a plain file (or a new one) is replaced whole through a temporary file beside it and a
//     rename, keeping its permission bits and, where the process may, its owner; a new file gets
//     0666 less the umask; a file we may not write (no write bit, even for root) is refused; a
//     signal that ends the process meanwhile removes the temporary file;
//   a symbolic link writes the file it points to, by the same rules;
//   one of the process's own descriptors (/dev/stdout, /dev/fd/N, /proc/self/fd/N) is written
//     where it stands, as the shell would: a file opened for appending keeps its lines;
//   a device, a FIFO or any other file that is not plain is written directly, never replaced;
//   a directory is refused.
// Returns an empty string or what went wrong.
std::string WriteFileSafely(const std::string& path, std::string_view bytes);

}  // namespace tolmira::platform
