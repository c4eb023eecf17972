/*
 * Turns a finished timing report into either one JSON object or lines of plain text; it formats
 * figures that arrive already worked out. Both forms use the same Modbus note, which is empty when
 * the frame suits RTU mode, and both add the break part only when the report holds a break
 * setting.
 */
#include "cli/timing_formats.h"

#include "cli/json.h"
#include "cli/report_words.h"
#include "core/number_writing.h"

namespace tolmira::cli {
namespace {

// Gives the text form's times two decimals, so 1041.6667 prints as 1041.67; the JSON form passes
// its numbers to JsonNumber instead.
std::string Micro(double microseconds) { return FormatFixed(microseconds, 2); }

}  // namespace

std::string ModbusNote(const TimingReport& report) {
  if (report.times.modbusFrame) return {};
  return "Modbus RTU takes 11-bit characters (8E1, 8O1 or 8N2), not " + FrameName(report.frame);
}

std::string FormatTiming(const TimingReport& report, OutputFormat format) {
  const BaudQuality& q = report.setting;
  const ProtocolTimes& t = report.times;
  // An empty note has a meaning in both forms: JSON writes null for it, and the text leaves the
  // line out.
  const std::string note = ModbusNote(report);
  if (format == OutputFormat::kJson) {
    // The object stays open until the return, so each later piece has to bring its own leading
    // comma.
    std::string out = JsonHead() + ", \"crystalHz\": " + JsonNumber(q.crystalHz) +
                      ", \"clockDivider\": " + std::to_string(q.clockDivider) + ", \"count\": " +
                      std::to_string(q.count) + ", \"rateHz\": " + JsonNumber(t.rateHz) + ", \"frame\": " +
                      JsonString(FrameName(report.frame)) + ",\n \"characterBits\": " +
                      std::to_string(t.characterBits) + ", \"characterMicroseconds\": " +
                      JsonNumber(t.characterMicroseconds) + ", \"modbusT15Microseconds\": " +
                      JsonNumber(t.modbusT15Microseconds) + ", \"modbusT35Microseconds\": " +
                      JsonNumber(t.modbusT35Microseconds) + ", \"modbusFixed\": " +
                      (t.modbusFixed ? "true" : "false") + ", \"modbusNote\": " +
                      (note.empty() ? std::string("null") : JsonString(note)) + ", \"linBreakMicroseconds\": " +
                      JsonNumber(t.linBreakMicroseconds);
    // Without a break setting the key is absent rather than null, unlike modbusNote, so a reader
    // of the JSON has to test for it.
    if (report.breakSetting) {
      const BreakSetting& b = *report.breakSetting;
      out += ",\n \"break\": {\"clockDivider\": " + std::to_string(b.divider) + ", \"count\": " +
             std::to_string(b.count) + ", \"rateHz\": " + JsonNumber(b.rateHz) + ", \"lowMicroseconds\": " +
             JsonNumber(b.lowMicroseconds) + ", \"markMicroseconds\": " + JsonNumber(b.markMicroseconds) + "}";
    }
    return out + "}\n";
  }
  std::string out = "timing " + FrameName(report.frame) + " at " + QuantityText(q.crystalHz) + " Hz, divider " +
                    std::to_string(q.clockDivider) + ", count " + std::to_string(q.count) + ": " +
                    FormatFixed(t.rateHz, 2) + " bit/s\n";
  out += "character=" + Micro(t.characterMicroseconds) + " µs (" + std::to_string(t.characterBits) + " bits)\n";
  out += "modbus t1.5=" + Micro(t.modbusT15Microseconds) + " µs, t3.5=" + Micro(t.modbusT35Microseconds) + " µs" +
         (t.modbusFixed ? " (fixed above 19200 bit/s)" : "") + "\n";
  if (!note.empty()) out += "modbus note: " + note + "\n";
  // The 13 bits are fixed wording here; the time itself comes from the report, so the two have to
  // be kept in step.
  out += "lin break=" + Micro(t.linBreakMicroseconds) + " µs (13 bits)\n";
  if (report.breakSetting) {
    const BreakSetting& b = *report.breakSetting;
    out += "break: divider " + std::to_string(b.divider) + ", count " + std::to_string(b.count) + ", " +
           FormatFixed(b.rateHz, 2) + " bit/s, low " + Micro(b.lowMicroseconds) + " µs, mark " +
           Micro(b.markMicroseconds) + " µs\n";
  }
  return out;
}

}  // namespace tolmira::cli
