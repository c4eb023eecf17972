/*
 * Writes a finished crystal plan as aligned text, CSV or JSON, with FormatCrystalPlan choosing the
 * writer. The text form takes its ranked table from CrystalPlanView, while the other two walk the
 * plan's crystals and rates themselves. All three pair results with bit rates by position, so the
 * rates of a crystal and the settings of an exact frequency must keep the order of request.bauds.
 * The writers keep no state between calls.
 */
#include "cli/crystal_formats.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "cli/json.h"
#include "cli/report_words.h"
#include "core/crystal_plan_view.h"
#include "core/number_writing.h"

namespace tolmira::cli {
namespace {

using Cells = std::vector<std::string>;

// Decides in CSV and JSON whether a rate's divider, count, register, error and margin mean
// anything; where it is false they are left blank or written as null.
bool Reached(const PlannedRate& rate) { return rate.setting.quality.reach == Reach::kReachable; }

// tolmira-cli's form of the planner's ranked list: its rating in words in a column of its own,
// the settings ("1 0x09 +0.00 %", or why nothing reaches the rate) to the left, no tips.
const CrystalPlanView::RankedForm kReportForm = {
    &kReportWords, "crystal", "margin", "error", "rating", "%1", "", CellAlignment::kLeft, false,
};

std::string RangeText(const PlanRequest& request) {
  return "from " + QuantityText(request.fromHz) + " to " + QuantityText(request.toHz) + " Hz";
}

// Builds the heading, the ranked table and the exact frequencies in that order. The sections are
// present even when empty, each with a line saying that nothing was found.
std::string Text(const PlanRequest& request, const CrystalPlan& plan) {
  std::string rates;
  for (const double baud : request.bauds) rates += (rates.empty() ? "" : ", ") + QuantityText(baud);
  std::string out = "crystals for " + rates + " bit/s " + RangeText(request) + "\n";
  out += "link " + BudgetText(request.budget);
  if (request.minMarginPercent) out += ", margin at least " + QuantityText(*request.minMarginPercent) + " %";
  out += "\n";
  const ViewList ranked = CrystalPlanView::RankedList(request, plan, kReportForm);
  std::vector<Cells> lines(1 + ranked.rowCount());
  std::vector<CellAlignment> alignments;
  for (const TableColumn& column : ranked.columns) {
    lines[0].push_back(column.caption);
    alignments.push_back(column.alignment);
  }
  for (std::size_t r = 0; r < ranked.rowCount(); ++r) {
    for (const TableCell& cell : ranked.row(r)) lines[1 + r].push_back(cell.text);
  }
  for (const std::string& line : AlignedLines(lines, alignments)) out += line + "\n";
  if (plan.crystals.empty()) out += "  no standard crystal " + RangeText(request) + "\n";
  out += "exact for every rate:\n";
  // Each setting is a pair of divider and count, so 9600 bit/s from 11059200 Hz appears as "1 x
  // 72", because 16 x 1 x 72 x 9600 = 11059200.
  const auto exactLine = [&](const ExactFrequency& exact) {
    std::string line = "  " + QuantityText(exact.hz) + " Hz";
    for (std::size_t i = 0; i < exact.settings.size(); ++i) {
      line += "  " + QuantityText(request.bauds[i]) + ": " + std::to_string(exact.settings[i].first) + " x " +
              std::to_string(exact.settings[i].second);
    }
    return line + (exact.standard ? "  standard\n" : "\n");
  };
  for (const ExactFrequency& exact : plan.exact) out += exactLine(exact);
  // The next frequency above is shown only when the range itself has none; CSV and JSON give it
  // whenever the plan holds one. If there is none above either, the line just ends.
  if (plan.exact.empty()) {
    out += "  none " + RangeText(request);
    out += plan.nextExactAbove ? "; the lowest above:\n" + exactLine(*plan.nextExactAbove) : std::string("\n");
  }
  return out;
}

std::string Csv(const PlanRequest& request, const CrystalPlan& plan) {
  // The ranked and the exact rows share these thirteen columns, so a column added here needs a
  // cell in both kinds of row, at the same place.
  std::string out = CsvLine({"kind", "crystal_hz", "standard", "works_for_all", "baud", "divider", "count",
                             "register", "register_hex", "error_percent", "margin_percent", "link_works",
                             "rating"});
  for (const PlannedCrystal& crystal : plan.crystals) {
    for (std::size_t i = 0; i < crystal.rates.size(); ++i) {
      const PlannedRate& rate = crystal.rates[i];
      const BaudQuality& q = rate.setting.quality;
      const bool ok = Reached(rate);
      // The standard column is a fixed yes, since the ranked list is drawn from standard crystals.
      // A rate out of reach still gets its row, with blank figures but with link_works and rating
      // filled in.
      out += CsvLine({"ranked", QuantityText(crystal.hz), YesNo(true), YesNo(crystal.allWork),
                      QuantityText(request.bauds[i]), ok ? std::to_string(q.clockDivider) : "",
                      ok ? std::to_string(q.count) : "", ok ? std::to_string(q.registerValue) : "",
                      ok ? FormatHex(q.registerValue) : "", ok ? FormatFixed(q.errorPercent, 4) : "",
                      ok ? FormatFixed(rate.setting.link.marginPercent, 4) : "", YesNo(rate.works),
                      RatingWord(rate.setting.rating)});
    }
  }
  // The register holds the count less one, so a count of 72 is written as 71. The error is a
  // constant zero because these frequencies hit each rate exactly; margin, link and rating are not
  // part of an exact frequency and stay blank.
  const auto exactLines = [&](const ExactFrequency& exact, const char* kind) {
    for (std::size_t i = 0; i < exact.settings.size(); ++i) {
      const auto [divider, count] = exact.settings[i];
      out += CsvLine({kind, QuantityText(exact.hz), YesNo(exact.standard), YesNo(true),
                      QuantityText(request.bauds[i]), std::to_string(divider), std::to_string(count),
                      std::to_string(count - 1), FormatHex(count - 1), FormatFixed(0, 4), "", "", ""});
    }
  };
  for (const ExactFrequency& exact : plan.exact) exactLines(exact, "exact");
  if (plan.nextExactAbove) exactLines(*plan.nextExactAbove, "exact above the range");
  return out;
}

std::string ExactJson(const PlanRequest& request, const ExactFrequency& exact) {
  std::string settings;
  for (std::size_t i = 0; i < exact.settings.size(); ++i) {
    // The std::string around the literal is needed: the conditional gives a plain character
    // pointer, and two of those cannot be added.
    settings += (i == 0 ? "" : ", ") + std::string("{\"baud\": ") + JsonNumber(request.bauds[i]) +
                ", \"divider\": " + std::to_string(exact.settings[i].first) + ", \"count\": " +
                std::to_string(exact.settings[i].second) + "}";
  }
  return "{\"hz\": " + JsonNumber(exact.hz) + ", \"standard\": " + (exact.standard ? "true" : "false") +
         ", \"settings\": [" + settings + "]}";
}

// Joins the pieces by hand, so each list must place its own commas: the first element goes without
// one and each later element puts it in front.
std::string Json(const PlanRequest& request, const CrystalPlan& plan) {
  std::string bauds;
  for (const double baud : request.bauds) bauds += (bauds.empty() ? "" : ", ") + JsonNumber(baud);
  std::string out = JsonHead() + ", \"bauds\": [" + bauds + "], " + JsonBudget(request.budget) +
                    ", \"fromHz\": " + JsonNumber(request.fromHz) + ", \"toHz\": " + JsonNumber(request.toHz) +
                    ", \"minMarginPercent\": " +
                    (request.minMarginPercent ? JsonNumber(*request.minMarginPercent) : std::string("null")) +
                    ", \"crystals\": [";
  for (std::size_t c = 0; c < plan.crystals.size(); ++c) {
    const PlannedCrystal& crystal = plan.crystals[c];
    std::string rates;
    for (std::size_t i = 0; i < crystal.rates.size(); ++i) {
      const PlannedRate& rate = crystal.rates[i];
      const BaudQuality& q = rate.setting.quality;
      const bool ok = Reached(rate);
      // Takes text that is already formatted and swaps it for a bare null. Strings must go through
      // JsonString before they get here, as the register's hex form does, or null would end up in
      // quotes.
      const auto orNull = [ok](const std::string& text) { return ok ? text : std::string("null"); };
      rates += (i == 0 ? "" : ", ") + std::string("{\"baud\": ") + JsonNumber(request.bauds[i]) +
               ", \"divider\": " + orNull(std::to_string(q.clockDivider)) + ", \"count\": " +
               orNull(std::to_string(q.count)) + ", \"register\": " + orNull(std::to_string(q.registerValue)) +
               ", \"registerHex\": " + orNull(JsonString(FormatHex(q.registerValue))) + ", \"errorPercent\": " +
               orNull(JsonNumber(q.errorPercent)) + ", " + JsonVerdict(rate.setting.link, ok) +
               ", \"works\": " + (rate.works ? "true" : "false") + ", \"rating\": " +
               JsonString(RatingWord(rate.setting.rating)) + "}";
    }
    // Starts each crystal on a line of its own. With no crystals the list is just a line break
    // between its brackets, which is still valid JSON.
    out += (c == 0 ? "\n  " : ",\n  ") + std::string("{\"hz\": ") + JsonNumber(crystal.hz) +
           ", \"worksForAll\": " + (crystal.allWork ? "true" : "false") + ", \"worstMarginPercent\": " +
           JsonNumber(crystal.worstMarginPercent()) + ", \"worstErrorPercent\": " +
           JsonNumber(crystal.worstErrorPercent()) + ", \"rating\": " + JsonString(RatingWord(crystal.rating())) +
           ", \"rates\": [" + rates + "]}";
  }
  out += "\n], \"exact\": [";
  for (std::size_t e = 0; e < plan.exact.size(); ++e) out += (e == 0 ? "" : ", ") + ExactJson(request, plan.exact[e]);
  out += "], \"nextExactAbove\": " +
         (plan.nextExactAbove ? ExactJson(request, *plan.nextExactAbove) : std::string("null"));
  return out + "}\n";
}

}  // namespace

std::string FormatCrystalPlan(const PlanRequest& request, const CrystalPlan& plan, OutputFormat format) {
  // There is no default case, so compilers that check switches over enums can point out a format
  // added later; the empty return covers a value outside the enum.
  switch (format) {
    case OutputFormat::kText:
    case OutputFormat::kSvg:  // the option table offers it to frame alone
      return Text(request, plan);
    case OutputFormat::kCsv: return Csv(request, plan);
    case OutputFormat::kJson: return Json(request, plan);
  }
  return {};
}

}  // namespace tolmira::cli
