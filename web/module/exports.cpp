// The module's C interface to the page's script: one calculator over the page's boxes, the
// dialog templates to lay the page out from, the bit-rate table, and the code page. Texts cross
// as UTF-16 (the boxes, so that a lone surrogate reaches the converter as it is) or as UTF-8
// (the table's inputs and everything in JSON), through two rooms in the module's memory.
#include <cstdlib>
#include <new>
#include <span>
#include <string>

#include "core/baud_table_text.h"
#include "core/calculator.h"
#include "core/help.h"
#include "core/link_budget_input.h"
#include "platform/web/gb18030.h"
#include "res/dialog_templates.h"
#include "res/resource.h"
#include "res/string_table.h"
#include "res/table_texts.h"
#include "web/module/json_text.h"
#include "web/module/web_host.h"

#define TOLMIRA_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace tolmira::web {
namespace {

WebHost host;
Calculator calculator(host);

std::u16string input;    // a text coming in from the script
std::string inputBytes;  // likewise, as UTF-8
std::u16string output;   // the last text going out as UTF-16
std::string outputBytes;  // the last text going out as bytes
std::string budgetTexts[3] = {"8N1", "0", "0"};  // the table's frame, ppm and other-end error

// Whether `bytes` more can be had from the module's memory, several times over: the exchange,
// the calculator and the way back each take a copy of a box's text. Without exceptions a failed
// allocation cannot be caught, so the question is asked before any copy is made.
bool MemoryFor(std::size_t bytes) {
  constexpr std::size_t kCopies = 4;
  constexpr std::size_t kSpare = 1 << 16;
  // A text as short as a number, or as the generated code, always fits beside the spare room.
  constexpr std::size_t kAlwaysFits = 1 << 12;
  if (bytes <= kAlwaysFits) return true;
  if (bytes > (static_cast<std::size_t>(-1) - kSpare) / kCopies) return false;
  // Through a volatile pointer, so that the compiler cannot drop the allocation as unused.
  static void* volatile probe;
  probe = std::malloc(bytes * kCopies + kSpare);
  if (probe == nullptr) return false;
  std::free(probe);
  probe = nullptr;
  return true;
}

template <typename Text>
typename Text::value_type* Room(Text& text, std::size_t units) {
  if (!MemoryFor(units * sizeof(typename Text::value_type))) return nullptr;
  text.assign(units, typename Text::value_type());
  return text.data();
}

const char16_t* Out(std::u16string text) {
  output = std::move(text);
  return output.data();
}

const char* OutBytes(std::string text) {
  outputBytes = std::move(text);
  return outputBytes.data();
}

std::string ControlJson(const res::ControlTemplate& c) {
  return "{\"kind\":" + std::to_string(static_cast<int>(c.kind)) + ",\"id\":" + std::to_string(c.id) +
         ",\"text\":" + JsonString(c.text) + ",\"x\":" + std::to_string(c.x) + ",\"y\":" + std::to_string(c.y) +
         ",\"cx\":" + std::to_string(c.cx) + ",\"cy\":" + std::to_string(c.cy) +
         ",\"styles\":" + std::to_string(c.styles) + "}";
}

template <typename Range, typename Write>
std::string JsonList(const Range& items, Write write) {
  std::string out = "[";
  for (const auto& item : items) out += (out.size() > 1 ? "," : "") + write(item);
  return out + "]";
}

std::string Quoted(const std::string& text) { return JsonString(text); }

// Every bit rate's row of the table: its cells, each cell's rating (-1 for the bit rate and the
// best divider), the tips, under `budget`.
std::string TableRowsJson(const std::vector<BaudTableRow>& rows, const Frame& frame) {
  std::string out = "[";
  for (std::size_t at = 0; at < rows.size(); at += kTableDividerCount) {
    const std::span<const BaudTableRow> settings(rows.data() + at, kTableDividerCount);
    std::string ratings = "[-1";
    std::string tips = "[\"\"";
    for (const BaudTableRow& setting : settings) {
      const std::string rating = std::to_string(static_cast<int>(setting.rating));
      ratings += "," + rating + "," + rating + "," + rating;
      tips += ",\"\",\"\"," + JsonString(TableErrorTip(setting, frame));
    }
    out += (at ? "," : "") + std::string("{\"cells\":") + JsonList(TableRowTexts(settings), Quoted) +
           ",\"ratings\":" + ratings + ",-1],\"tips\":" + tips + ",\"\"],\"tip\":" +
           JsonString(TableRowTip(settings, frame)) + "}";
  }
  return out + "]";
}

std::string ColourJson(Rating rating) {
  const CellColour colour = RatingColour(rating);
  return "[" + std::to_string(colour.red) + "," + std::to_string(colour.green) + "," +
         std::to_string(colour.blue) + "]";
}

}  // namespace
}  // namespace tolmira::web

using namespace tolmira;
using namespace tolmira::web;

// Room for a text of `units` UTF-16 units coming in; null when the memory cannot hold it.
TOLMIRA_EXPORT(tolmira_input) char16_t* tolmira_input(std::size_t units) { return Room(input, units); }
// Room for `count` bytes of UTF-8 coming in; null likewise.
TOLMIRA_EXPORT(tolmira_input_bytes) char* tolmira_input_bytes(std::size_t count) { return Room(inputBytes, count); }

// The text in the UTF-16 room becomes the box's text, in code-page-936 bytes. 0 where memory
// cannot hold it: the box is then marked as too large, and reading it says 内存不足。
TOLMIRA_EXPORT(tolmira_set_box) int tolmira_set_box(int box, std::size_t units) {
  if (!host.boxes.count(box)) return 0;
  if (units > input.size() || !MemoryFor(units * 4)) {
    host.boxes.at(box).clear();
    host.unheld.insert(box);
    return 0;
  }
  host.boxes.at(box) = platform::Utf16ToGb18030(std::u16string_view(input).substr(0, units));
  host.unheld.erase(box);
  return 1;
}

