// What a command line of tolmira-cli asks for: the command, and every option's value as read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/field_exchange.h"
#include "core/link_budget.h"
#include "core/peer_chips.h"
#include "core/protocol_times.h"

namespace tolmira::cli {

enum class Command { kSolve, kCode, kTable, kCrystals, kFrame, kTiming, kPeer, kBoard, kCheck, kReport, kHelp, kVersion };
enum class SolveTarget { kCrystal, kBaud, kBrg };
enum class OutputFormat { kText, kCsv, kJson, kSvg };

struct Arguments {
  Command command = Command::kHelp;
  std::string helpTopic;  // the command whose help was asked for; empty for the overview
  SolveTarget target = SolveTarget::kBrg;
  // The texts as the user would type them into the boxes, a unit already turned into its
  // exponent ("20M" -> "20e6"); unset ones take the start values.
  std::string crystal = FieldExchange::StartTexts().crystal;
  std::string divider = FieldExchange::StartTexts().divider;
  std::string brg = FieldExchange::StartTexts().brg;
  std::string baud = FieldExchange::StartTexts().baud;
  bool crystalGiven = false;
  bool brgGiven = false;
  bool baudGiven = false;    // code: the count is solved from this bit rate
  bool autoDivider = false;  // code: the divider with the smallest error
  std::vector<std::string> tableBauds;      // table: empty for the common bit rates
  std::vector<std::int32_t> tableDividers;  // table: empty for 1, 8 and 32
  bool crystals = false;                    // table: the common crystals instead of one
  std::vector<double> planBauds;            // crystals: the rates the board needs
  std::vector<std::string> planBaudTexts;   // as given, for the messages
  std::optional<double> fromHz, toHz;       // crystals: the range
  bool gbk = false;
  std::optional<std::string> outputFile;  // code: "-" is standard output
  OutputFormat format = OutputFormat::kText;
  std::optional<double> maxErrorPercent;
  std::optional<std::uint32_t> selfCheckBp;  // code: the error its build-time check allows
  bool selfCheckLink = false;                // code: its build-time check checks the link instead
  LinkBudget budget;  // --frame, --crystal-ppm, --peer-error, --peer-chip, --peer-ppm, --peer-sampling
  bool peerErrorGiven = false;
  bool peerPpmGiven = false;
  std::optional<double> minMarginPercent;
  std::optional<ExactMicroseconds> breakLength;  // timing: the break to make by sending 0x00
  std::optional<PeerChip> chip;                  // peer: the bridge
  std::optional<std::uint64_t> peerBaud;         // peer: the rate asked of it
  std::optional<std::string> boardFile;          // check: the board's record
  // Every option as given, its long name and its value as typed: what a board's record keeps.
  std::vector<std::pair<std::string, std::string>> typed;
};

}  // namespace tolmira::cli
