// A short list of whole numbers as the messages name it, in rising order, the last set apart:
//   {8, 7, 9}, "、", " 或 " -> "7、8 或 9"      {1, 8, 32}, ", ", " or " -> "1, 8 or 32"
// Header only, so that the tools built for the build machine (the help book's) use it too.
#pragma once

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace tolmira {

template <typename Choices>
std::string ChoiceList(const Choices& choices, std::string_view comma, std::string_view last) {
  std::vector<long long> sorted(std::begin(choices), std::end(choices));
  std::sort(sorted.begin(), sorted.end());
  std::string words;
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    if (i != 0) words += i + 1 == sorted.size() ? last : comma;
    words += std::to_string(sorted[i]);
  }
  return words;
}

}  // namespace tolmira
