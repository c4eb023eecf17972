// Writing a file so that a reader never sees it half-written.
#pragma once

#include <string>
#include <string_view>

namespace tolmira::cli {

// Writes `bytes` to `path` through a temporary file beside it and a rename, so that the file is
// either the old one or the new one whole. Returns an empty string or what went wrong.
std::string WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace tolmira::cli
