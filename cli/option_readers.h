// How each of tolmira-cli's options reads its value into the arguments, for the option table's
// data (cli/option_data.cpp): each returns why it refused the value, or an empty string.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli/arguments.h"

namespace tolmira::cli {

// A frame's data bits or stop bits as the texts list them, in rising order: "7, 8 or 9".
std::string ChoiceWords(std::span<const int> choices);
// The dividers in words, `last` before the last: "1, 8 or 32".
std::string DividerWords(std::string_view last);
// A frequency in megahertz, as the manual gives the defaults: "1 MHz".
std::string Megahertz(double hz);
// A limit as the texts show it: 100000, 20.
std::string Whole(double limit);
std::string Lower(std::string_view text);
// What the frequency and bit-rate options and the two tolerances take, in the option's words.
std::string RateRange();
std::string HzRange();
std::string PpmRange();
std::string PeerRange();

// A box's text, a unit turned into its exponent ("20M" -> "20e6").
std::string Quantity(std::string& into, const std::string& value);
// A frequency or bit rate as a number, a unit allowed; `what` says what the option takes.
std::string Number(std::optional<double>& into, const std::string& value, const std::string& what);

std::string Divider(Arguments& a, Command command, const std::string& value);
std::string Format(Arguments& a, Command command, const std::string& value);
std::string MaxError(Arguments& a, Command command, const std::string& value);
std::string SelfCheck(Arguments& a, Command command, const std::string& value);
std::string FrameOption(Arguments& a, Command command, const std::string& value);
std::string CrystalPpm(Arguments& a, Command command, const std::string& value);
std::string PeerError(Arguments& a, Command command, const std::string& value);
std::string MinMargin(Arguments& a, Command command, const std::string& value);

}  // namespace tolmira::cli
