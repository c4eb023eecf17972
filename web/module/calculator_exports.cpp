// The module's C interface to the page's script, for the calculator: the five boxes' texts in
// and out as UTF-16 (so that a lone surrogate reaches the converter as it is), the commands, and
// what they did. Every command passes through here, so this file is built for speed.
#include <cstdlib>
#include <string>

#include "core/help.h"
#include "platform/web/gb18030.h"
#include "web/module/utf16_text.h"
#include "web/module/module_state.h"

namespace tolmira::web {
namespace {

WebHost host;
std::u16string input;
std::string inputBytes;
std::u16string output;    // the last text going out as UTF-16
std::string outputBytes;  // the last text going out as bytes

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

// The box's text was too large for the module: reading it says 内存不足。
void MarkUnheld(int box) {
  host.boxes.at(box).clear();
  host.unheld.insert(box);
}

template <typename Text>
typename Text::value_type* Room(Text& text, std::size_t units) {
  if (!MemoryFor(units * sizeof(typename Text::value_type))) return nullptr;
  text.assign(units, typename Text::value_type());
  return text.data();
}

}  // namespace

WebHost& Host() { return host; }
std::u16string& Input() { return input; }
std::string& InputBytes() { return inputBytes; }

const char16_t* Out(std::u16string text) {
  output = std::move(text);
  return output.data();
}

const char* OutBytes(std::string text) {
  outputBytes = std::move(text);
  return outputBytes.data();
}

}  // namespace tolmira::web

using namespace tolmira;
using namespace tolmira::web;

// Room for a text of `units` UTF-16 units coming in; null when the memory cannot hold it.
TOLMIRA_EXPORT(tolmira_input) char16_t* tolmira_input(std::size_t units) { return Room(input, units); }
// Room for `count` bytes of UTF-8 coming in; null likewise.
TOLMIRA_EXPORT(tolmira_input_bytes) char* tolmira_input_bytes(std::size_t count) { return Room(inputBytes, count); }

// The text in the UTF-16 room becomes the box's text. 0 where memory
// cannot hold it: the box is then marked as too large, and reading it says 内存不足。
TOLMIRA_EXPORT(tolmira_set_box) int tolmira_set_box(int box, std::size_t units) {
  if (!host.boxes.count(box)) return 0;
  if (units > input.size() || !MemoryFor(units * 4)) {
    MarkUnheld(box);
    return 0;
  }
  host.boxes.at(box) = Utf16ToUtf8(std::u16string_view(input).substr(0, units));
  host.unheld.erase(box);
  return 1;
}

// The box was too large for the script to hand over at all.
TOLMIRA_EXPORT(tolmira_set_box_unheld) void tolmira_set_box_unheld(int box) {
  if (host.boxes.count(box)) MarkUnheld(box);
}

TOLMIRA_EXPORT(tolmira_open) void tolmira_open() {
  host.Forget();
  TheCalculator().Open();
}

// A button pressed: 1 where it is a command button.
TOLMIRA_EXPORT(tolmira_command) int tolmira_command(int id) {
  host.Forget();
  return TheCalculator().RunCommand(id) ? 1 : 0;
}

// Enter: 1 when every box was accepted.
TOLMIRA_EXPORT(tolmira_accept) int tolmira_accept() {
  host.Forget();
  return TheCalculator().Accept() ? 1 : 0;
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
  return Out(found == host.boxes.end() ? std::u16string() : Utf8ToUtf16(found->second));
}
TOLMIRA_EXPORT(tolmira_message_text) const char16_t* tolmira_message_text() {
  return Out(Utf8ToUtf16(host.message));
}

// The text in the UTF-16 room in GBK bytes, as the window's code box would be saved.
TOLMIRA_EXPORT(tolmira_encode) const char* tolmira_encode(std::size_t units) {
  return OutBytes(platform::Utf16ToGb18030(std::u16string_view(input).substr(0, std::min(units, input.size()))));
}

// The help book's page of a help context.
TOLMIRA_EXPORT(tolmira_help_page) const char* tolmira_help_page(unsigned context) {
  return OutBytes(std::string(help::CommonBookPage(context)));
}

// The help book's page of the message the last command showed.
TOLMIRA_EXPORT(tolmira_message_help_page) const char* tolmira_message_help_page() {
  return OutBytes(std::string(help::CommonBookPage(help::MessageContext(host.messageId))));
}

