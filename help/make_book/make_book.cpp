// Writes the help book's pages from their sources in help/, each marker replaced from the list of
// windows (res/window_list.h):
//   @NAV@            the links between pages: the contents, the calculator, the code, each
//                    window but About by its caption, tolmira-cli
//   @WINDOW_MENU@    the window menu's entries as links to their pages: "关于 Tolmira、...和晶振选择"
//   @MENU_KEY:table@ the access letter of that window's or command's entry: "T"
// and the core's limits and defaults the prose names:
//   @LIMIT:dividers@ "1、8 或 32"    @LIMIT:most-rates@ "8"    @LIMIT:highest-hz@ "2147483648"
//   @LIMIT:plan-from-mhz@ "1" and @LIMIT:plan-to-mhz@ "50"    @LIMIT:common-rates@ "300 到 1000000"
//   @LIMIT:least-count@ "1" and @LIMIT:most-count@ "256"    @LIMIT:most-exact@ "10"
//   @LIMIT:dividers-and@ "1、8 和 32"    @LIMIT:good-error@ "0.5"    @LIMIT:usable-error@ "2"
//   @LIMIT:good-margin@ "1"    @LIMIT:copy-self-check@ "2"    @LIMIT:most-self-check@ "50"
//   @LIMIT:most-board-rates@ "8"    @LIMIT:most-board-bytes@ "65536"
// and in the help project file (tolmira.hhp) @BOOK_TITLE@, the title the programs show.
// Built and run on the build machine during every build.
//   make_book SOURCE_DIR OUT_DIR PAGE...
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/baud_table.h"
#include "core/board_file.h"
#include "core/choice_words.h"
#include "core/crystal_plan.h"
#include "core/self_check_code.h"
#include "res/dialog_templates.h"
#include "res/help_texts.h"
#include "res/window_list.h"

namespace {

using namespace tolmira::res;

std::string Caption(const WindowEntry& window) { return std::string(FindDialogTemplate(window.templateId)->caption); }

std::string Link(std::string_view page, std::string_view text) {
  return "<a href=\"" + std::string(page) + "\">" + std::string(text) + "</a>";
}

std::string Nav() {
  std::string nav = Link("index.html", "目录") + " · " + Link("calculator.html", "计算器") + " · " +
                    Link("code.html", "生成的代码");
  for (const WindowEntry& window : kWindows) {
    if (window.templateId != IDD_ABOUTBOX) nav += " · " + Link(window.bookPage, Caption(window));
  }
  return nav + " · " + Link("cli.html", "tolmira-cli");
}

std::string WindowMenu() {
  std::vector<std::string> entries;
  for (const WindowEntry& window : kWindows) entries.push_back(Link(window.bookPage, Caption(window)));
  for (const MenuCommand& command : kMenuCommands) {
    std::string text(command.menuText.substr(0, command.menuText.find("(&")));
    entries.push_back(Link(command.bookPage, text));
  }
  std::string menu;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i > 0) menu += i + 1 == entries.size() ? "和" : "、";
    menu += entries[i];
  }
  return menu;
}

// The letter after '&' in the entry's text; About's comes from the string table, whose text has
// it as an ASCII letter too.
std::string MenuKey(std::string_view key);

std::string Replace(std::string text, std::string_view marker, const std::string& with) {
  for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + with.size())) {
    text.replace(at, marker.size(), with);
  }
  return text;
}

// A whole number as the prose writes it.
std::string Whole(double value) { return std::to_string(static_cast<std::int64_t>(value)); }

// A percentage as the prose writes it: "0.5", "2".
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

