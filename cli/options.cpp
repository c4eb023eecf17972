/*
 * Turns the argument list into filled Arguments or a refusal text. ParseArguments settles help and
 * version first, then looks up the command and hands its words to two steps. WithBoard may put a
 * board record's words in front of the typed ones, and ReadWords then applies each option in order
 * through its table entry and checks operands and combinations. The board step has to come first,
 * because a later option is applied on top of an earlier one. Both steps report by string, where
 * empty means carry on.
 */
#include "cli/options.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string_view>

#include "cli/board_words.h"
#include "cli/far_end_options.h"
#include "cli/option_table.h"
#include "core/quoted_text.h"

namespace tolmira::cli {
namespace {

// Reads the words after the command into `a`; returns why they were refused, or "".
std::string ReadWords(const CommandInfo& info, const std::vector<std::string>& words,
                      Arguments& a) {
  std::vector<std::string> operands;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    // An empty word or a lone "-" counts as an operand, as does everything after "--".
    if (optionsEnded || word.size() < 2 || word[0] != '-') {
      operands.push_back(word);
      continue;
    }
    if (word == "--") {
      optionsEnded = true;
      continue;
    }
    const bool isLong = word[1] == '-';
    const std::size_t equals = isLong ? word.find('=') : std::string::npos;
    // "--baud=9600" has its '=' at 6 and yields "baud"; without '=' the oversized count takes the
    // rest of the word. A short word such as "-oFILE" yields "-o", used only in the refusal.
    const std::string name = isLong ? word.substr(2, equals - 2) : word.substr(0, 2);
    // FindOption matches by short name unless that is '\0', so exactly one of the two names is
    // passed in a usable form.
    const Option* option = FindOption(isLong ? std::string_view(name) : std::string_view(),
                                      isLong ? '\0' : word[1], info.command);
    if (option == nullptr) {
      return "unknown option " + Quoted(isLong ? "--" + name : name) + " for " + std::string(info.name);
    }
    const std::string shown = "--" + std::string(option->name);
    std::string value;
    if (option->value.empty()) {
      // Even "--name=" with nothing after the '=' is refused here, and short options cannot be
      // bundled: "-xy" reads as -x with the value "y".
      if (equals != std::string::npos || (!isLong && word.size() > 2)) {
        return "option '" + shown + "' takes no value";
      }
    } else if (equals != std::string::npos) {
      value = word.substr(equals + 1);
    } else if (!isLong && word.size() > 2) {
      // The '=' is looked for in long words only, so "-o=FILE" gives the value "=FILE".
      value = word.substr(2);
    } else if (i + 1 < words.size() && !IsOptionName(words[i + 1])) {
      // Taking the next word also advances i, or the loop would read the value again as an
      // operand. A value that is spelled like an option has to be attached with '=', since that
      // branch does not ask IsOptionName.
      value = words[++i];
    } else if (i + 1 < words.size()) {
      return "option '" + shown + "' needs a value, not the option " + Quoted(words[i + 1]);
    } else {
      return "option '" + shown + "' needs a value";
    }
    if (std::string refused = option->apply(a, info.command, value); !refused.empty()) {
      return refused;
    }
    // Recorded under the long name even when the short one was typed, and only once apply has
    // accepted the value. Words from a board record pass through here too.
    a.typed.emplace_back(option->name, value);
  }

