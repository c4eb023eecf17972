/*
 * Builds the whole page as one string: the head and the settings table first, then a section for
 * each rate with its figures, its drawing if there is one, and either the code or the reason it
 * would stop. The figures are taken from the rated rows and only formatted here. Text goes in
 * through XmlEscaped, while the stylesheet and the SVG go in as markup.
 */
#include "core/review_sheet.h"

#include "core/baud_table_text.h"
#include "core/cell_words.h"
#include "core/drawing.h"
#include "core/frame_timing.h"
#include "core/number_writing.h"

namespace tolmira {
namespace {

// Printed on A4 with the browser's margins; each rate on a page of its own.
constexpr const char* kStyle =
    "@page { size: A4; margin: 15mm; }\n"
    "body { font-family: sans-serif; font-size: 10.5pt; color: #000; background: #fff; }\n"
    "table { border-collapse: collapse; margin: 0.5em 0; }\n"
    "th, td { border: 1px solid #888; padding: 2px 8px; text-align: left; }\n"
    "section.rate { break-before: page; }\n"
    "figure { margin: 0.5em 0; }\n"
    "figure svg { max-width: 100%; height: auto; }\n"
    "pre { font-size: 8pt; white-space: pre-wrap; border: 1px solid #888; padding: 4px; }\n";

// Escapes the label and the value itself, so callers pass plain text. The class goes in as it
// stands and has to be a plain word; when it is empty the attribute is left out.
std::string Row(const std::string& label, const std::string& value, const std::string& cls = {}) {
  return "<tr><th>" + XmlEscaped(label) + "</th><td" + (cls.empty() ? "" : " class=\"" + cls + "\"") + ">" +
         XmlEscaped(value) + "</td></tr>\n";
}

// The picture as the page takes it: the SVG without its XML declaration.
std::string InlineSvg(const FrameTiming& timing) {
  std::string svg = DrawingSvg(DrawFrameSheet(timing));
  // XML allows a declaration only at the very start of a document, so one left in the middle would
  // make the page ill-formed. With no newline to find, npos + 1 wraps to 0 and nothing is erased.
  if (svg.starts_with("<?xml")) svg.erase(0, svg.find('\n') + 1);
  return svg;
}

std::string RateSection(const ReviewRate& r, const LinkBudget& budget) {
  const BaudTableRow& row = r.setting;
  const BaudQuality& q = row.quality;
  const std::string rate = FormatReal(q.wantedBaud, 15);
  std::string html = "<section class=\"rate\" id=\"rate-" + XmlEscaped(rate) + "\">\n<h2>" + XmlEscaped(rate) +
                     " bit/s</h2>\n<table class=\"figures\">\n";
  html += Row("分频", std::to_string(q.clockDivider), "divider");
  // A rate out of reach has no register value, error or link to show. Its count row then carries
  // the reason in words under the same class, so a program looking for the count still finds a
  // cell.
  if (q.reach == Reach::kReachable) {
    html += Row("计数", std::to_string(q.count), "count");
    html += Row("寄存器 u0brg", FormatHex(q.registerValue), "register");
    html += Row("实际波特率", FormatFixed(q.actualBaud, 2) + " bit/s", "actual");
    html += Row("误差", FormatSignedPercent(q.errorPercent) + " %", "error");
    const std::string farEnd = FarEndRateText(row.link.farEndRate, budget);
    if (!farEnd.empty()) html += Row("对端", farEnd, "far-end");
    if (row.link.ratios) html += Row("余量", FormatMarginPercent(row.link.marginPercent) + " %", "margin");
    html += Row("链路", TableLinkText(row, budget.frame), "verdict");
  } else {
    html += Row("计数", std::string(kWindowWords.ReachWord(q.reach)), "count");
  }
  html += Row("评价", std::string(kWindowWords.RatingWord(row.rating)), "rating");
  html += "</table>\n";
  if (r.timing) html += "<figure>\n" + InlineSvg(*r.timing) + "</figure>\n";
  html += "<h3>自检代码</h3>\n";
  // An empty stop text is what selects the code; when there is a stop, the code is not printed
  // even if it is filled in.
  html += r.stop.empty() ? "<pre class=\"code\">" + XmlEscaped(r.code) + "</pre>\n"
                         : "<p class=\"stop\">" + XmlEscaped(r.stop) + "</p>\n";
  return html + "</section>\n";
}

}  // namespace

std::string ReviewSheet(const ReviewSheetInput& input) {
  std::string html = "<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"utf-8\"/>\n<title>审查单：" +
                     XmlEscaped(input.board) + "</title>\n<style>\n" + kStyle + "</style>\n</head>\n<body>\n";
  html += "<h1>UART0 审查单：" + XmlEscaped(input.board) + "</h1>\n<table class=\"settings\">\n";
  for (const auto& [label, value] : input.settings) html += Row(label, value);
  html += "</table>\n";
  for (const ReviewRate& rate : input.rates) html += RateSection(rate, input.budget);
  return html + "</body>\n</html>\n";
}

}  // namespace tolmira
