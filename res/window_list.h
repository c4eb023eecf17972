// The windows the calculator opens, one entry each: its template, the window menu's command and
// text, its page in the help book, and its key on the page (the element it is drawn in and its
// name in the address). The Qt window menu, the Windows system menu, F1 in every front end, the
// page's buttons and address, the resource script's templates and the help book's links between
// pages are all made from this list, so that a new window is one entry here, its view in core/
// and its drawing in each front end.
#pragma once

#include <string_view>

#include "res/resource.h"

namespace tolmira::res {

struct WindowEntry {
  std::string_view key;   // "table": the page's element and address key
  int templateId;         // IDD_BAUD_TABLE; the caption names the window in the help book
  unsigned command;       // the menu's command; the 15 above it mean it too
  // The menu's text (UTF-8) with its access letter after '&'; for About, the string table's
  // IDS_ABOUTBOX instead, as the system menu has always taken it from there.
  std::string_view menuText;
  int menuString;         // 0 where menuText stands
  std::string_view bookPage;
};

inline constexpr WindowEntry kWindows[] = {
    {"about", IDD_ABOUTBOX, IDM_ABOUTBOX, {}, IDS_ABOUTBOX, "about.html"},
    {"table", IDD_BAUD_TABLE, IDM_BAUD_TABLE, "波特率误差表(&T)...", 0, "table.html"},
    {"planner", IDD_CRYSTAL_PLANNER, IDM_CRYSTAL_PLANNER, "晶振选择(&P)...", 0, "crystals.html"},
    {"timing", IDD_FRAME_TIMING, IDM_FRAME_TIMING, "帧时序(&F)...", 0, "frame.html"},
};

// The window menu's entries that open no window, after the windows': each its command and text.
struct MenuCommand {
  std::string_view key;  // its name in the help book's markers
  unsigned command;      // the 15 above it mean it too
  std::string_view menuText;
  std::string_view bookPage;  // where the help book tells of it
  bool onPage;                // whether the page shows it among its windows' buttons
};

// The entries the page shows come first.

inline constexpr MenuCommand kMenuCommands[] = {
    {"selfcheck", IDM_COPY_SELF_CHECK, "复制自检代码(&K)", "code.html#self-check", true},
    {"saveboard", IDM_SAVE_BOARD, "保存板卡记录(&B)...", "board.html#windows", false},
    {"openboard", IDM_OPEN_BOARD, "打开板卡记录(&O)...", "board.html#windows", false},
    {"review", IDM_EXPORT_REVIEW, "导出审查单(&E)...", "board.html#review", false},
};

inline constexpr std::size_t kPageMenuCommands = [] {
  std::size_t shown = 0;
  while (shown < std::size(kMenuCommands) && kMenuCommands[shown].onPage) ++shown;
  return shown;
}();
static_assert([] {
  for (std::size_t i = kPageMenuCommands; i < std::size(kMenuCommands); ++i) {
    if (kMenuCommands[i].onPage) return false;
  }
  return true;
}(), "the page's menu entries come first");

constexpr const MenuCommand* MenuCommandFor(unsigned command) {
  for (const MenuCommand& entry : kMenuCommands) {
    if ((command & 0xFFF0U) == entry.command) return &entry;
  }
  return nullptr;
}

// A menu text's access letter, the one after '&' ("&&" a plain ampersand), in upper case; 0 where
// there is none:  "帧时序(&F)..." -> 'F'
constexpr char AccessLetter(std::string_view text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] == '&') {
      ++i;
      continue;
    }
    const char c = text[i + 1];
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return 0;
}

// The access letters of the Windows system menu's own items (还原, 移动, 大小, 最小化, 最大化,
// 关闭): no entry above may take one, since the window menu holds them too.
inline constexpr std::string_view kSystemMenuLetters = "RMSNXC";

// The entry a menu command opens, whatever low bits the system added; nullptr for any other.
//   0x0020 -> the table;  0x002F -> the table;  0xF060 (close) -> nullptr
constexpr const WindowEntry* WindowForCommand(unsigned command) {
  for (const WindowEntry& window : kWindows) {
    if ((command & 0xFFF0U) == window.command) return &window;
  }
  return nullptr;
}

constexpr const WindowEntry* WindowForTemplate(int templateId) {
  for (const WindowEntry& window : kWindows) {
    if (window.templateId == templateId) return &window;
  }
  return nullptr;
}

constexpr const WindowEntry* WindowForKey(std::string_view key) {
  for (const WindowEntry& window : kWindows) {
    if (window.key == key) return &window;
  }
  return nullptr;
}

}  // namespace tolmira::res
