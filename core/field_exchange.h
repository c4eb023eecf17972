// Moves the five fields between the boxes' texts and the values the program computes with, always
// in the order crystal frequency (1003), clock divider (1009), division count (1008), bit rate
// (1006), code text (1012).
#pragma once

#include <string>

#include "core/field_host.h"
#include "core/number_reading.h"
#include "core/number_writing.h"
#include "core/uart_settings.h"

namespace tolmira::FieldExchange {

// Numeric boxes are read only as far as this many bytes.
inline constexpr std::size_t kNumberReadLimit = 31;
// A box already showing a new text of at most this many bytes is left alone.
inline constexpr std::size_t kCompareLimit = 255;

// Reads the boxes into `settings` and `codeText`, stopping at the first rejected text: its
// message, then the focus and selection on its box, then false. Only fields read before the
// rejected one change; no box's text changes.
bool ReadFields(FieldHost& host, UartSettings& settings, std::string& codeText);

// Shows every field in its display format. A box that already shows exactly its new text (of
// at most 255 bytes) is not touched, so it keeps its caret, selection and undo state.
void WriteFields(FieldHost& host, const UartSettings& settings, const std::string& codeText);

// The four numeric boxes' texts as WriteFields shows `settings`: crystal, divider, count, bit rate.
struct NumberTexts {
  std::string crystal, divider, brg, baud;
};
NumberTexts ShownTexts(const UartSettings& settings);
// Those of the start values (SetDefaults): "20000000", "1", "1", "9600".
NumberTexts StartTexts();

}  // namespace tolmira::FieldExchange