// The box was too large for the script to hand over at all.
TOLMIRA_EXPORT(tolmira_set_box_unheld) void tolmira_set_box_unheld(int box) {
  if (!host.boxes.count(box)) return;
  host.boxes.at(box).clear();
  host.unheld.insert(box);
}

TOLMIRA_EXPORT(tolmira_open) void tolmira_open() {
  host.Forget();
  calculator.Open();
}

// A button pressed: 1 where it is a command button.
TOLMIRA_EXPORT(tolmira_command) int tolmira_command(int id) {
  host.Forget();
  return calculator.RunCommand(id) ? 1 : 0;
}

// Enter: 1 when every box was accepted.
TOLMIRA_EXPORT(tolmira_accept) int tolmira_accept() {
  host.Forget();
  return calculator.Accept() ? 1 : 0;
}

// What the last command did: whether it set the box's text, the message it showed (its string
// number, 0 for none) and the box it selected (0 for none).
TOLMIRA_EXPORT(tolmira_written) int tolmira_written(int box) { return host.written.count(box) ? 1 : 0; }
TOLMIRA_EXPORT(tolmira_message_id) int tolmira_message_id() { return host.messageId; }
TOLMIRA_EXPORT(tolmira_selected_box) int tolmira_selected_box() { return host.selectedBox; }

// Texts going out: the pointer, then tolmira_output_length() UTF-16 units or
// tolmira_output_bytes() bytes at it.
TOLMIRA_EXPORT(tolmira_output_length) std::size_t tolmira_output_length() { return output.size(); }
TOLMIRA_EXPORT(tolmira_output_bytes) std::size_t tolmira_output_bytes() { return outputBytes.size(); }

TOLMIRA_EXPORT(tolmira_box_text) const char16_t* tolmira_box_text(int box) {
  const auto found = host.boxes.find(box);
  return Out(found == host.boxes.end() ? std::u16string() : platform::Gb18030ToUtf16(found->second));
}
TOLMIRA_EXPORT(tolmira_message_text) const char16_t* tolmira_message_text() {
  return Out(platform::Gb18030ToUtf16(host.message));
}
TOLMIRA_EXPORT(tolmira_string) const char16_t* tolmira_string(int id) {
  return Out(platform::Gb18030ToUtf16(res::StringResource(id)));
}

// The text in the UTF-16 room in code-page-936 bytes, as the window would save it.
TOLMIRA_EXPORT(tolmira_encode) const char* tolmira_encode(std::size_t units) {
  return OutBytes(platform::Utf16ToGb18030(std::u16string_view(input).substr(0, std::min(units, input.size()))));
}

// The help book's page of a help context.
TOLMIRA_EXPORT(tolmira_help_page) const char* tolmira_help_page(unsigned context) {
  return OutBytes(std::string(help::BookPage(context)));
}

// A dialog template as JSON: caption, font, size and the controls in tab order; "" for none.
TOLMIRA_EXPORT(tolmira_template) const char* tolmira_template(int id) {
  const res::DialogTemplate* dialog = res::FindDialogTemplate(id);
  if (dialog == nullptr) return OutBytes({});
  return OutBytes("{\"id\":" + std::to_string(dialog->id) + ",\"caption\":" + JsonString(dialog->caption) +
                  ",\"font\":" + JsonString(dialog->fontFace) + ",\"points\":" +
                  std::to_string(dialog->fontPointSize) + ",\"cx\":" + std::to_string(dialog->cx) +
                  ",\"cy\":" + std::to_string(dialog->cy) + ",\"controls\":" +
                  JsonList(dialog->controls, ControlJson) + "}");
}

// One of the table's three inputs (0 the frame, 1 the ppm, 2 the other end's error) from the
// UTF-8 room.
TOLMIRA_EXPORT(tolmira_set_budget_input) void tolmira_set_budget_input(int which, std::size_t count) {
  if (which < 0 || which > 2) return;
  budgetTexts[which] = inputBytes.substr(0, count);
}

// The bit-rate table for the crystal box's frequency, read as every command reads it, under the
// budget of the three inputs; JSON. "" where the crystal's text was rejected (its message waits,
// as after a command). Where an input is refused, the note says what it accepts and the table
// keeps the budget last read.
TOLMIRA_EXPORT(tolmira_table) const char* tolmira_table() {
  static LinkBudget lastBudget;
  host.Forget();
  const auto crystal = calculator.ReadTableCrystal();
  if (!crystal) return OutBytes({});
  const BudgetReading reading = ReadBudget(budgetTexts[0], budgetTexts[1], budgetTexts[2]);
  if (reading.budget) lastBudget = *reading.budget;
  const std::vector<BaudTableRow> rows = BaudTable(*crystal, kCommonBaudRates, kClockDividers, lastBudget);
  const std::span<const int> all;
  return OutBytes(
      "{\"caption\":" + JsonString(res::kTableCaption) + ",\"crystalLine\":" +
      JsonString(TableCrystalLine(*crystal)) + ",\"headers\":" + JsonList(TableHeaders(), Quoted) +
      ",\"rates\":" + TableRowsJson(rows, lastBudget.frame) + ",\"colours\":[" +
      ColourJson(Rating::kGood) + "," + ColourJson(Rating::kMarginal) + "," + ColourJson(Rating::kBad) +
      "],\"note\":" + JsonString(reading.budget ? std::string() : reading.message) +
      ",\"frame\":" + JsonString(FrameName(lastBudget.frame)) + ",\"copy\":" +
      JsonString(TableCopyText(rows, all, lastBudget.frame)) + "}");
}
