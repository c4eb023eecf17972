// What tolmira-cli's exit status means; --help and the manual page list the same.
#pragma once

namespace tolmira::cli {

inline constexpr int kDone = 0;
inline constexpr int kWriteFailed = 1;  // the output could not be written
inline constexpr int kUsageError = 2;   // a command line it cannot run, or a text a box rejects
inline constexpr int kCheckFailed = 3;  // --max-error (or --divider auto) found no good setting

}  // namespace tolmira::cli
