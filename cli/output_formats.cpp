/*
 * Derives the wording of --format for the help, the manual and the shells from kOutputFormats, so
 * a change to that list reaches all three. Groups() gathers the commands that take identical
 * names, and FormatHelp, FormatManual and FormatChoices each walk those groups. FormatNames works
 * from the list directly for a single command. The groups are built once and kept, and
 * FormatChoices relies on that because its views point into their strings.
 */
#include "cli/output_formats.h"

#include <algorithm>
#include <vector>

namespace tolmira::cli {
namespace {

// This order decides the order of the groups and of the commands within them; a command left out
// here appears in no group.
constexpr Command kFormatCommands[] = {Command::kSolve, Command::kTable, Command::kCrystals, Command::kFrame,
                                       Command::kTiming, Command::kPeer};

std::string_view CommandName(Command command) {
  const CommandInfo* info = FindCommand(command);
  return info != nullptr ? info->name : std::string_view();
}

// The names a command takes, separated by `between`.
std::string Names(Command command, std::string_view between) {
  std::string words;
  for (const FormatChoice& choice : kOutputFormats) {
    if ((choice.commands & Bit(command)) != 0) words += (words.empty() ? "" : std::string(between)) + std::string(choice.name);
  }
  return words;
}

// The commands that take the same names, in order, each group with its names spaced.
struct Group {
  unsigned commands = 0;
  std::vector<Command> members;
  std::string words;
};

// Two commands share a group when their joined names are equal. Solve opens "text json", table
// opens "text csv json" and crystals joins it, frame opens "text json svg", then timing and peer
// join solve: three groups in that order.
const std::vector<Group>& Groups() {
  static const std::vector<Group> groups = [] {
    std::vector<Group> out;
    for (const Command command : kFormatCommands) {
      const std::string words = Names(command, " ");
      auto group = std::find_if(out.begin(), out.end(), [&](const Group& g) { return g.words == words; });
      // Inserting may move the vector's storage, so the iterator is taken afresh from insert
      // before it is used below.
      if (group == out.end()) group = out.insert(out.end(), Group{0, {}, words});
      group->commands |= Bit(command);
      group->members.push_back(command);
    }
    return out;
  }();
  return groups;
}

// "solve and timing": the group's commands in words.
std::string CommandWords(const Group& group) {
  std::string names;
  for (std::size_t i = 0; i < group.members.size(); ++i) {
    // Three members read "a, b and c", two read "a and b".
    names += (i == 0 ? "" : i + 1 == group.members.size() ? " and " : ", ") + std::string(CommandName(group.members[i]));
  }
  return names;
}

// What the manual says beside a name the first time it stands there.
std::string_view NoteOn(std::string_view name) {
  if (name == "text") return "(the default)";
  if (name == "csv") return "(RFC 4180)";
  return {};
}

}  // namespace

std::string FormatNames(Command command) {
  std::string out;
  std::size_t count = 0;
  // The names are counted first so that the loop below knows which is last and takes " or " before
  // it.
  for (const FormatChoice& choice : kOutputFormats) count += (choice.commands & Bit(command)) != 0 ? 1U : 0U;
  std::size_t n = 0;
  for (const FormatChoice& choice : kOutputFormats) {
    if ((choice.commands & Bit(command)) == 0) continue;
    ++n;
    out += (n == 1 ? "" : n == count ? " or " : ", ") + std::string(choice.name);
  }
  return out;
}

std::string FormatHelp() {
  std::string help;
  for (const Group& group : Groups()) {
    // All members of a group take the same names, so the first one's answer serves for the group.
    help += (help.empty() ? "" : "; ") + CommandWords(group) + ": " + FormatNames(group.members.front());
  }
  return help;
}

std::string FormatManual() {
  std::string roff;
  // Shared by all groups, so a note such as "(the default)" is printed only at the name's first
  // appearance.
  std::vector<std::string_view> noted;
  const std::vector<Group>& groups = Groups();
  for (std::size_t g = 0; g < groups.size(); ++g) {
    std::vector<std::string_view> names;
    for (const FormatChoice& choice : kOutputFormats) {
      // One shared bit is enough, as the members of a group agree on every format.
      if ((choice.commands & groups[g].commands) != 0) names.push_back(choice.name);
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
      std::string after;
      if (!NoteOn(names[i]).empty() && std::find(noted.begin(), noted.end(), names[i]) == noted.end()) {
        after = NoteOn(names[i]);
        noted.push_back(names[i]);
      }
      // The last name but one carries the "or". Adding 2 to i, rather than subtracting from
      // size(), keeps a single name from wrapping the unsigned count.
      if (i + 2 == names.size()) after += after.empty() ? "or" : " or";
      // .BR sets the comma directly against the bold name; where a note follows the name, the
      // comma goes after the note instead.
      if (i + 2 < names.size() && after.empty()) {
        roff += ".BR " + std::string(names[i]) + " ,\n";
        continue;
      }
      if (i + 2 < names.size()) after += ",";
      roff += ".B " + std::string(names[i]) + "\n" + (after.empty() ? "" : after + "\n");
    }
    roff += "for " + CommandWords(groups[g]) + (g + 1 == groups.size() ? ".\n" : ";\n");
  }
  return roff;
}

std::span<const Choices> FormatChoices() {
  static const std::vector<Choices> choices = [] {
    std::vector<Choices> out;
    // Each pushed entry views group.words without copying it, which holds because Groups() returns
    // a static vector that is never changed after it is built.
    for (const Group& group : Groups()) out.push_back({group.commands, group.words});
    return out;
  }();
  return choices;
}

}  // namespace tolmira::cli