std::string Limit(std::string_view name) {
  using namespace tolmira;
  if (name == "dividers") return ChoiceList(kClockDividers, "、", " 或 ");
  if (name == "dividers-and") return ChoiceList(kClockDividers, "、", " 和 ");
  if (name == "good-error") return Number(kGoodErrorPercent);
  if (name == "usable-error") return Number(kUsableErrorPercent);
  if (name == "good-margin") return Number(kGoodMarginPercent);
  if (name == "copy-self-check") return Number(kSelfCheckCopyPercent);
  if (name == "most-self-check") return Number(kMostSelfCheckBp / 100.0);
  if (name == "most-rates") return std::to_string(kMostPlannedRates);
  if (name == "most-board-rates") return std::to_string(kMostBoardRates);
  if (name == "most-board-bytes") return std::to_string(kMostBoardBytes);
  if (name == "highest-hz") return Whole(kHighestPlannedHz);
  if (name == "plan-from-mhz") return Whole(PlanRequest{}.fromHz / 1e6);
  if (name == "plan-to-mhz") return Whole(PlanRequest{}.toHz / 1e6);
  if (name == "least-count") return std::to_string(kLeastCount);
  if (name == "most-count") return std::to_string(kMostCount);
  if (name == "most-exact") return std::to_string(kMostExactFrequencies);
  if (name == "common-rates") return Whole(kCommonBaudRates[0]) + " 到 " + Whole(std::end(kCommonBaudRates)[-1]);
  throw std::runtime_error("no limit named " + std::string(name));
}

// Each "@NAME:argument@" replaced by what `value` gives for its argument.
std::string ReplaceEach(std::string text, std::string_view marker, std::string (*value)(std::string_view)) {
  for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at)) {
    const std::size_t end = text.find('@', at + marker.size());
    if (end == std::string::npos) throw std::runtime_error("a " + std::string(marker) + " marker without its end");
    const std::string with = value(std::string_view(text).substr(at + marker.size(), end - at - marker.size()));
    text.replace(at, end + 1 - at, with);
  }
  return text;
}

std::string Written(std::string text) {
  text = Replace(text, "@NAV@", Nav());
  text = Replace(text, "@BOOK_TITLE@", kHelpBookTitle);
  text = Replace(text, "@WINDOW_MENU@", WindowMenu());
  text = ReplaceEach(text, "@MENU_KEY:", MenuKey);
  text = ReplaceEach(text, "@LIMIT:", Limit);
  if (text.find("@NAV@") != std::string::npos || text.find("@WINDOW_MENU@") != std::string::npos) {
    throw std::runtime_error("a marker is left");
  }
  return text;
}

}  // namespace

#include "res/string_table.h"

namespace {

std::string MenuKey(std::string_view key) {
  std::string_view text;
  if (const WindowEntry* window = WindowForKey(key)) {
    text = window->menuString != 0 ? StringResource(window->menuString) : window->menuText;
  }
  for (const MenuCommand& command : kMenuCommands) {
    if (command.key == key) text = command.menuText;
  }
  if (text.empty()) throw std::runtime_error("no menu entry " + std::string(key));
  const std::size_t at = text.find('&');
  if (at == std::string_view::npos || at + 1 >= text.size()) throw std::runtime_error("no access letter");
  return std::string(1, text[at + 1]);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: make_book SOURCE_DIR OUT_DIR PAGE...\n");
    return 2;
  }
  try {
    for (int i = 3; i < argc; ++i) {
      const std::string name = argv[i];
      std::ifstream in(std::string(argv[1]) + "/" + name, std::ios::binary);
      if (!in) throw std::runtime_error("cannot read " + name);
      std::ostringstream text;
      text << in.rdbuf();
      const std::string path = std::string(argv[2]) + "/" + name;
      // Written whole, then put in place.
      {
        std::ofstream out(path + ".tmp", std::ios::binary);
        out << Written(text.str());
        if (!out) throw std::runtime_error("cannot write " + path);
      }
      if (std::rename((path + ".tmp").c_str(), path.c_str()) != 0) throw std::runtime_error("cannot replace " + path);
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make_book: %s\n", error.what());
    return 1;
  }
  return 0;
}
