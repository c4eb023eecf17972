/*
 * Writes one bridge's achieved rate and its error against the requested rate, as a single JSON
 * object or as three lines of text.
 */
#include "cli/peer_formats.h"

#include <vector>

#include "cli/json.h"
#include "core/number_writing.h"

namespace tolmira::cli {

std::string FormatPeer(const PeerReport& report, OutputFormat format) {
  const PeerChipInfo& info = InfoOf(report.chip);
  const double rate = report.made.rate.Value();
  // Worked out from the rate itself, so the two-decimal rounding in the text form does not reach
  // the error.
  const double error = ErrorPercent(report.made.rate, report.requested);
  if (format == OutputFormat::kJson) {
    // JsonHead leaves the object open with something already in it, hence the leading comma here
    // and the closing brace below.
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

}  // namespace tolmira::cli
