/*
 * Converts through iconv in pieces of 256 bytes, so the output's length need not be known
 * beforehand. An encoding iconv does not know also gives nullopt.
 */
#include "platform/text_encoding.h"

#include <iconv.h>

#include <cerrno>

namespace tolmira::platform {
namespace {

std::optional<std::string> Convert(std::string_view input, const char* to, const char* from) {
  iconv_t converter = iconv_open(to, from);
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string in(input);
  std::string out;
  char* inPtr = in.data();
  std::size_t inLeft = in.size();
  std::string chunk(256, '\0');
  bool ok = true;
  while (inLeft > 0) {
    char* outPtr = chunk.data();
    std::size_t outLeft = chunk.size();
    const std::size_t result = iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
    out.append(chunk.data(), chunk.size() - outLeft);
    // E2BIG only means the chunk is full: iconv has moved inPtr on, and the next round continues
    // from there. A character cut off at the input's end fails here too.
    if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
      ok = false;
      break;
    }
  }
  iconv_close(converter);
  if (!ok) return std::nullopt;
  return out;
}

}  // namespace

std::optional<std::string> Utf8ToGbk(std::string_view utf8) {
  return Convert(utf8, "GB18030", "UTF-8");
}

}  // namespace tolmira::platform
