/*
 * Renders a finished table report as aligned text, CSV or JSON, with FormatTable choosing between
 * them. The rows are written in the order given, and ratings, best marks and link verdicts are
 * taken from them rather than worked out here. Text drops the crystal column when there is one
 * crystal and names it in a heading, while CSV and JSON repeat it in every row. In CSV and JSON an
 * unreachable setting keeps its row but loses its figures: blank in one, null in the other.
 */
#include "cli/table_formats.h"

#include <cstddef>

#include "cli/report_words.h"
#include "cli/json.h"
#include "core/baud_table_text.h"
#include "core/number_writing.h"

namespace tolmira::cli {
namespace {

const char* RatingName(const BaudTableRow& row) { return RatingWord(row.rating); }

std::string ReachName(Reach reach) { return std::string(kReportWords.ReachWord(reach)); }

// Compared exactly, so rows fall together only when they carry identical values.
bool SameGroup(const BaudQuality& a, const BaudQuality& b) {
  return a.crystalHz == b.crystalHz && a.wantedBaud == b.wantedBaud;
}

// Calls `each(first, end)` for every run of rows of one crystal and one bit rate.
template <typename Each>
void ForEachGroup(const std::vector<BaudTableRow>& rows, Each each) {
  // Only neighbouring rows are joined, so the rows of one group must be adjacent. Each range
  // excludes its end: rows A, A, B give (0, 2) and (2, 3). Starting end at first + 1 guarantees
  // progress, and no rows means no calls.
  for (std::size_t first = 0; first < rows.size();) {
    std::size_t end = first + 1;
    while (end < rows.size() && SameGroup(rows[end].quality, rows[first].quality)) ++end;
    each(first, end);
    first = end;
  }
}

using Cells = std::vector<std::string>;

// A setting's line: the figures in the view's long form, its rating last with the best marked.
Cells TextCells(const BaudTableRow& row, const TableReport& report) {
  const SettingTexts s = TableSettingTexts(row, kReportWords);
  // The cells must follow the header that Text builds, with the crystal and bridge columns added
  // under the same two conditions; otherwise figures would stand under the wrong heading.
  Cells cells;
  if (report.manyCrystals) cells.push_back(QuantityText(row.quality.crystalHz));
  cells.insert(cells.end(), {QuantityText(row.quality.wantedBaud), s.divider, s.count, s.registerValue, s.hex,
                             s.actual, s.error});
  // A bridge's rate for the wanted one, beside ours.
  if (report.budget.peer.chip) {
    const std::optional<ChipRate>& made = row.link.farEndRate;
    // "-" means that our own setting is out of reach, so there is nothing to compare; "none" means
    // that the bridge makes no such rate.
    cells.push_back(row.quality.reach != Reach::kReachable ? "-"
                    : made                                ? FormatFixed(made->rate.Value(), 2) + (made->nominal ? " nominal" : "")
                                                          : "none");
  }
  // The mark shares the rating's cell, so it needs no column of its own.
  cells.insert(cells.end(), {s.margin, s.link, s.rating + (row.best ? " *best" : "")});
  return cells;
}

std::string Text(const TableReport& report) {
  std::vector<Cells> lines;
  Cells header = {"baud", "div", "count", "reg", "hex", "actual", "error", "margin", "link", "rating"};
  // Index 7 is "margin", so the chip's name lands between "error" and "margin". This has to
  // precede the insertion of "crystal", which shifts every index by one.
  if (report.budget.peer.chip) header.insert(header.begin() + 7, std::string(InfoOf(*report.budget.peer.chip).name));
  if (report.manyCrystals) header.insert(header.begin(), "crystal");
  lines.push_back(header);
  // One slot for each line including the header, indexed like lines.
  std::vector<std::string> notes(report.rows.size() + 1);  // after the row at that index
  ForEachGroup(report.rows, [&](std::size_t first, std::size_t end) {
    bool usable = false;
    for (std::size_t i = first; i < end; ++i) {
      lines.push_back(TextCells(report.rows[i], report));
      // A group counts as usable when one of its rows is marked best.
      usable = usable || report.rows[i].best;
    }
    // The last line pushed belongs to this group, so the note follows it. With a first group of
    // four rows, the header is 0, the rows are 1 to 4 and the note goes to slot 4.
    if (!usable) notes[lines.size() - 1] = "  no usable divider\n";
  });
  std::string out;
  if (!report.manyCrystals && !report.rows.empty()) {
    out = "crystal " + QuantityText(report.rows.front().quality.crystalHz) + " Hz\n";
  }
  out += "link " + BudgetText(report.budget) + "\n";
  // The figures to the right, the rating to the left.
  std::vector<CellAlignment> alignments(header.size(), CellAlignment::kRight);
  // Set through back(), so it stays on the rating however many optional columns were added.
  alignments.back() = CellAlignment::kLeft;
  const std::vector<std::string> aligned = AlignedLines(lines, alignments);
  // AlignedLines returns one line for each row of cells, which keeps notes in step with it.
  for (std::size_t l = 0; l < aligned.size(); ++l) out += aligned[l] + "\n" + notes[l];
  return out;
}

// Four decimals, or as many as a failing margin takes to keep its minus sign.
std::string CsvMargin(double percent) {
  const std::string text = FormatFixed(percent, 4);
  // A margin of -0.00001 rounds to zero at four decimals; if the sign is lost with it, the longer
  // form is used so that a failure does not read as a pass.
  return percent < 0 && text[0] != '-' ? FormatMarginPercent(percent) : text;
}

std::string Csv(const TableReport& report) {
  const auto line = CsvLine;
  std::string out = line({"crystal_hz", "baud", "divider", "reach", "count", "register",
                          "register_hex", "actual_baud", "error_percent", "rating", "best", "frame",
                          "crystal_ppm", "peer_error_percent", "margin_percent", "link_works"});
  // The budget is the same for the whole report, so its three fields are formatted once and
  // repeated in each row.
  const std::string budget[] = {FrameName(report.budget.frame), QuantityText(report.budget.crystalPpm),
                                QuantityText(report.budget.peerErrorPercent)};
  for (const BaudTableRow& row : report.rows) {
    const BaudQuality& q = row.quality;
    // An unreachable row still fills all 16 fields, with blanks for count, register, hex, rate,
    // error and margin, so that the columns stay in line.
    const bool ok = q.reach == Reach::kReachable;
    out += line({QuantityText(q.crystalHz), QuantityText(q.wantedBaud),
                 std::to_string(q.clockDivider), ReachName(q.reach),
                 ok ? std::to_string(q.count) : "", ok ? std::to_string(q.registerValue) : "",
                 ok ? FormatHex(q.registerValue) : "", ok ? FormatFixed(q.actualBaud, 4) : "",
                 ok ? FormatFixed(q.errorPercent, 4) : "", RatingName(row), YesNo(row.best),
                 budget[0], budget[1], budget[2], ok && row.link.ratios ? CsvMargin(row.link.marginPercent) : "",
                 YesNo(row.link.works)});
  }
  return out;
}

std::string Json(const TableReport& report) {
  // JsonHead opens the object, and each later part brings its own leading comma.
  std::string out = JsonHead();
  if (!report.manyCrystals && !report.rows.empty()) {
    out += ", \"crystalHz\": " + JsonNumber(report.rows.front().quality.crystalHz);
  }
  out += ", " + JsonBudget(report.budget);
  out += ", \"rows\": [";
  for (std::size_t i = 0; i < report.rows.size(); ++i) {
    const BaudQuality& q = report.rows[i].quality;
    const bool ok = q.reach == Reach::kReachable;
    // The text is formatted before the choice is made, then replaced by null when the setting is
    // unreachable, so each row has these keys either way.
    const auto orNull = [ok](const std::string& text) { return ok ? text : std::string("null"); };
    // The separator goes before each row, which leaves no trailing comma; with no rows the array
    // closes empty.
    out += i == 0 ? "\n  " : ",\n  ";
    out += "{\"crystalHz\": " + JsonNumber(q.crystalHz) + ", \"baud\": " + JsonNumber(q.wantedBaud) +
           ", \"divider\": " + std::to_string(q.clockDivider) + ", \"reach\": " +
           JsonString(ReachName(q.reach)) + ", \"count\": " + orNull(std::to_string(q.count)) +
           ", \"register\": " + orNull(std::to_string(q.registerValue)) + ", \"registerHex\": " +
           orNull(JsonString(FormatHex(q.registerValue))) + ", \"actualBaud\": " +
           orNull(JsonNumber(q.actualBaud)) + ", \"errorPercent\": " +
           orNull(JsonNumber(q.errorPercent)) + ", \"rating\": " + JsonString(RatingName(report.rows[i])) +
           ", \"best\": " + (report.rows[i].best ? "true" : "false") + ", " +
           JsonVerdict(report.rows[i].link, ok) + "}";
  }
  return out + "\n]}\n";
}

}  // namespace

std::string FormatTable(const TableReport& report, OutputFormat format) {
  switch (format) {
    case OutputFormat::kText:
    case OutputFormat::kSvg:  // the option table offers it to frame alone
      return Text(report);
    case OutputFormat::kCsv: return Csv(report);
    case OutputFormat::kJson: return Json(report);
  }
  // Reached only when format holds none of the values listed above; the result is then empty.
  return {};
}

}  // namespace tolmira::cli
