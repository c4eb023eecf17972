#include "cli/table_formats.h"

#include <array>
#include <charconv>
#include <cmath>

#include "core/number_writing.h"

namespace tolmira::cli {

namespace {

const char* RatingName(const BaudQuality& q) {
  switch (RateError(q)) {
    case Rating::kGood: return "good";
    case Rating::kMarginal: return "marginal";
    case Rating::kBad: return "bad";
  }
  return "bad";
}

const char* ReachName(Reach reach) {
  switch (reach) {
    case Reach::kReachable: return "reachable";
    case Reach::kTooFast: return "too fast";
    case Reach::kTooSlow: return "too slow";
  }
  return "";
}

// A JSON number: the shortest text that reads back exactly; null where JSON has none.
std::string JsonNumber(double value) {
  if (!std::isfinite(value)) return "null";
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return {buffer.data(), result.ptr};
}

std::string PadLeft(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

}  // namespace

std::string FormatTable(double crystalHz, const std::vector<BaudTableRow>& rows,
                        TableFormat format) {
  std::string out;
  switch (format) {
    case TableFormat::kText: {
      out = "crystal " + FormatFixed(crystalHz, 0) + " Hz\n";
      out += "      baud  div  count  reg   hex       actual    error  rating\n";
      for (const BaudTableRow& row : rows) {
        const BaudQuality& q = row.quality;
        out += PadLeft(FormatFixed(q.wantedBaud, 0), 10) + PadLeft(std::to_string(q.clockDivider), 5);
        if (q.reach == Reach::kReachable) {
          out += PadLeft(std::to_string(q.count), 7) + PadLeft(std::to_string(q.registerValue), 5) +
                 PadLeft(FormatHex(q.registerValue), 6) + PadLeft(FormatFixed(q.actualBaud, 2), 13) +
                 PadLeft(FormatSignedPercent(q.errorPercent) + " %", 9);
        } else {
          out += "      -    -     -" + PadLeft(ReachName(q.reach), 13) + "        -";
        }
        out += std::string("  ") + RatingName(q) + (row.best ? " *best" : "") + "\n";
      }
      return out;
    }
    case TableFormat::kCsv: {
      out = "baud,divider,reachable,count,register,register_hex,actual_baud,error_percent,rating,best\n";
      for (const BaudTableRow& row : rows) {
        const BaudQuality& q = row.quality;
        const bool ok = q.reach == Reach::kReachable;
        out += FormatFixed(q.wantedBaud, 0) + "," + std::to_string(q.clockDivider) + "," +
               (ok ? "yes" : ReachName(q.reach)) + "," + (ok ? std::to_string(q.count) : "") + "," +
               (ok ? std::to_string(q.registerValue) : "") + "," + (ok ? FormatHex(q.registerValue) : "") +
               "," + (ok ? FormatFixed(q.actualBaud, 4) : "") + "," +
               (ok ? FormatFixed(q.errorPercent, 4) : "") + "," + RatingName(q) + "," +
               (row.best ? "yes" : "no") + "\n";
      }
      return out;
    }
    case TableFormat::kJson: {
      out = "{\"crystalHz\": " + JsonNumber(crystalHz) + ", \"rows\": [";
      for (std::size_t i = 0; i < rows.size(); ++i) {
        const BaudQuality& q = rows[i].quality;
        const bool ok = q.reach == Reach::kReachable;
        out += i == 0 ? "\n  " : ",\n  ";
        out += "{\"baud\": " + JsonNumber(q.wantedBaud) + ", \"divider\": " +
               std::to_string(q.clockDivider) + ", \"reach\": \"" + ReachName(q.reach) + "\"";
        if (ok) {
          out += ", \"count\": " + std::to_string(q.count) + ", \"register\": " +
                 std::to_string(q.registerValue) + ", \"registerHex\": \"" + FormatHex(q.registerValue) +
                 "\", \"actualBaud\": " + JsonNumber(q.actualBaud) + ", \"errorPercent\": " +
                 JsonNumber(q.errorPercent);
        }
        out += std::string(", \"rating\": \"") + RatingName(q) + "\", \"best\": " +
               (rows[i].best ? "true" : "false") + "}";
      }
      out += "\n]}\n";
      return out;
    }
  }
  return out;
}

}  // namespace tolmira::cli
