// What the review sheet of a board says, worked out the same for tolmira-cli's report and the
// windows' 导出审查单: the record's settings as the sheet lists them, and each rate's setting,
// verdict, frame and self-checking code.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/board_file.h"
#include "core/review_sheet.h"
#include "core/self_check_code.h"
#include "core/uart_settings.h"

namespace tolmira {

// The record's settings as the sheet lists them, each as typed, a choice by its caption:
//   晶振 18.432M, 分频 auto, 波特率 115200、9600, ..., 对端 CP2102，±50 ppm, ..., 自检代码 检查链路
std::vector<std::pair<std::string, std::string>> BoardSettingList(const BoardTexts& board);

// What the self-checking code checks: the link (with its minimum margin), or the error within
// maxErrorBp hundredths of a percent.
struct BoardSelfCheck {
  std::optional<SelfCheckLink> link;
  std::uint32_t maxErrorBp = 0;
};

// One rate of the sheet: `settings` the record the code loads (its count solved), rated under
// `budget`; its self-checking code, or the text of the #error it would stop its build at (or
// what the check cannot take).
ReviewRate ReviewOfRate(const UartSettings& settings, const LinkBudget& budget, const BoardSelfCheck& check);

}  // namespace tolmira
