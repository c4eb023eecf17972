/*
 * Turns a frame's computed timing into the output of the frame command, as text, JSON or SVG, and
 * returns it as one string for the caller to write. Text and JSON take the names of cases and bits
 * from the same helpers, so both call a bit alike. They differ in units: the text gives a sample's
 * place in receiver clocks from its bit's start and the ratio in percent, while JSON passes on the
 * stored position and fraction. The SVG is drawn elsewhere from the same timing.
 */
#include "cli/frame_formats.h"

#include "cli/json.h"
#include "cli/report_words.h"
#include "core/number_writing.h"

namespace tolmira::cli {
namespace {

// These words are also the "case" values in the JSON, so rewording one changes what scripts read.
const char* CaseText(const FrameBand& band) {
  if (band.direction == FrameDirection::kWeSend) return band.senderFast ? "we send, fast" : "we send, slow";
  return band.senderFast ? "they send, fast" : "they send, slow";
}

// The bit's names as the window shows them, in the terminal's words.
std::string BitWord(const FrameTiming& timing, int bit) {
  // Bit 0 is the start bit and the data bits count from 1, so in 8N1 bit 1 is D0, bit 8 is D7 and
  // bit 9 is the stop bit. With parity, bit 9 is the parity bit and 10 the stop bit. Whatever lies
  // beyond is named "stop", so a second stop bit gets the same name.
  const std::size_t b = static_cast<std::size_t>(bit);
  if (b == 0) return "start";
  if (b <= static_cast<std::size_t>(timing.budget.frame.dataBits)) return "D" + std::to_string(b - 1);
  if (timing.budget.frame.parity != Parity::kNone && b == static_cast<std::size_t>(timing.budget.frame.dataBits) + 1) {
    return "parity";
  }
  return "stop";
}

std::string Percent(double value) { return FormatSignedPercent(value) + " %"; }

// Where a sample lies in its bit, in the receiver's clocks: 8.00 at the nominal place of sample 9
// of 16.
double Clocks(const FrameBand& band, const FrameSample& sample) { return (sample.at - sample.bit) * band.clocks; }

std::string Text(const FrameTiming& t) {
  const BaudQuality& q = t.quality;
  std::string out = "frame " + FrameName(t.budget.frame) + " at " + QuantityText(q.crystalHz) + " Hz, divider " +
                    std::to_string(q.clockDivider) + ", count " + std::to_string(q.count) + ": " +
                    FormatFixed(q.actualBaud, 2) + " bit/s";
  // Without --baud the rate is the one the count gives, from nothing else.
  if (q.wantedBaud != q.actualBaud) out += ", " + Percent(q.errorPercent) + " from " + QuantityText(q.wantedBaud);
  out += "\n";
  out += "link " + BudgetText(t.budget) + "\n";
  // The peer line is left out when there are no words for the far end's rate.
  if (const std::string farEnd = FarEndRateWords(t.farEndRate, t.budget, q.wantedBaud); !farEnd.empty()) {
    out += "peer " + farEnd + "\n";
  }
  out += "margin=" + FormatMarginPercent(t.marginPercent) + " %\nlink=" + (t.works ? "works" : "fails") + "\n";
  for (const FrameBand& band : t.bands) {
    // The ratio is a fraction and needs the factor: 0.9964 prints as 99.64 %. The margin is in
    // percent already.
    out += std::string(CaseText(band)) + ": ratio " + FormatFixed(band.ratio * 100, 2) + " %, margin " +
           FormatMarginPercent(band.marginPercent) + " %, " + (band.works ? "works" : "fails");
    if (band.firstOutside) {
      // firstOutside is an index into this band's samples, not a bit or sample number.
      const FrameSample& s = band.samples[*band.firstOutside];
 const std::string bit = BitWord(t, s.bit);
      // Only the data bits' names begin with a capital D, which picks "D3's sample" over "the stop
      // bit's sample". The spare is negative outside the bit, so it is negated to print a
      // distance: -2.5 gives "lies 2.50 % late" or "early".
      out += ": " + (bit[0] == 'D' ? bit : "the " + bit + " bit") + "'s sample " + std::to_string(s.index) + " lies " +
             FormatFixed(-s.sparePercent, 2) + " % " + (band.late ? "late" : "early");
    }
    out += "\n";
    // Each bit's three samples, in sixteenths from the bit's start; * marks one outside its bit.
    for (std::size_t i = 0; i < band.samples.size(); i += 3) {
      // The label comes from the first of the three, so the samples must be stored bit by bit,
      // three to a bit.
      std::string line = "  " + BitWord(t, band.samples[i].bit);
      // Ten columns hold the two-space indent and the longest name, "parity", so the numbers line
      // up under one another.
      line.resize(10, ' ');
      for (std::size_t j = i; j < i + 3 && j < band.samples.size(); ++j) {
        const std::string at = FormatFixed(Clocks(band, band.samples[j]), 2);
        // Pads the number to six characters; the size test keeps the unsigned subtraction from
        // wrapping when it is longer. A spare of exactly 0 still counts as inside and gets no
        // star. The blank that stands for no star is trimmed at the end of the line.
        line += " " + std::string(at.size() < 6 ? 6 - at.size() : 0, ' ') + at + (band.samples[j].sparePercent < 0 ? "*" : " ");
      }
      while (line.back() == ' ') line.pop_back();
      out += line + "\n";
    }
  }
  return out;
}

std::string Json(const FrameTiming& t) {
  const BaudQuality& q = t.quality;
  // The bits by the terminal's names.
  std::string bits;
  // The position in this array is the bit number that the samples below refer to. Only the length
  // of bitNames is used.
  for (std::size_t b = 0; b < t.bitNames.size(); ++b) bits += (b ? ", " : "") + JsonString(BitWord(t, static_cast<int>(b)));
  // JsonHead opens the object and the last line of this function closes it. The pieces carry no
  // commas at their ends, so the commas between them are written here.
  std::string out = JsonHead() + ",\n \"crystalHz\": " + JsonNumber(q.crystalHz) + ", \"divider\": " +
                    std::to_string(q.clockDivider) + ", \"count\": " + std::to_string(q.count) +
                    ", \"baud\": " + JsonNumber(q.wantedBaud) + ", \"actualBaud\": " + JsonNumber(q.actualBaud) +
                    ", \"errorPercent\": " + JsonNumber(q.errorPercent) + ",\n " + JsonBudget(t.budget) + ",\n " +
                    JsonVerdict(t.works, t.marginPercent, true, t.farEndRate) + ",\n \"bits\": [" + bits + "],\n \"bands\": [";
  for (std::size_t i = 0; i < t.bands.size(); ++i) {
    const FrameBand& band = t.bands[i];
    std::string samples;
    for (const FrameSample& s : band.samples) {
      // The position is in bits on the scale of the bit numbers: with 16 clocks a bit, 0.5 in bit
      // 0 is what the text shows as 8.00.
      samples += (samples.empty() ? "" : ", ") + std::string("{\"bit\": ") + std::to_string(s.bit) +
                 ", \"sample\": " + std::to_string(s.index) + ", \"at\": " + JsonNumber(s.at) +
                 ", \"sparePercent\": " + JsonNumber(s.sparePercent) + ", \"deciding\": " +
                 (s.deciding ? "true" : "false") + "}";
    }
    std::string outside = "null";
    if (band.firstOutside) {
      // Written as bit and sample numbers, so a reader need not look the index up in the samples.
      const FrameSample& s = band.samples[*band.firstOutside];
      outside = "{\"bit\": " + std::to_string(s.bit) + ", \"sample\": " + std::to_string(s.index) + "}";
    }
    out += std::string(i ? "," : "") + "\n  {\"case\": " + JsonString(CaseText(band)) + ", \"ratio\": " +
           JsonNumber(band.ratio) + ", \"marginPercent\": " + JsonNumber(band.marginPercent) + ", \"works\": " +
           (band.works ? "true" : "false") + ", \"firstOutside\": " + outside + ",\n   \"samples\": [" + samples + "]}";
  }
  return out + "\n ]\n}\n";
}

}  // namespace

std::string FormatFrame(const FrameTiming& timing, OutputFormat format) {
  switch (format) {
    case OutputFormat::kSvg: return DrawingSvg(DrawFrameSheet(timing));
    case OutputFormat::kJson: return Json(timing);
    // Any format other than SVG and JSON gets the text.
    default: return Text(timing);
  }
}

}  // namespace tolmira::cli
