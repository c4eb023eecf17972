// What every window asks the help engine for on F1: the help file beside the program, and the
// context of the window in front.
#pragma once

#include <string>
#include <string_view>

#include "res/resource.h"
#include "res/string_table.h"
#include "res/window_list.h"

namespace tolmira::help {

// A dialog answers with 0x20000 plus its template number, a message box with 0x30000 plus its
// string number: 102 -> 131174 (the calculator), 100 -> 131172 (About), 61713 -> 258321.
inline constexpr unsigned kDialogBase = 0x20000;
inline constexpr unsigned kMessageBase = 0x30000;
constexpr unsigned DialogContext(int templateId) {
  return kDialogBase + static_cast<unsigned>(templateId);
}
constexpr unsigned MessageContext(int stringId) {
  return kMessageBase + static_cast<unsigned>(stringId);
}

// The help book's page for a context every front end has, one page per window (the
// calculator's, and each of the list of windows) and message; the contents page for any other.
//   131174 -> "calculator.html"   131175 -> "table.html"   258321 -> "number.html"   7 -> "index.html"
constexpr std::string_view CommonBookPage(unsigned context) {
  for (const res::WindowEntry& window : res::kWindows) {
    if (context == DialogContext(window.templateId)) return window.bookPage;
  }
  switch (context) {
    case DialogContext(res::IDD_CALCULATOR_DIALOG): return "calculator.html";
    case MessageContext(res::AFX_IDP_PARSE_REAL): return "number.html";
    case MessageContext(res::AFX_IDP_PARSE_INT): return "integer.html";
    case MessageContext(res::IDS_SELF_CHECK_STOPS): return "code.html";
    default: return "index.html";
  }
}

// The same for the windows, with what only they show: a board's record's messages, and the
// self-check's tolerance box and its message (the page calls CommonBookPage, and carries none
// of these).
constexpr std::string_view BookPage(unsigned context) {
  switch (context) {
    case MessageContext(res::IDS_BOARD_NOT_OPENED):
    case MessageContext(res::IDS_BOARD_UNSAVED):
    case MessageContext(res::IDS_BOARD_NOT_SAVED):
    case MessageContext(res::IDS_FILE_NOT_WRITTEN): return "board.html";
    case DialogContext(res::IDD_SELF_CHECK_TOLERANCE):
    case MessageContext(res::IDS_TOLERANCE_RANGE): return "code.html";
    default: return CommonBookPage(context);
  }
}

// What a platform offers F1, which RouteHelp tries in this order.
class HelpEngines {
 public:
  virtual ~HelpEngines() = default;
  // The old help engine's file beside the program at `context`; false where it is not there or
  // does not open.
  virtual bool OpenHelpFile(unsigned context) = 0;
  // The help book's page; false where the book is not there or nothing can show it.
  virtual bool OpenBookPage(std::string_view page, unsigned context) = 0;
  // 启动帮助失败。 over the window in front.
  virtual void ShowHelpFailed() = 0;
};

// F1 on every platform: the help file at the context, or else the book's page for it, or else
// the warning.
inline void RouteHelp(HelpEngines& engines, unsigned context) {
  if (engines.OpenHelpFile(context)) return;
  if (engines.OpenBookPage(BookPage(context), context)) return;
  engines.ShowHelpFailed();
}

// The executable's path with the extension of its name (from the last dot that is not its
// first character) replaced by `extension`, or `extension` added where it has none;
// `separators` are the platform's folder separators.
//   "/opt/tolmira/Tolmira.EXE", ".HLP" -> "/opt/tolmira/Tolmira.HLP"
//   "/usr/bin/Tolmira", ".HLP"         -> "/usr/bin/Tolmira.HLP"
//   "/a.b/calc", ".chm"                -> "/a.b/calc.chm"
template <class Char>
std::basic_string<Char> BesideProgram(std::basic_string_view<Char> executablePath,
                                      std::basic_string_view<Char> separators, std::string_view extension) {
  const std::size_t slash = executablePath.find_last_of(separators);
  const std::size_t nameStart = slash == std::basic_string_view<Char>::npos ? 0 : slash + 1;
  const std::size_t dot = executablePath.find_last_of(Char('.'));
  const bool hasExtension = dot != std::basic_string_view<Char>::npos && dot > nameStart;
  std::basic_string<Char> path(hasExtension ? executablePath.substr(0, dot) : executablePath);
  for (const char c : extension) path.push_back(Char(c));
  return path;
}

// The old help engine's file beside the program: its path with ".HLP".
template <class Char>
std::basic_string<Char> FilePath(std::basic_string_view<Char> executablePath,
                                 std::basic_string_view<Char> separators) {
  return BesideProgram(executablePath, separators, ".HLP");
}

}  // namespace tolmira::help
