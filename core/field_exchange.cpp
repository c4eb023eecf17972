/*
 * Turns the boxes' texts into settings and back, reaching the window only through FieldHost. Each
 * reader reports its own rejection and returns false, so ReadFields just chains them and leaves at
 * the first failure. Writing formats all the numbers first, then goes through the boxes.
 */
#include "core/field_exchange.h"

#include <new>

#include "core/ieee.h"
#include "res/resource.h"
#include "res/string_table.h"

namespace tolmira::FieldExchange {
namespace {

// ShowMessage returns only after the user has dismissed it, so selecting afterwards puts the focus
// in the box once the message is gone.
void Reject(FieldHost& host, int box, int stringId) {
  host.ShowMessage({stringId, res::StringResource(stringId)});
  host.SelectField(box);
}

bool ReadDouble(FieldHost& host, int box, double& value) {
  const auto parsed = ParseReal(host.GetFieldText(box, kNumberReadLimit));
  if (!parsed.accepted) {
    Reject(host, box, res::AFX_IDP_PARSE_REAL);
    return false;
  }
  value = parsed.value;
  return true;
}

// Parsed as a double and then rounded to single; on rejection `value` keeps what it had.
bool ReadSingle(FieldHost& host, int box, float& value) {
  double wide = 0.0;
  if (!ReadDouble(host, box, wide)) return false;
  value = ieee::RoundToSingle(wide);
  return true;
}

bool ReadInteger(FieldHost& host, int box, std::int32_t& value) {
  const auto parsed = ParseInteger(host.GetFieldText(box, kNumberReadLimit));
  if (!parsed.accepted) {
    Reject(host, box, res::AFX_IDP_PARSE_INT);
    return false;
  }
  value = parsed.value;
  return true;
}

// Returns false so that a reader can return the call itself. Unlike Reject, it selects no box.
bool OutOfMemory(FieldHost& host) {
  const int id = res::AFX_IDS_MEMORY_EXCEPTION;
  host.ShowMessage({id, res::StringResource(id)});
  return false;
}

void PutText(FieldHost& host, int box, const std::string& text) {
  if (text.size() <= kCompareLimit && host.GetFieldText(box, kCompareLimit) == text) return;
  host.SetFieldText(box, text);
}

}  // namespace

bool ReadFields(FieldHost& host, UartSettings& settings, std::string& codeText) {
  if (!ReadDouble(host, res::IDC_CRYSTAL, settings.crystalHz)) return false;
  if (!ReadInteger(host, res::IDC_CLKDIV, settings.clockDivider)) return false;
  if (!ReadSingle(host, res::IDC_BRG, settings.brgCount)) return false;
  if (!ReadSingle(host, res::IDC_BAUD, settings.baudRate)) return false;
  // The four numbers are already stored here, so running out of memory loses only the code text.
  if (!host.CanHoldFieldText(res::IDC_CODE)) return OutOfMemory(host);
#if defined(__cpp_exceptions)
  try {
    // A throw comes before the assignment, so codeText then keeps its old contents.
    codeText = host.GetFieldText(res::IDC_CODE, FieldHost::kNoLimit);
  } catch (const std::bad_alloc&) {
    return OutOfMemory(host);
  }
#else
  codeText = host.GetFieldText(res::IDC_CODE, FieldHost::kNoLimit);
#endif
  return true;
}

NumberTexts ShownTexts(const UartSettings& settings) {
  return {FormatReal(settings.crystalHz, 15), FormatInteger(settings.clockDivider),
          FormatReal(static_cast<double>(settings.brgCount), 6), FormatReal(static_cast<double>(settings.baudRate), 6)};
}

// Formats the actual defaults, so these texts follow any change to SetDefaults or ShownTexts.
NumberTexts StartTexts() {
  UartSettings settings;
  SetDefaults(settings);
  return ShownTexts(settings);
}

void WriteFields(FieldHost& host, const UartSettings& settings, const std::string& codeText) {
  const NumberTexts texts = ShownTexts(settings);
  PutText(host, res::IDC_CRYSTAL, texts.crystal);
  PutText(host, res::IDC_CLKDIV, texts.divider);
  PutText(host, res::IDC_BRG, texts.brg);
  PutText(host, res::IDC_BAUD, texts.baud);
  PutText(host, res::IDC_CODE, codeText);
}

}  // namespace tolmira::FieldExchange
