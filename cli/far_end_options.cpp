/*
 * Builds the table entries for the far-end options, each with its help, manual text, completion
 * words and a handler for the typed value. A handler stores what it read in Arguments and returns
 * an empty string, or returns the refusal to show. The names come from PeerChips() and Samplings()
 * at run time, so an entry added to those lists reaches the help, the refusals and the
 * completions. FarEndConflict weighs the options against one another, so it needs Arguments as the
 * handlers leave it once the whole command line is read.
 */
#include "cli/far_end_options.h"

#include <span>
#include <string>
#include <vector>

#include "core/link_budget_input.h"
#include "core/number_writing.h"
#include "core/peer_chips.h"
#include "core/quoted_text.h"
#include "core/receiver_sampling.h"

namespace tolmira::cli {
namespace {

// "a, b or c" from a list of names.
template <typename List>
std::string Names(const List& list) {
  // The first name is tested before the last, so a list of one gives just its name; two give "a or
  // b".
  std::string names;
  for (std::size_t i = 0; i < list.size(); ++i) {
    names += (i == 0 ? "" : i + 1 == list.size() ? " or " : ", ") + std::string(list[i].name);
  }
  return names;
}

// Joins the names with single spaces, the form in which the completions take a word list; a name
// holding a space would be offered as two words.
template <typename List>
std::string Words(const List& list) {
  std::string words;
  for (const auto& item : list) words += (words.empty() ? "" : " ") + std::string(item.name);
  return words;
}

std::string ChipNames() { return Names(PeerChips()); }
std::string SamplingNames() { return Names(Samplings()); }

// The returned span owns nothing, so the words and the arrays are static and outlive the call.
// Only kPeer by itself selects the first array; any other mask gets the one for the link commands
// and board.
std::span<const Choices> ChipChoices(unsigned commands) {
  static const std::string words = Words(PeerChips());
  static const Choices forPeer[] = {{kPeer, words}};
  static const Choices forLinks[] = {{kLinkCommands | kBoard, words}};
  return commands == kPeer ? std::span<const Choices>(forPeer) : std::span<const Choices>(forLinks);
}

std::span<const Choices> SamplingChoices() {
  static const std::string words = Words(Samplings());
  // The mask matches the commands PeerSamplingOption lists; the fish completion writes an option
  // without choices for a command left out here.
  static const Choices choices[] = {{kLinkCommands | kBoard, words}};
  return choices;
}

// The chips and the parts each covers, for the manual.
std::string ChipList() {
  std::string list;
  for (const PeerChipInfo& chip : PeerChips()) {
    // A roff request counts only at the start of a line, so each piece ends with a newline; the
    // .PP that follows the list in the manual relies on the last one.
    list += ".TP\n.B " + std::string(chip.name) + "\n" + std::string(chip.parts) + "\n";
  }
  return list;
}

}  // namespace

Option ChipOption() {
  return {"chip", '\0', "NAME", kPeer, "peer: the USB-serial bridge: " + ChipNames(), "USB-serial bridge",
          "With peer: the USB-serial bridge whose rate to give, by the divisor rule its maker documents: " +
              ChipNames() + ".",
          ChipChoices(kPeer), false, 0, [](Arguments& a, Command, const std::string& value) {
            // Assigned before the test, so an unknown name also clears a chip read earlier.
            a.chip = PeerChipNamed(value);
            if (a.chip) return std::string();
            return "--chip takes " + ChipNames() + ", not " + Quoted(value);
          }};
}

// Takes the same names as --chip, but stores the bridge in the link budget's far end, where
// FarEndConflict looks for it, and not in Arguments::chip.
Option PeerChipOption() {
  return {"peer-chip", '\0', "NAME", kLinkCommands | kBoard,
          "the far end is a USB-serial bridge at the rate its divisor rule makes: " + ChipNames() +
              " (instead of --peer-error)",
          "the far end's USB-serial bridge",
          "The far end is a USB-serial bridge, at the rate its divisor rule makes for each wanted rate\n"
          "(asked for the nearest whole rate), instead of any device within\n.BR \\-\\-peer\\-error :\n" +
              ChipList() + ".PP\nA rate the bridge cannot make fails the link.",
          ChipChoices(kLinkCommands), false, 0, [](Arguments& a, Command, const std::string& value) {
            a.budget.peer.chip = PeerChipNamed(value);
            if (a.budget.peer.chip) return std::string();
            return "--peer-chip takes " + ChipNames() + ", not " + Quoted(value);
          }};
}

Option PeerPpmOption() {
  // Serves the help and the manual; the handler captures nothing, so its refusal builds the range
  // again from the same constant.
  const std::string range = "from 0 (the default) to " + FormatReal(kMaxCrystalPpm, 15) + " ppm";
  return {"peer-ppm", '\0', "PPM", kLinkCommands | kBoard, "with --peer-chip: the bridge's own clock tolerance, " + range,
          "the bridge's clock tolerance (ppm)",
          "With\n.BR \\-\\-peer\\-chip :\nthe bridge's own clock tolerance, plus or minus, " + range + ".",
          {}, false, 0, [](Arguments& a, Command, const std::string& value) {
            const std::optional<TypedDecimal> read = ReadCrystalPpm(value);
            // An empty or blank value is refused here whatever ReadCrystalPpm makes of it.
            if (!read || value.find_first_not_of(" \t") == std::string::npos) {
              return "--peer-ppm takes a tolerance " + std::string("from 0 to ") + FormatReal(kMaxCrystalPpm, 15) +
                     " ppm, not " + Quoted(value);
            }
            // The flag set below records that the option was given, which the value cannot show,
            // as 0 is both the default and a tolerance one may type. So --peer-ppm 0 without
            // --peer-chip is still a conflict.
            a.budget.peer.chipPpm = read->value;
            a.budget.peer.typedChipPpm = *read;
            a.peerPpmGiven = true;
            return std::string();
          }};
}

Option PeerSamplingOption() {
  return {"peer-sampling", '\0', "RECEIVER", kLinkCommands | kBoard,
          "how the far end's receiver samples a bit: " + SamplingNames() +
              " (clocks a bit x samples; 16x3, ours, by default)",
          "how the far end samples",
          "How the far end's receiver samples each bit: 16 or 8 clocks a bit, and a majority of three\n"
          "samples in the middle (16x3: samples 8, 9 and 10, ours and the default; 8x3: 4, 5 and 6) or one\n"
          "sample at the middle (16x1: the 9th; 8x1: the 5th).\n"
          "The limits of the ratio it reads follow from them as for our receiver.",
          SamplingChoices(), false, 0, [](Arguments& a, Command, const std::string& value) {
            // Stored only when the name is known, so a refusal leaves the sampling as it was.
            const std::optional<Sampling> sampling = SamplingNamed(value);
            if (sampling) {
              a.budget.peer.sampling = *sampling;
              return std::string();
            }
            return "--peer-sampling takes " + SamplingNames() + ", not " + Quoted(value);
          }};
}

// Looks at what the handlers stored, so the order of the options does not matter: --peer-ppm may
// come before --peer-chip. The first conflict found is the one reported.
std::string FarEndConflict(const Arguments& a) {
  if (a.budget.peer.chip && a.peerErrorGiven) {
    return "--peer-chip and --peer-error are alternatives: the far end is a bridge at its own rate, or any "
           "device within an error";
  }
  if (a.peerPpmGiven && !a.budget.peer.chip) return "--peer-ppm is the bridge's tolerance: give --peer-chip";
  return {};
}

}  // namespace tolmira::cli
