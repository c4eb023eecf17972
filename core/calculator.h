// The calculator's behaviour, the same in every front end: it owns the record and the generated
// code and runs each of the window's cycles against the host that shows the five boxes. A front
// end draws the boxes, listens for keys and clicks, and calls in here; nothing else.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/baud_table.h"
#include "core/field_host.h"
#include "core/link_budget_input.h"
#include "core/self_check_code.h"
#include "core/uart_settings.h"

namespace tolmira {

class Calculator {
 public:
  // The record starts as zeros and the code text empty, until Open.
  explicit Calculator(FieldHost& host) : host_(host) {}
  // A record and code text given, for a cycle run on what a window held before.
  Calculator(FieldHost& host, const UartSettings& settings, std::string codeText)
      : host_(host), settings_(settings), codeText_(std::move(codeText)) {}

  const UartSettings& settings() const { return settings_; }
  const std::string& codeText() const { return codeText_; }

  // The window opening: the record as constructed is shown, then the defaults are set and shown.
  void Open();

  // The button `controlId` pressed: one of the three solvers (read the boxes, solve, show every
  // box) or 输出C程序 (read the boxes, generate, show the code box alone; the number boxes keep
  // their texts as typed). After a rejected text the command still runs on what the record then
  // holds. False for an id that is no command button.
  bool RunCommand(int controlId);

  // Enter: every box read; true when all were accepted, and the window may close.
  bool Accept();

  // The bit-rate table's crystal frequency, read as every command reads it; nothing when a text
  // was rejected (its message has been shown).
  std::optional<double> ReadTableCrystal();

  // 帧时序 of the calculator's setting: every box read as every command reads it, then the
  // setting the record stands for (RecordQuality); nothing where a text was rejected.
  std::optional<BaudQuality> ReadFrameSetting();

  // 复制自检代码: every box read as every command reads it, then the self-checking code for the
  // crystal, bit rate and divider they hold and an error of `maxErrorBp` hundredths of a percent,
  // 2 % unless given (core/self_check_code.h);
  // nothing where a text was rejected or the boxes hold no such setting (a
  // fraction of a hertz, a divider other than 1, 8 or 32), its message shown.
  // Where the code would stop its own build, the message says so (and why) before it is returned.
  std::optional<std::string> SelfCheckCode(std::uint32_t maxErrorBp = static_cast<std::uint32_t>(kSelfCheckCopyPercent * 100));
  // The same with a block that checks `link` instead of the error (SelfCheckBlock with a link).
  std::optional<std::string> SelfCheckCode(const SelfCheckLink& link);
  // 已复制。 once the code is on the clipboard, where the window has no line of its own for it.
  void ConfirmCopy();

  // 使用 in the crystal planner: the crystal into the 晶振频率 box, in the box's own format; the
  // record and every other box stay as they are until a command reads them.
  void UseCrystal(double crystalHz);

 private:
  FieldHost& host_;
  UartSettings settings_{};
  std::string codeText_;
};

}  // namespace tolmira
