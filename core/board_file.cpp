/*
 * Turns a board's record into JSON and back, keeping every setting as text. ReadBoard goes from
 * the whole document to its parts and returns at the first problem, so a caller gets either a
 * complete board or one described fault. The table of text members drives the name check, the
 * reading and most of the writing, which keeps the two directions in step.
 */
#include "core/board_file.h"

#include <nlohmann/json.hpp>

namespace tolmira {
namespace {

using Json = nlohmann::json;

// The members that hold one text, in the order the record writes them.
struct TextMember {
  const char* name;
  // A pointer to member, so one loop can read or write whichever field the entry names.
  std::string BoardTexts::*text;
};
// WriteBoard takes the first two entries by index and puts the rates after them, so crystal and
// divider must stay in front. A text member added further down is read and written without other
// changes.
constexpr TextMember kTextMembers[] = {
    {"crystal", &BoardTexts::crystal},       {"divider", &BoardTexts::divider},
    {"frame", &BoardTexts::frame},           {"crystalPpm", &BoardTexts::crystalPpm},
    {"peerChip", &BoardTexts::peerChip},     {"peerError", &BoardTexts::peerError},
    {"peerPpm", &BoardTexts::peerPpm},       {"peerSampling", &BoardTexts::peerSampling},
    {"minMargin", &BoardTexts::minMargin},   {"selfCheck", &BoardTexts::selfCheck},
};
constexpr const char* kVersion = "formatVersion";
constexpr const char* kRates = "rates";

BoardReading Refused(BoardFault fault, std::string where, std::string expected, long long number = 0) {
  // `where` is copied rather than moved because it is read again for the member name, which stays
  // empty when the fault is the whole file's.
  BoardProblem problem{where, std::move(expected), fault, where == "the file" ? std::string() : where, number};
  return {std::nullopt, std::move(problem)};
}

bool Known(const std::string& name) {
  if (name == kVersion || name == kRates) return true;
  for (const TextMember& member : kTextMembers) {
    if (name == member.name) return true;
  }
  return false;
}

}  // namespace

BoardReading ReadBoard(std::string_view document) {
  // Checked before parsing, so an oversized document costs no parsing work.
  if (document.size() > kMostBoardBytes) {
    return Refused(BoardFault::kTooLarge, "the file", "a board's record of at most " + std::to_string(kMostBoardBytes) + " bytes");
  }
  // The last argument turns exceptions off, and a syntax error comes back as a discarded value
  // instead.
  const Json json = Json::parse(document.begin(), document.end(), nullptr, false);
  if (json.is_discarded()) return Refused(BoardFault::kNotJson, "the file", "a JSON document");
  if (!json.is_object()) return Refused(BoardFault::kNotObject, "the file", "a JSON object");
  for (const auto& [name, value] : json.items()) {
    if (!Known(name)) return Refused(BoardFault::kUnknownMember, name, "no such member: a board's record has none");
  }
  const auto version = json.find(kVersion);
  // A quoted "1" or a 1.0 is refused here too, since neither is stored as a JSON integer.
  if (version == json.end() || !version->is_number_integer()) return Refused(BoardFault::kNoVersion, kVersion, "a whole number");
  const auto versionNumber = version->get<long long>();
  if (versionNumber < 1) return Refused(BoardFault::kNoVersion, kVersion, "a whole number from 1");
  if (versionNumber > kBoardFormatVersion) {
    return Refused(BoardFault::kNewerVersion, kVersion, "at most " + std::to_string(kBoardFormatVersion) + ", not " + std::to_string(versionNumber) +
                                 ": the record is from a newer Tolmira",
                   versionNumber);
  }
  BoardTexts board;
  for (const TextMember& member : kTextMembers) {
    const auto found = json.find(member.name);
    if (found == json.end()) continue;  // as a new board has it
    if (!found->is_string()) return Refused(BoardFault::kNotText, member.name, "a text, in double quotes");
    board.*member.text = found->get<std::string>();
  }
  const auto rates = json.find(kRates);
  // The end test must come first, because the iterator may not be dereferenced when the member is
  // missing.
  if (rates == json.end() || !rates->is_array() || rates->empty()) {
    return Refused(BoardFault::kNoRates, kRates, "a list of 1 to " + std::to_string(kMostBoardRates) + " bit rates");
  }
  if (rates->size() > kMostBoardRates) {
    return Refused(BoardFault::kTooManyRates, kRates, "at most " + std::to_string(kMostBoardRates) + " bit rates, not " +
                               std::to_string(rates->size()),
                   static_cast<long long>(rates->size()));
  }
  for (std::size_t i = 0; i < rates->size(); ++i) {
    const Json& rate = (*rates)[i];
    // The index counts from 0, so a number in third place is reported as "rates[2]".
    if (!rate.is_string()) return Refused(BoardFault::kNotText, std::string(kRates) + "[" + std::to_string(i) + "]", "a text, in double quotes");
    board.rates.push_back(rate.get<std::string>());
  }
  return {board, {}};
}

// Does not check the board: one with no rates, or with more than kMostBoardRates, is written but
// ReadBoard will refuse it.
std::string WriteBoard(const BoardTexts& board) {
  // The ordered type keeps members in the order they are assigned, where plain json would sort
  // them by name.
  nlohmann::ordered_json json;
  json[kVersion] = kBoardFormatVersion;
  json[kTextMembers[0].name] = board.crystal;
  json[kTextMembers[1].name] = board.divider;
  json[kRates] = board.rates;
  for (std::size_t i = 2; i < std::size(kTextMembers); ++i) json[kTextMembers[i].name] = board.*kTextMembers[i].text;
  // A text that is not UTF-8 is written with U+FFFD rather than not at all; the option readers
  // accept only ASCII for every member anyway.
  return json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace tolmira
