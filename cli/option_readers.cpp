/*
 * Turns the text typed after an option into fields of Arguments, with an empty string meaning
 * accepted and any other string being the refusal to show. Percentages share one helper, while
 * frequencies and rates first have their unit turned into an exponent. The wording helpers build
 * their ranges from the core's constants, so refusals and help texts quote the same limits. Some
 * readers change Arguments before they refuse, so after a refusal its contents should not be used.
 */
#include "cli/option_readers.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>
#include <vector>

#include "cli/output_formats.h"
#include "core/baud_table.h"
#include "core/choice_words.h"
#include "core/crystal_plan.h"
#include "core/link_budget.h"
#include "core/link_budget_input.h"
#include "core/number_reading.h"
#include "core/number_writing.h"
#include "core/quoted_text.h"
#include "core/self_check_code.h"
#include "core/unit_text.h"

namespace tolmira::cli {
namespace {

// The largest percentages the two checks take; beyond them a check would never fail.
constexpr double kMostMaxError = 100000;
constexpr double kMostMinMargin = 100;

// A percentage from 0 to `most`, a '%' after it allowed; `refusal` says what the option takes.
std::string Percentage(std::optional<double>& into, const std::string& value, double most,
                       const std::string& refusal) {
  std::string_view number = value;
  // One sign at most is dropped, so "2.5%" is read as 2.5. The refusal still quotes the full text.
  if (!number.empty() && number.back() == '%') number.remove_suffix(1);
  const auto read = ParseReal(number);
  // The negated comparison also catches a value that is not a number, which "less than 0" would
  // let through. `into` is set only after every test has passed.
  if (!read.accepted || !(read.value >= 0.0) || read.value > most) return refusal + ", not " + Quoted(value);
  into = read.value;
  return {};
}

// A tolerance of the link budget read by the core's rule, a blank refused too; `wording` says
// what the option takes.
// Whether a tolerance was read: a blank one is refused here, though a box takes it as 0.
std::string Tolerance(const std::optional<TypedDecimal>& read, const std::string& value, const std::string& wording) {
  // An empty text counts as blank too, since the search finds nothing in it.
  if (!read || value.find_first_not_of(" \t") == std::string::npos) return wording + ", not " + Quoted(value);
  return {};
}

}  // namespace

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return lower;
}

std::string ChoiceWords(std::span<const int> choices) { return ChoiceList(choices, ", ", " or "); }

std::string DividerWords(std::string_view last) { return ChoiceList(kClockDividers, ", ", " " + std::string(last) + " "); }

std::string Megahertz(double hz) { return FormatReal(hz / 1e6, 15) + " MHz"; }

// A limit as the texts show it: 100000, 20.
std::string Whole(double limit) { return std::to_string(static_cast<long long>(limit)); }

std::string Quantity(std::string& into, const std::string& value) {
  UnitReading text = WithUnit(value);
  // Without a box text the reading carries its own reason, and `into` keeps what it held.
  if (!text.boxText) return text.error;
  into = *text.boxText;
  return {};
}

// A frequency or bit rate as a number, a unit allowed; `what` says what the option takes.
std::string Number(std::optional<double>& into, const std::string& value, const std::string& what) {
  UnitReading text = WithUnit(value);
  if (!text.boxText) return text.error;
  const auto read = ParseReal(*text.boxText);
  if (!read.accepted) return what + ", not " + Quoted(value);
  into = read.value;
  return {};
}

std::string RateRange() { return "a whole bit rate from 1 to " + Whole(kHighestPlannedHz); }
std::string HzRange() { return "a frequency from 1 to " + Whole(kHighestPlannedHz) + " Hz, or with a unit"; }

