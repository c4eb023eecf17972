/*
 * Turns judged table rows into the strings of the window's cells, its tips and the copied text.
 * Functions that show a setting's figures test its reach first, because the register value, real
 * rate and error of an unreachable row are zeros that would read as results. The copied form goes
 * through TableSettingTexts, which takes its words and dash from the caller, so the same figures
 * can be worded differently elsewhere. Ratings, best marks and verdicts are only read here, so the
 * rows must already have been rated.
 */
#include "core/baud_table_text.h"

#include <algorithm>
#include <string_view>

#include "core/number_writing.h"
#include "core/rating_marks.h"
#include "core/text_arguments.h"
#include "res/table_texts.h"

namespace tolmira {
namespace {

constexpr const char* kDash = res::kTableDash;

// Puts tabs between cells only; an empty cell still keeps its column, so later cells do not shift.
std::string Joined(std::span<const std::string> cells) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) line += (i == 0 ? "" : "\t") + cells[i];
  return line;
}

bool Reached(const BaudTableRow& row) { return row.quality.reach == Reach::kReachable; }


// The best setting's star, but where even the best is bad, its cross: a sign never says better
// than the rating does.
std::string Sign(const BaudTableRow& row) {
  return row.best && row.rating != Rating::kBad ? std::string(res::kTableBestSign) : RatingSign(row.rating);
}

std::string ReachName(Reach reach) { return std::string(kWindowWords.ReachWord(reach)); }

std::string Actual(const BaudQuality& q) { return FormatFixed(q.actualBaud, 2); }
std::string Percent(const BaudQuality& q) { return FormatSignedPercent(q.errorPercent) + " %"; }

}  // namespace

std::string TableCrystalLine(double crystalHz) {
  return WithArgument(res::kTableCrystalLine, FormatReal(crystalHz, 15));
}

std::vector<std::string> TableHeaders() {
  // The order has to match the matrix: the bit rate, then count, register and error for each
  // divider, then the best one, which makes 1 + 3 x 3 + 1 = 11 headers.
  std::vector<std::string> headers{res::kTableBaudHeader};
  for (const std::int32_t divider : kClockDividers) {
    const std::string number = FormatInteger(divider);
    for (const char* pattern : {res::kTableCountHeader, res::kTableRegisterHeader, res::kTableErrorHeader}) {
      headers.push_back(WithArgument(pattern, number));
    }
  }
  headers.emplace_back(res::kTableBestHeader);
  return headers;
}

std::string TableBaudText(const BaudTableRow& row) { return FormatFixed(row.quality.wantedBaud, 0); }

std::string TableCountText(const BaudTableRow& row) {
  return Reached(row) ? FormatInteger(row.quality.count) : kDash;
}

std::string TableRegisterText(const BaudTableRow& row) {
  return Reached(row) ? FormatHex(row.quality.registerValue) : kDash;
}

std::string TableErrorText(const BaudTableRow& row) {
  // An unreachable row shows its reason in place of the percentage but still ends in a sign, so a
  // caller can count on one being there.
  return (Reached(row) ? Percent(row.quality) : ReachName(row.quality.reach)) + " " + Sign(row);
}

std::string TableErrorSign(const BaudTableRow& row) { return Sign(row); }

std::string TableActualTip(const BaudTableRow& row) {
  return Reached(row) ? WithArgument(res::kTableActualTip, Actual(row.quality)) : std::string();
}

std::string FarEndRateText(const std::optional<ChipRate>& made, const LinkBudget& budget) {
  // Two kinds of absence are kept apart: without a chip there is nothing to say, while a chip that
  // makes no rate gets a message of its own.
  if (!budget.peer.chip) return {};
  const std::string chip(InfoOf(*budget.peer.chip).label);
  if (!made) return WithArgument(res::kTableFarEndNone, chip);
  return WithArgument(res::kTableFarEndRate, chip, FormatReal(made->rate.Value(), 10)) +
         (made->nominal ? res::kTableFarEndNominal : "");
}

