// What the program keeps while it runs, and the one place its windows are opened: the
// calculator, the link the windows share, and each window's own inputs as it was left. Every
// front end opens a window of the list (res/window_list.h) here, draws the view it gets and
// tells it what the user does, and closes it here; a window's changes reach the views under it
// through the link, never as texts typed into their boxes.
#pragma once

#include <array>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "core/board_file.h"
#include "core/calculator.h"
#include "core/shared_link.h"
#include "core/window_view.h"
#include "res/window_list.h"

namespace tolmira {

class WindowSession {
 public:
  explicit WindowSession(FieldHost& host) : host_(host), calculator_(host) {}

  // The calculator window opening (Calculator::Open): what it then holds counts as saved.
  void Begin();

  Calculator& calculator() { return calculator_; }
  const Calculator& calculator() const { return calculator_; }
  SharedLink& link() { return link_; }

  // 复制自检代码: the calculator's self-checking code, checking the link the windows share
  // where it reads as a budget that says something (a tolerance, a bridge, a receiver other than
  // ours) and the board's self-check is the link's, else the error within the board's tolerance
  // (2 % until one is given).
  std::optional<std::string> SelfCheckCode();
  // Whether that code checks the error within the tolerance rather than the link: the windows
  // then ask for the tolerance first, starting from the last one given (tolerance()).
  bool SelfCheckTakesTolerance();
  const std::string& tolerance();
  // The tolerance typed in percent: kept where it reads (0 to 50, at most two decimals), and
  // nothing returned; else the message for the window that asked to show (IDS_TOLERANCE_RANGE),
  // and the last one stays.
  std::optional<std::string> SetTolerance(std::string_view text);

  // The board the windows hold, as a record (core/board_file.h): the calculator's crystal and
  // divider, its bit rate and then those the planner lists, the link the windows share, and the
  // minimum margin, the bridge's tolerance and the self-check's choice from the record last
  // opened. A text the windows still show as a record put it there stands as the record typed
  // it ("18.432M" though the box shows 18432000, "auto" though it shows the divider chosen).
  // Implemented in core/window_board.cpp, with the board's file reader.
  //
  // 保存板卡记录...: the record to write, every box read as every command reads it; nothing,
  // the message shown, where a box, the link or the planner's rates do not read or the rates are
  // more than a record holds.
  std::optional<std::string> BoardRecord();
  // The record was written to `file` (UTF-8), or not where `error` says why; true where it was.
  bool BoardWritten(std::string_view file, std::string_view record, std::string_view error);
  // Before 打开板卡记录... replaces the board: true where what the windows hold has been saved
  // (or opened, or not changed since the window opened), or the user says to go on.
  bool MayReplaceBoard();
  // 打开板卡记录...: the record read from `file` taken up by every window: the calculator's boxes
  // (its count solved for the first rate), the link, the planner's rates. False, the message shown,
  // where it does not read or a text of it does not read as its box would; nothing changes then.
  bool OpenBoard(std::string_view file, std::string_view document);
  // The file could not be read at all: `why` in the system's words, or it is larger than a
  // record is.
  void BoardNotRead(std::string_view file, std::string_view why, bool tooLarge = false);
  // 导出审查单...: the review sheet (core/review_sheet.h) of the board the windows hold, named
  // after the record last opened or saved; nothing, the message shown, where it cannot be made
  // a record.
  std::optional<std::string> ReviewSheetPage();
  // The sheet was written to `file`, or not where `error` says why; true where it was.
  bool SheetWritten(std::string_view file, std::string_view error);

  // The view of window `templateId` opened over the calculator: the table for the crystal its
  // box holds, the frame for its setting, the planner as it was left. Nothing for a window
  // without a view (About), or where the calculator's boxes hold nothing to open it for; their
  // message has then been shown, as after a command.
  std::unique_ptr<WindowView> Open(int templateId);
  // The window that button `control` of `from` opens for its chosen row (the table's 帧时序);
  // nothing where the button opens none now.
  std::unique_ptr<WindowView> OpenFor(const WindowView& from, int control);
  // `view` ended, by 使用 where `used`: what it hands back goes to the calculator's box.
  void Close(const WindowView& view, bool used);

 private:
  std::unique_ptr<WindowView> OpenView(int templateId, const BaudQuality* setting, double crystalHz);
  ViewKeeping KeepingFor(int templateId);
  KeptInputs& KeptFor(int templateId);
  BoardTexts HeldBoard();
  std::optional<BoardTexts> SavableBoard();
  void ShowBoard(const BoardTexts& board);
  // `record` is what the windows now show, the planner's rates as `plannerRates`: saved.
  void Shown(const BoardTexts& record, const std::string& plannerRates);
  std::optional<SelfCheckLink> CheckedLink();

  FieldHost& host_;
  Calculator calculator_;
  SharedLink link_;
  std::array<KeptInputs, std::size(res::kWindows)> kept_;  // in the order of the list of windows
  // The board's record as last opened or saved, and the self-check's tolerance (core/window_board.cpp):
  // made when first asked for, so that a front end without a board's record carries none of it.
  struct BoardKeeping;
  std::unique_ptr<BoardKeeping, void (*)(BoardKeeping*)> board_{nullptr, nullptr};
  BoardKeeping& Board();
};

}  // namespace tolmira
