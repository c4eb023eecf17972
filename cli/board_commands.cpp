// board and check: a board's record written from the options, and every rate of one checked as
// code --self-check checks one rate, so that a board reads its texts exactly as the commands do.
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "cli/board_words.h"
#include "cli/commands.h"
#include "cli/option_readers.h"
#include "cli/options.h"
#include "core/board_file.h"
#include "core/board_review.h"
#include "core/link_budget_input.h"
#include "core/frame_timing.h"
#include "core/review_sheet.h"
#include "platform/file_input.h"

namespace tolmira::cli {
namespace {

// The options a record keeps, each with its member.
struct Kept {
  const char* option;
  const char* member;
  std::string BoardTexts::*text;  // nullptr for the rates
};
constexpr Kept kKept[] = {
    {"crystal", "crystal", &BoardTexts::crystal},
    {"divider", "divider", &BoardTexts::divider},
    {"baud", "rates", nullptr},
    {"frame", "frame", &BoardTexts::frame},
    {"crystal-ppm", "crystalPpm", &BoardTexts::crystalPpm},
    {"peer-chip", "peerChip", &BoardTexts::peerChip},
    {"peer-error", "peerError", &BoardTexts::peerError},
    {"peer-ppm", "peerPpm", &BoardTexts::peerPpm},
    {"peer-sampling", "peerSampling", &BoardTexts::peerSampling},
    {"min-margin", "minMargin", &BoardTexts::minMargin},
    {"self-check", "selfCheck", &BoardTexts::selfCheck},
};
constexpr const char* kAnyDevice = "any";

Outcome Refused(int status, const std::string& message) { return {status, {}, "tolmira-cli: " + message + "\n"}; }

BoardTexts BoardFrom(const Arguments& args) {
  BoardTexts board;
  for (const auto& [option, value] : args.typed) {
    for (const Kept& kept : kKept) {
      if (option != kept.option) continue;
      if (kept.text == nullptr) {
        board.rates.push_back(value);
      } else {
        board.*kept.text = value;
      }
    }
  }
  return board;
}

// One rate of the board as code takes it; the link must work with the margin asked for, 0 at
// least.
std::vector<std::string> CodeWords(const BoardTexts& b, const std::string& rate) {
  std::vector<std::string> words = {"code", "--baud=" + rate};
  for (std::string& word : BoardWords(b, Command::kCode, {"baud"})) words.push_back(std::move(word));
  return words;
}

// An option's refusal in the record's words: "--frame takes ..." as "frame takes ...".
std::string InRecordWords(std::string refusal) {
  for (const Kept& kept : kKept) {
    const std::string option = "--" + std::string(kept.option);
    if (refusal.starts_with(option + " ") || refusal.starts_with(option + ",")) {
      return kept.member + refusal.substr(option.size());
    }
  }
  return refusal;
}

// The first rate's texts that the commands do not read, in the record's words; "" where all read.
std::string Unreadable(const BoardTexts& board) {
  for (std::size_t i = 0; i < board.rates.size(); ++i) {
    const ParseOutcome parsed = ParseArguments(CodeWords(board, board.rates[i]));
    if (!parsed.arguments) return "rates[" + std::to_string(i) + "] " + board.rates[i] + ": " + InRecordWords(parsed.error);
  }
  return {};
}

}  // namespace

std::vector<std::string> BoardWords(const BoardTexts& b, Command command, const std::set<std::string>& given) {
  const unsigned bit = 1U << static_cast<unsigned>(command);
  const auto in = [bit](std::initializer_list<Command> commands) {
    unsigned mask = 0;
    for (const Command c : commands) mask |= 1U << static_cast<unsigned>(c);
    return (mask & bit) != 0;
  };
  const bool link = in({Command::kSolve, Command::kCode, Command::kTable, Command::kCrystals, Command::kFrame});
  const bool farEndGiven = given.count("peer-error") + given.count("peer-chip") + given.count("peer-ppm") != 0;
  std::vector<std::string> words;
  const auto add = [&](const char* option, const std::string& value) {
    if (given.count(option) == 0) words.push_back("--" + std::string(option) + "=" + value);
  };
  if (!in({Command::kCrystals})) add("crystal", b.crystal);
  // Only code picks the divider itself; the others then keep the calculator's.
  if (command == Command::kCode || b.divider != "auto") add("divider", b.divider);
  if (given.count("baud") == 0 && !b.rates.empty()) {
    if (in({Command::kTable, Command::kCrystals})) {
      for (const std::string& rate : b.rates) words.push_back("--baud=" + rate);
    } else {
      words.push_back("--baud=" + b.rates.front());
    }
  }
  if (link || command == Command::kTiming) add("frame", b.frame);
  if (link) {
    add("crystal-ppm", b.crystalPpm);
    if (!farEndGiven) {
      if (b.peerChip == kAnyDevice) {
        add("peer-error", b.peerError);
      } else {
        add("peer-chip", b.peerChip);
        add("peer-ppm", b.peerPpm);
      }
    }
    add("peer-sampling", b.peerSampling);
    add("min-margin", b.minMargin);
  }
  if (command == Command::kCode) add("self-check", b.selfCheck);
  return words;
}

BoardExpansion ReadBoardWords(const std::string& path, Command command, const std::set<std::string>& given) {
  const platform::FileReading file = platform::ReadPlainFile(path, kMostBoardBytes);
  if (!file.bytes) return {{}, file.error};
  const BoardReading read = ReadBoard(*file.bytes);
  if (!read.board) return {{}, path + ": " + read.problem.where + ": expected " + read.problem.expected};
  return {BoardWords(*read.board, command, given), {}};
}

Outcome RunBoard(const Arguments& args) {
  BoardTexts board = BoardFrom(args);
  if (board.rates.empty() || board.rates.size() > kMostBoardRates) {
    return Refused(kUsageError, "board needs --baud once for each rate the board uses, 1 to " +
                                    std::to_string(kMostBoardRates) + " of them");
  }
  // A bridge's tolerance, and a device's error, each only where the far end is one.
  if (board.peerChip != kAnyDevice) board.peerError = BoardTexts{}.peerError;
  if (std::string why = Unreadable(board); !why.empty()) return Refused(kUsageError, why);
  return {kDone, WriteBoard(board), {}};
}

namespace {

// The record --board names, every text of it readable; or the refusal.
std::optional<Outcome> LoadBoard(const Arguments& args, const char* command, BoardTexts& board) {
  if (!args.boardFile) return Refused(kUsageError, std::string(command) + " needs --board FILE");
  const std::string& path = *args.boardFile;
  const platform::FileReading file = platform::ReadPlainFile(path, kMostBoardBytes);
  if (!file.bytes) return Refused(kUsageError, file.error);
  const BoardReading read = ReadBoard(*file.bytes);
  if (!read.board) return Refused(kUsageError, path + ": " + read.problem.where + ": expected " + read.problem.expected);
  board = *read.board;
  if (std::string why = Unreadable(board); !why.empty()) return Refused(kUsageError, path + ": " + why);
  return std::nullopt;
}

// "tolmira-cli: why\n" as "why".
std::string Said(std::string errors) {
  constexpr std::string_view kProgram = "tolmira-cli: ";
  if (errors.starts_with(kProgram)) errors.erase(0, kProgram.size());
  while (!errors.empty() && errors.back() == '\n') errors.pop_back();
  return errors;
}

}  // namespace

Outcome RunReport(const Arguments& args) {
  BoardTexts board;
  if (auto refused = LoadBoard(args, "report", board)) return *refused;
  ReviewSheetInput sheet;
  sheet.board = *args.boardFile;
  sheet.settings = BoardSettingList(board);
  for (const std::string& rate : board.rates) {
    const Arguments code = *ParseArguments(CodeWords(board, rate)).arguments;
    sheet.budget = code.budget;
    UartSettings settings;
    std::string warning;
    if (auto refused = CodeSetting(code, settings, warning)) {
      return Refused(refused->status, *args.boardFile + ": " + rate + ": " + Said(refused->errors));
    }
    BoardSelfCheck check;
    if (code.selfCheckLink) check.link = SelfCheckLink{code.budget, code.minMarginPercent.value_or(0)};
    check.maxErrorBp = code.selfCheckBp.value_or(0);
    sheet.rates.push_back(ReviewOfRate(settings, code.budget, check));
  }
  return {kDone, ReviewSheet(sheet), {}};
}

Outcome RunCheck(const Arguments& args) {
  BoardTexts board;
  if (auto refused = LoadBoard(args, "check", board)) return *refused;
  const std::string& path = *args.boardFile;
  std::string failures;
  std::string warnings;
  std::string passed;
  for (const std::string& rate : board.rates) {
    const Outcome outcome = RunCode(*ParseArguments(CodeWords(board, rate)).arguments);
    if (outcome.status == kDone) {
      warnings += outcome.errors;
      passed += (passed.empty() ? "" : ", ") + rate;
      continue;
    }
    // "tolmira-cli: check failed: why\n" as "tolmira-cli: check failed: 115200: why\n"
    constexpr std::string_view kFailed = "tolmira-cli: check failed: ";
    std::string why = outcome.errors;
    if (why.starts_with(kFailed)) why = why.substr(kFailed.size());
    if (outcome.status != kCheckFailed) {
      // A text the command refuses for this rate (a crystal of a fraction of a hertz for the
      // self-check): the record does not read.
      constexpr std::string_view kProgram = "tolmira-cli: ";
      if (why.starts_with(kProgram)) why = why.substr(kProgram.size());
      return {outcome.status, {}, std::string(kProgram) + path + ": " + rate + ": " + why};
    }
    failures += std::string(kFailed) + rate + ": " + why;
  }
  if (!failures.empty()) return {kCheckFailed, {}, warnings + failures};
  return {kDone, "every rate of " + path + " works: " + passed + "\n", warnings};
}

}  // namespace tolmira::cli
