// board and check: a board's record written from the options, and every rate of one checked as
// code --self-check checks one rate, so that a board reads its texts exactly as the commands do.
#include <string>
#include <utility>
#include <vector>

#include "cli/commands.h"
#include "cli/options.h"
#include "core/board_file.h"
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

// One rate of the board as code takes it, each value after its option's '=' so that none reads
// as an option; the link must work with the margin asked for, 0 at least.
std::vector<std::string> CodeWords(const BoardTexts& b, const std::string& rate) {
  std::vector<std::string> words = {"code"};
  const auto add = [&words](const char* option, const std::string& value) {
    words.push_back("--" + std::string(option) + "=" + value);
  };
  add("crystal", b.crystal);
  add("divider", b.divider);
  add("baud", rate);
  add("frame", b.frame);
  add("crystal-ppm", b.crystalPpm);
  if (b.peerChip == kAnyDevice) {
    add("peer-error", b.peerError);
  } else {
    add("peer-chip", b.peerChip);
    add("peer-ppm", b.peerPpm);
  }
  add("peer-sampling", b.peerSampling);
  add("min-margin", b.minMargin);
  add("self-check", b.selfCheck);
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

Outcome RunCheck(const Arguments& args) {
  if (!args.boardFile) return Refused(kUsageError, "check needs --board FILE");
  const std::string& path = *args.boardFile;
  const platform::FileReading file = platform::ReadPlainFile(path, kMostBoardBytes);
  if (!file.bytes) return Refused(kUsageError, file.error);
  const BoardReading read = ReadBoard(*file.bytes);
  if (!read.board) return Refused(kUsageError, path + ": " + read.problem.where + ": expected " + read.problem.expected);
  const BoardTexts& board = *read.board;
  if (std::string why = Unreadable(board); !why.empty()) return Refused(kUsageError, path + ": " + why);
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
