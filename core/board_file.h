// A board's record, one JSON document a board: the crystal and the divider, every UART0 rate the
// board uses (the boot loader's and the application's), the link (frame, both tolerances, the
// far end and its sampling), the minimum margin and the self-check's choice. Every value is kept
// as the text it was typed as, so that it reads back exactly:
//   {"formatVersion": 1, "crystal": "18.432M", "divider": "auto", "rates": ["115200", "9600"],
//    "frame": "8N1", "crystalPpm": "100", "peerChip": "any", "peerError": "1.5", "peerPpm": "0",
//    "peerSampling": "16x3", "minMargin": "0", "selfCheck": "link"}
// Reading checks the record's shape only; each text is read where it is used, as typed.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolmira {

inline constexpr int kBoardFormatVersion = 1;
inline constexpr std::size_t kMostBoardRates = 8;
inline constexpr std::size_t kMostBoardBytes = 64 * 1024;  // far above any board's record

struct BoardTexts {
  std::string crystal = "20000000";
  std::string divider = "auto";  // 1, 8, 32 or auto
  std::vector<std::string> rates;
  std::string frame = "8N1";
  std::string crystalPpm = "0";
  std::string peerChip = "any";  // any, or a bridge's name
  std::string peerError = "0";   // read where the far end is any device
  std::string peerPpm = "0";     // read where it is a bridge
  std::string peerSampling = "16x3";
  std::string minMargin = "0";
  std::string selfCheck = "link";  // link, or the error allowed in percent

  bool operator==(const BoardTexts&) const = default;
};

// What kind of document does not read, for the windows to say in their own words.
enum class BoardFault {
  kNone,
  kTooLarge,       // more than kMostBoardBytes
  kNotJson,
  kNotObject,
  kUnknownMember,  // `member` names it
  kNoVersion,      // formatVersion missing or not a whole number from 1
  kNewerVersion,   // `number` the record's
  kNotText,        // `member` holds no text
  kNoRates,        // rates missing, empty or not a list
  kTooManyRates,   // `number` of them
};

// Where a document that does not read went wrong, and what was expected there:
//   where "rates[2]", expected "a text, in double quotes"
struct BoardProblem {
  std::string where;     // the member, or "the file" for the whole
  std::string expected;  // what the member or the file must be
  BoardFault fault = BoardFault::kNone;
  std::string member;       // the member's name where the fault is one's
  long long number = 0;     // the newer version, or the number of rates
};

struct BoardReading {
  std::optional<BoardTexts> board;
  BoardProblem problem;  // where there is no board
};

BoardReading ReadBoard(std::string_view document);

// The record of `board` as JSON, members in the order above, ended by a line break.
std::string WriteBoard(const BoardTexts& board);

}  // namespace tolmira
