// The manual page's OPTIONS entries, one .TP paragraph an option, in the table's order.
#include <string>
#include <string_view>

#include "cli/man_and_completions/writers.h"
#include "cli/option_readers.h"
#include "cli/option_table.h"
#include "core/field_exchange.h"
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


// The words an operand may be, each in bold between `separator`s.
std::string OperandWords(const CommandInfo& info, std::string_view separator) {
  std::string words;
  std::string_view rest = info.operandChoices;
  while (!rest.empty()) {
    const std::size_t space = rest.find(' ');
    words += (words.empty() ? "" : std::string(separator)) + Roff(rest.substr(0, space));
    rest.remove_prefix(space == std::string_view::npos ? rest.size() : space + 1);
  }
  return words;
}

// Each command's line of the synopsis: its operand's words, an option it needs, the options.
std::string Synopsis() {
  std::string text;
  for (const CommandInfo& info : Commands()) {
    text += ".B tolmira-cli " + Roff(info.name) + "\n";
    if (!info.operandChoices.empty()) text += ".RB { " + OperandWords(info, " | ") + " }\n";
    if (!info.requiredOption.empty()) {
      for (const Option& option : Options()) {
        if (option.name == info.requiredOption) text += ".BI \\-\\-" + Roff(option.name) + " \" " + ValueName(option) + "\"\n";
      }
    }
    text += ".RI [ option ...]\n.br\n";
  }
  return text + ".B tolmira-cli\n.RB { \\-\\-version | \\-V | \\-\\-help | \\-h }\n.br\n.B tolmira-cli\n.I command\n.B \\-\\-help\n";
}

// The list of commands, one .TP paragraph each: "solve crystal | baud | brg", then its text.
std::string CommandEntries() {
  std::string entries;
  for (const CommandInfo& info : Commands()) {
    const std::string tag = info.operandChoices.empty() ? ".B " + Roff(info.name)
                                                        : ".BR " + Roff(info.name) + " \" \" " + OperandWords(info, " | ");
    entries += ".TP\n" + tag + "\n" + info.manual + "\n";
  }
  return entries;
}

}  // namespace

std::string ManualPage(std::string_view page) {
  std::string entries;
  for (const Option& option : Options()) entries += ".TP\n" + Tag(option) + "\n" + option.manual + "\n";
  const FieldExchange::NumberTexts start = FieldExchange::StartTexts();
  std::string text(page);
  Replace(text, "@SYNOPSIS@\n", Synopsis());
  Replace(text, "@COMMANDS@\n", CommandEntries());
  Replace(text, "@START_VALUES@", start.crystal + ", " + start.divider + ", " + start.brg + " and " + start.baud);
  Replace(text, "@DIVIDERS@", DividerWords("or"));
  Replace(text, "@OPTIONS@\n", entries);
  Replace(text, "@PROJECT_VERSION@", std::string(res::kVersion));
  return text;
}

}  // namespace tolmira::cli