  // Only solve takes an operand, and exactly one; the first surplus word is the one quoted.
  std::size_t wanted = info.command == Command::kSolve ? 1 : 0;
  if (operands.size() < wanted) return "solve needs crystal, baud or brg";
  if (operands.size() > wanted) return "unexpected argument " + Quoted(operands[wanted]);
  if (info.command == Command::kSolve) {
    const std::string& target = operands[0];
    if (target == "crystal") {
      a.target = SolveTarget::kCrystal;
    } else if (target == "baud") {
      a.target = SolveTarget::kBaud;
    } else if (target == "brg") {
      a.target = SolveTarget::kBrg;
    } else {
      return "solve needs crystal, baud or brg, not " + Quoted(target);
    }
  }
  // The combination checks wait until all words are applied, because options may come in any
  // order.
  if (std::string conflict = FarEndConflict(a); !conflict.empty()) return conflict;
  if (info.command == Command::kTable && a.crystals && a.crystalGiven) {
    return "--crystals lists the common crystals: leave out --crystal";
  }
  if (info.command == Command::kCode) {
    if (a.brgGiven && a.baudGiven) return "--brg and --baud are alternatives: give one of them";
    if (a.autoDivider && !a.baudGiven) return "--divider auto needs the bit rate: give --baud";
  }
  return {};
}

// --board FILE: the record's words put before the words typed, so that every option typed
// overrides the record's; check reads the record itself. Returns why the record does not read.
std::string WithBoard(Command command, std::vector<std::string>& words) {
  if (command == Command::kCheck || command == Command::kReport) return {};
  std::optional<std::string> board;
  std::set<std::string> given;
  // This scan runs ahead of the real parse and looks only at long words before "--". The last
  // --board wins, and the long names seen go to ReadBoardWords along with the file.
  for (std::size_t i = 0; i < words.size() && words[i] != "--"; ++i) {
    const std::string& word = words[i];
    if (!word.starts_with("--")) continue;
    const std::size_t equals = word.find('=');
    const std::string name = word.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
    given.insert(name);
    if (name == "board" && equals != std::string::npos) board = word.substr(equals + 1);
    if (name == "board" && equals == std::string::npos && i + 1 < words.size()) board = words[i + 1];
  }
  if (!board || board->empty()) return {};
  BoardExpansion expansion = ReadBoardWords(*board, command, given);
  if (!expansion.error.empty()) return expansion.error;
  // Inserted in front, so ReadWords applies the record's options first and the typed ones after
  // them.
  words.insert(words.begin(), expansion.words.begin(), expansion.words.end());
  return {};
}

}  // namespace

ParseOutcome ParseArguments(const std::vector<std::string>& args) {
  Arguments parsed;
  if (args.empty()) return {std::nullopt, "a command is missing"};
  const std::string& first = args[0];
  if (IsHelp(first) || first == "help") {
    if (args.size() == 1) return {parsed, ""};
    // "help" accepts one known command as its topic, whereas "--help" or "-h" in first place must
    // stand alone.
    if (first == "help" && args.size() == 2 && FindCommand(args[1]) != nullptr) {
      parsed.helpTopic = args[1];
      return {parsed, ""};
    }
    return {std::nullopt, "--help takes no other arguments"};
  }
  if (IsVersion(first)) {
    if (args.size() != 1) return {std::nullopt, "--version takes no other arguments"};
    parsed.command = Command::kVersion;
    return {parsed, ""};
  }
  const CommandInfo* info = FindCommand(first);
  if (info == nullptr) {
    // An empty first word is reported as an unknown command: indexing an empty std::string at 0
    // yields '\0'.
    return {std::nullopt, (first[0] == '-' ? "unknown option " : "unknown command ") + Quoted(first)};
  }

  const std::vector<std::string> words(args.begin() + 1, args.end());
  // After "--" a "--help" is an ordinary operand; before it, help is honoured only as the
  // command's sole word.
  const auto endOfOptions = std::find(words.begin(), words.end(), "--");
  if (std::any_of(words.begin(), endOfOptions, IsHelp)) {
    if (words.size() != 1) return {std::nullopt, "--help takes no other arguments"};
    // Only the topic is set; the command field keeps the default that Arguments gives it.
    parsed.helpTopic = first;
    return {parsed, ""};
  }
  parsed.command = info->command;
  std::vector<std::string> read = words;
  if (std::string refused = WithBoard(info->command, read); !refused.empty()) return {std::nullopt, std::move(refused)};
  if (std::string refused = ReadWords(*info, read, parsed); !refused.empty()) {
    return {std::nullopt, std::move(refused)};
  }
  return {parsed, ""};
}

}  // namespace tolmira::cli
