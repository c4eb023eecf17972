// Reading a fuzzer's bytes as values, front to back: what is missing at the end reads as zero.
#pragma once

#include <algorithm>
#include <cstring>
#include <string_view>

namespace tolmira::fuzz {

template <typename T>
T Take(std::string_view& input) {
  T value{};
  const std::size_t n = std::min(sizeof value, input.size());
  std::memcpy(&value, input.data(), n);
  input.remove_prefix(n);
  return value;
}

}  // namespace tolmira::fuzz
