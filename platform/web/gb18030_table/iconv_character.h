// One character (or a short text) through the C library's iconv, as the table writer reads the
// code page and as the converter's test checks it. Header only: the writer is built apart.
#pragma once

#include <iconv.h>

#include <cstddef>
#include <optional>
#include <string>

namespace tolmira::platform::gb18030 {

// The bytes of `input` in `to`, or nothing where iconv cannot convert all of it (or does not
// know the encodings).
inline std::optional<std::string> IconvCharacter(const char* to, const char* from, std::string input) {
  iconv_t converter = iconv_open(to, from);
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out(16, '\0');
  char* inPtr = input.data();
  std::size_t inLeft = input.size();
  char* outPtr = out.data();
  std::size_t outLeft = out.size();
  const std::size_t result = iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(converter);
  if (result == static_cast<std::size_t>(-1) || inLeft != 0) return std::nullopt;
  out.resize(out.size() - outLeft);
  return out;
}

}  // namespace tolmira::platform::gb18030
