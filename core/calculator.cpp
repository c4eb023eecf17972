#include "core/calculator.h"

#include "core/field_exchange.h"
#include "core/number_writing.h"
#include "core/self_check_code.h"
#include "core/text_arguments.h"
#include "core/uart_init_code.h"
#include "res/resource.h"
#include "res/string_table.h"

namespace tolmira {

void Calculator::Open() {
  FieldExchange::WriteFields(host_, settings_, codeText_);  // the record as constructed: zeros
  SetDefaults(settings_);
  FieldExchange::WriteFields(host_, settings_, codeText_);
}

bool Calculator::RunCommand(int controlId) {
  void (*solve)(UartSettings&) = nullptr;
  switch (controlId) {
    case res::IDC_SOLVE_CRYSTAL: solve = SolveCrystalHz; break;
    case res::IDC_SOLVE_BAUD: solve = SolveBaudRate; break;
    case res::IDC_SOLVE_BRG: solve = SolveBrgCount; break;
    case res::IDC_GENERATE:
      // The outcome of the reading is not consulted here or below: a rejected text has had its
      // message, and the command goes on with what the record holds.
      FieldExchange::ReadFields(host_, settings_, codeText_);
      codeText_ = GenerateUartInitCode(settings_);
      host_.SetFieldText(res::IDC_CODE, codeText_);
      return true;
    default: return false;
  }
  FieldExchange::ReadFields(host_, settings_, codeText_);
  solve(settings_);
  FieldExchange::WriteFields(host_, settings_, codeText_);
  return true;
}

bool Calculator::Accept() { return FieldExchange::ReadFields(host_, settings_, codeText_); }

std::optional<double> Calculator::ReadTableCrystal() {
  if (!Accept()) return std::nullopt;
  return settings_.crystalHz;
}

std::optional<BaudQuality> Calculator::ReadFrameSetting() {
  if (!Accept()) return std::nullopt;
  return RecordQuality(settings_);
}

namespace {

// The setting the boxes hold for the block, or nothing with its message shown.
std::optional<SelfCheckSetting> SelfCheckSettingOf(const UartSettings& settings, FieldHost& host, std::uint32_t bp) {
  const std::optional<SelfCheckSetting> setting =
      SelfCheckFor(settings.crystalHz, static_cast<double>(settings.baudRate), settings.clockDivider, bp);
  if (!setting) host.ShowMessage({res::IDS_SELF_CHECK_SETTING, SelfCheckSettingMessage()});
  return setting;
}

// Code that would stop its build is still the code for these boxes; the user is told first.
void TellWhereItStops(FieldHost& host, SelfCheckStop stop, const std::string& text) {
  if (stop == SelfCheckStop::kNone) return;
  host.ShowMessage({res::IDS_SELF_CHECK_STOPS, WithArgument(res::StringResource(res::IDS_SELF_CHECK_STOPS), text)});
}

}  // namespace

std::optional<std::string> Calculator::SelfCheckCode(std::uint32_t maxErrorBp) {
  if (!Accept()) return std::nullopt;
  const std::optional<SelfCheckSetting> setting = SelfCheckSettingOf(settings_, host_, maxErrorBp);
  if (!setting) return std::nullopt;
  const SelfCheckVerdict verdict = JudgeSelfCheck(*setting);
  TellWhereItStops(host_, verdict.stop, SelfCheckStopText(*setting, verdict));
  return SelfCheckingCode(*setting);
}

std::optional<std::string> Calculator::SelfCheckCode(const SelfCheckLink& link) {
  if (!Accept()) return std::nullopt;
  const std::optional<SelfCheckSetting> setting = SelfCheckSettingOf(settings_, host_, 0);
  if (!setting) return std::nullopt;
  const SelfCheckVerdict verdict = JudgeSelfCheck(*setting, link);
  TellWhereItStops(host_, verdict.stop, SelfCheckStopText(*setting, link, verdict));
  return SelfCheckingCode(*setting, link);
}

void Calculator::ConfirmCopy() {
  host_.ShowMessage({res::IDS_COPIED, res::StringResource(res::IDS_COPIED), MessageKind::kNotice});
}

void Calculator::UseCrystal(double crystalHz) {
  host_.SetFieldText(res::IDC_CRYSTAL, FormatReal(crystalHz, 15));
}

}  // namespace tolmira
