/*
 * Fills a pattern's numbered places by searching for one marker per argument and replacing its
 * first occurrence.
 */
#include "core/text_arguments.h"

namespace tolmira {

std::string WithArguments(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
  std::string text(pattern);
  char n = '1';
  for (const std::string_view argument : arguments) {
    const std::string marker = {'%', n++};
    const std::size_t at = text.find(marker);
    // Without its marker an argument is dropped, and the number still moves on.
    if (at != std::string::npos) text.replace(at, marker.size(), argument);
  }
  return text;
}

std::string WithArgument(std::string_view pattern, std::string_view value, std::string_view second) {
  return WithArguments(pattern, {value, second});
}

}  // namespace tolmira