std::string Divider(Arguments& a, Command command, const std::string& value) {
  if (command == Command::kCode && Lower(value) == "auto") {
    a.autoDivider = true;
    return {};
  }
  if (command != Command::kTable) {
    a.divider = value;
    return {};
  }
  // A repeated --divider replaces the earlier list instead of adding to it.
  a.tableDividers.clear();
  std::string_view rest = value;
  while (true) {
    // Without a comma, find gives npos and substr takes all that is left.
    const std::string_view item = rest.substr(0, rest.find(','));
    std::int32_t divider = 0;
    for (const std::int32_t d : kClockDividers) {
      // The match is on exact text, so "08" or " 8" is no divider. Zero stays as the mark for no
      // match.
      if (item == std::to_string(d)) divider = d;
    }
    if (divider == 0 || std::count(a.tableDividers.begin(), a.tableDividers.end(), divider) != 0) {
      return "--divider takes a list of " + DividerWords("and") + ", each once, not " + Quoted(value);
    }
    a.tableDividers.push_back(divider);
    // An item as long as the rest had no comma after it, so it was the last. "1,8" takes two
    // rounds; "1," leaves an empty item, which the next round refuses.
    if (item.size() == rest.size()) return {};
    rest.remove_prefix(item.size() + 1);
  }
}

std::string Format(Arguments& a, Command command, const std::string& value) {
  const std::string format = Lower(value);
  for (const FormatChoice& choice : kOutputFormats) {
    // A format's name alone is not enough: one that exists but is not offered for this command
    // falls through to the refusal.
    if (choice.name == format && (choice.commands & Bit(command)) != 0) {
      a.format = choice.format;
      return {};
    }
  }
  return "--format takes " + FormatNames(command) + ", not " + Quoted(value);
}

std::string MaxError(Arguments& a, Command, const std::string& value) {
  return Percentage(a.maxErrorPercent, value, kMostMaxError, "--max-error takes a percentage from 0 up");
}

std::string SelfCheck(Arguments& a, Command, const std::string& value) {
  if (value == "link") {
    // The two kinds of check exclude each other, and each branch clears the other's field, so the
    // last --self-check wins.
    a.selfCheckLink = true;
    a.selfCheckBp.reset();
    return {};
  }
  a.selfCheckLink = false;
  std::optional<double> percent;
  const std::string refusal = "--self-check takes link or a percentage from 0 to " + Whole(kMostSelfCheckBp / 100.0) +
                              " with at most two decimals";
  if (std::string error = Percentage(percent, value, kMostSelfCheckBp / 100.0, refusal); !error.empty()) return error;
  // `percent` is filled once the error is empty. The result is in hundredths of a percent, so 2.5
  // becomes 250, and a percentage in range can still be refused here.
  a.selfCheckBp = ToleranceBp(*percent);
  if (!a.selfCheckBp) return refusal + ", not " + Quoted(value);
  return {};
}

std::string FrameOption(Arguments& a, Command, const std::string& value) {
  const std::optional<Frame> frame = ParseFrame(value);
  if (!frame) {
    return "--frame takes the data bits (" + ChoiceWords(kDataBitChoices) + "), the parity (N, E or O) and the stop bits (" +
           ChoiceWords(kStopBitChoices) + "), such as 8N1, not " + Quoted(value);
  }
  // Only the frame changes; tolerances already stored in the budget stay.
  a.budget.frame = *frame;
  return {};
}

std::string PpmRange() { return "from 0 (the default) to " + Whole(kMaxCrystalPpm) + " ppm"; }
std::string PeerRange() { return "from 0 (the default) to " + Whole(kMaxPeerErrorPercent) + " %"; }

std::string CrystalPpm(Arguments& a, Command, const std::string& value) {
  const std::optional<TypedDecimal> read = ReadCrystalPpm(value);
  // The value is stored before Tolerance judges it, so the returned string alone decides.
  if (read) SetCrystalPpm(a.budget, *read);
  return Tolerance(read, value, "--crystal-ppm takes a tolerance from 0 to " + Whole(kMaxCrystalPpm) + " ppm");
}

std::string PeerError(Arguments& a, Command, const std::string& value) {
  const std::optional<TypedDecimal> read = ReadPeerError(value);
  if (read) SetPeerError(a.budget, *read);
  // Set even when the value is refused, so it records only that the option was typed.
  a.peerErrorGiven = true;
  return Tolerance(read, value, "--peer-error takes a percentage from 0 to " + Whole(kMaxPeerErrorPercent));
}

std::string MinMargin(Arguments& a, Command, const std::string& value) {
  return Percentage(a.minMarginPercent, value, kMostMinMargin,
                    "--min-margin takes a percentage from 0 to " + Whole(kMostMinMargin));
}

}  // namespace tolmira::cli
