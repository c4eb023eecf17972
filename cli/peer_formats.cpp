#include "cli/peer_formats.h"

#include <vector>

#include "cli/json.h"
#include "core/number_writing.h"
#include "core/quoted_text.h"

namespace tolmira::cli {

std::string FormatPeer(const PeerReport& report, OutputFormat format) {
  const PeerChipInfo& info = InfoOf(report.chip);
  const double rate = report.made.rate.Value();
  const double error = ErrorPercent(report.made.rate, report.requested);
  if (format == OutputFormat::kJson) {
    return JsonHead() + ", \"chip\": " + JsonString(info.name) + ", \"parts\": " + JsonString(info.parts) +
           ", \"requestedHz\": " + std::to_string(report.requested) + ", \"rateHz\": " + JsonNumber(rate) +
           ", \"errorPercent\": " + JsonNumber(error) + ", \"nominal\": " + (report.made.nominal ? "true" : "false") +
           "}\n";
  }
  return "peer " + std::string(info.name) + " (" + std::string(info.parts) + ") asked for " +
         std::to_string(report.requested) + " bit/s\nrate=" + FormatFixed(rate, 2) + " bit/s" +
         (report.made.nominal ? " (nominal: the chip's table gives it as it stands)" : "") +
         "\nerror=" + FormatSignedPercent(error) + " %\n";
}

std::string ChipNames() {
  std::string names;
  const auto chips = PeerChips();
  for (std::size_t i = 0; i < chips.size(); ++i) {
    names += (i == 0 ? "" : i + 1 == chips.size() ? " or " : ", ") + std::string(chips[i].name);
  }
  return names;
}

std::span<const Choices> ChipChoices() {
  static const std::string words = [] {
    std::string out;
    for (const PeerChipInfo& chip : PeerChips()) out += (out.empty() ? "" : " ") + std::string(chip.name);
    return out;
  }();
  static const Choices choices[] = {{kPeer, words}};
  return choices;
}

std::string ReadChip(Arguments& a, Command, const std::string& value) {
  a.chip = PeerChipNamed(value);
  if (a.chip) return {};
  return "--chip takes " + ChipNames() + ", not " + Quoted(value);
}

}  // namespace tolmira::cli
