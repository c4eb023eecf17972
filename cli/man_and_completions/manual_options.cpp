// The manual page's OPTIONS entries, one .TP paragraph an option, in the table's order.
#include <string>
#include <string_view>

#include "cli/man_and_completions/writers.h"
#include "cli/option_table.h"
#include "res/version.h"

namespace tolmira::cli {
namespace {

// A name as roff prints it: every '-' a minus sign, not a hyphen that may break a line.
std::string Roff(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '-' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

// The entry's tag: "\fB\-o\fR, \fB\-\-output\fR \fIfile\fR"; a value of fixed words ("utf8|gbk")
// in bold, one to be named in italics.
std::string Tag(const Option& option) {
  std::string tag;
  if (option.shortName != '\0') tag += "\\fB\\-" + std::string(1, option.shortName) + "\\fR, ";
  tag += "\\fB\\-\\-" + Roff(option.name) + "\\fR";
  if (option.value.empty()) return tag;
  if (option.value.find('|') != std::string_view::npos) {
    std::string_view words = option.value;
    tag += ' ';
    while (true) {
      const std::size_t bar = words.find('|');
      tag += "\\fB" + Roff(words.substr(0, bar)) + "\\fR";
      if (bar == std::string_view::npos) return tag;
      tag += '|';
      words.remove_prefix(bar + 1);
    }
  }
  return tag + " \\fI" + Roff(ValueName(option)) + "\\fR";
}

void Replace(std::string& text, std::string_view mark, const std::string& by) {
  for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size())) {
    text.replace(at, mark.size(), by);
  }
}

}  // namespace

std::string ManualPage(std::string_view page) {
  std::string entries;
  for (const Option& option : Options()) entries += ".TP\n" + Tag(option) + "\n" + option.manual + "\n";
  std::string text(page);
  Replace(text, "@OPTIONS@\n", entries);
  Replace(text, "@PROJECT_VERSION@", std::string(res::kVersion));
  return text;
}

}  // namespace tolmira::cli