// Cuts the first byte off the margin figure, so FormatMarginPercent has to begin with a one-byte
// sign; with any other start a digit would be lost.
std::string TableLinkText(const BaudTableRow& row, const Frame& frame) {
  if (!Reached(row)) return {};
  const LinkVerdict& link = row.link;
  // A row can reach its rate and still have no ratios, when the far end makes no rate for it; the
  // tip then relies on FarEndRateText to say so.
  if (!link.ratios) return {};
  // Both figures without their sign, which the words give.
  return link.works ? WithArgument(res::kTableLinkWorks, FrameName(frame), FormatMarginPercent(link.marginPercent).substr(1))
                    : WithArgument(res::kTableLinkFails, FrameName(frame), FormatMarginPercent(link.marginPercent).substr(1));
}

std::string TableErrorTip(const BaudTableRow& row, const LinkBudget& budget) {
  if (!Reached(row)) return {};
  const std::string farEnd = FarEndRateText(row.link.farEndRate, budget);
  // Each later part brings its own line break and only when it has text, so the tip holds no blank
  // lines.
  std::string tip = TableActualTip(row) + (farEnd.empty() ? "" : '\n' + farEnd);
  const std::string link = TableLinkText(row, budget.frame);
  return link.empty() ? tip : tip + '\n' + link;
}

std::string TableBestText(std::span<const BaudTableRow> rowsOfOneRate) {
  const BaudTableRow* best = BestRow(rowsOfOneRate);
  if (best == nullptr) return res::kTableNoUsableDivider;
  // Uses the rating's own sign rather than the star, since the cell already says that this divider
  // is the best.
  return WithArgument(res::kTableBestDivider, FormatInteger(best->quality.clockDivider)) + " " +
         RatingSign(best->rating);
}

std::string TableCopyHeader() {
  const std::vector<std::string> headers(std::begin(res::kTableCopyHeaders),
                                         std::end(res::kTableCopyHeaders));
  return Joined(headers);
}

// The margin needs ratios as well as reach, so a setting whose far end makes no rate shows its
// count and error but a dash for the margin.
SettingTexts TableSettingTexts(const BaudTableRow& row, const CellWords& words) {
  const BaudQuality& q = row.quality;
  const bool reached = Reached(row);
  const std::string dash(words.dash);
  // These values fill SettingTexts by position. The fields are all strings, so a swapped pair
  // would still compile and put figures under the wrong name.
  return {
      FormatInteger(q.clockDivider),
      reached ? FormatInteger(q.count) : dash,
      reached ? FormatInteger(q.registerValue) : dash,
      reached ? FormatHex(q.registerValue) : dash,
      reached ? Actual(q) : std::string(words.ReachWord(q.reach)),
      reached ? Percent(q) : dash,
      reached && row.link.ratios ? FormatMarginPercent(row.link.marginPercent) + " %" : dash,
      std::string(row.link.works ? words.works : words.fails),
      std::string(words.RatingWord(row.rating)),
      std::string(row.best ? words.yes : words.no),
  };
}

std::string TableCopyLine(const BaudTableRow& row, const Frame& frame) {
  const SettingTexts s = TableSettingTexts(row, kWindowWords);
  // The order here is the column order of the copied text and has to agree with kTableCopyHeaders.
  // It differs from the field order of SettingTexts: rating and best come before the frame, margin
  // and verdict.
  const std::string cells[] = {TableBaudText(row), s.divider, s.count,  s.registerValue,  s.hex,    s.actual,
                               s.error,            s.rating,  s.best,   FrameName(frame), s.margin, s.link};
  return Joined(cells);
}

std::string TableCopyText(std::span<const BaudTableRow> rows, std::span<const int> selectedRates,
                          const Frame& frame) {
  std::string text = TableCopyHeader() + '\n';
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Recovers the rate from the row's position, rows 3 to 5 being rate 1. This holds only for a
    // table built with all of kClockDividers, and whole from its first rate.
    const int rate = static_cast<int>(i / kTableDividerCount);
    // An empty selection means every rate, so the search runs only when something is selected.
    if (!selectedRates.empty() &&
        std::find(selectedRates.begin(), selectedRates.end(), rate) == selectedRates.end()) {
      continue;
    }
    text += TableCopyLine(rows[i], frame) + '\n';
  }
  return text;
}

}  // namespace tolmira
