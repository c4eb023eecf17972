// The list of windows: the commands that open each, the pages of the help book they lead to, and
// the menu's access letters, which no two items of a menu share (the Windows system menu's own
// items among them).
#include "res/window_list.h"

#include <gtest/gtest.h>

#include <set>
#include <memory>
#include <string>
#include <vector>

#include "core/help.h"
#include "core/memory_host.h"
#include "core/window_session.h"
#include "res/dialog_templates.h"
#include "res/string_table.h"

namespace tolmira {
namespace {

TEST(WindowList, CommandsWithTheLowBitsTheSystemAdds) {
  struct Case {
    unsigned command;
    const char* key;  // nullptr: no window
  };
  const Case cases[] = {{0x0010, "about"},  {0x0013, "about"}, {0x001F, "about"}, {0x0020, "table"},
                        {0x002F, "table"},  {0x0030, "planner"}, {0x003F, "planner"}, {0x0000, nullptr},
                        {0xF060, nullptr},  {0xF010, nullptr},  {0xF020, nullptr}};
  for (const Case& c : cases) {
    const res::WindowEntry* window = res::WindowForCommand(c.command);
    if (c.key == nullptr) {
      EXPECT_EQ(window, nullptr) << std::hex << c.command;
    } else {
      ASSERT_NE(window, nullptr) << std::hex << c.command;
      EXPECT_EQ(window->key, c.key) << std::hex << c.command;
    }
  }
}

TEST(WindowList, EachWindowHasItsTemplateItsPageAndItsOwnKeyAndCommand) {
  std::set<std::string_view> keys;
  std::set<unsigned> commands;
  for (const res::WindowEntry& window : res::kWindows) {
    SCOPED_TRACE(window.key);
    EXPECT_NE(res::FindDialogTemplate(window.templateId), nullptr);
    EXPECT_EQ(help::BookPage(help::DialogContext(window.templateId)), window.bookPage);
    EXPECT_EQ(res::WindowForTemplate(window.templateId), &window);
    EXPECT_EQ(res::WindowForKey(window.key), &window);
    EXPECT_TRUE(keys.insert(window.key).second);
    EXPECT_TRUE(commands.insert(window.command).second);
    EXPECT_EQ(window.command & 0xFU, 0U);  // the system's low bits stay free
    EXPECT_NE(window.menuText.empty(), window.menuString == 0);
  }
}

// The page's address names the calculator's boxes, each window's inputs and each window (open or
// not) side by side: a window named as an input is would be read as one (frame=8N1 as the window).
TEST(WindowList, NoWindowIsNamedAsABoxOrAnInputIs) {
  std::set<std::string> others = {"crystal", "baud", "brg", "divider"};  // the calculator's boxes
  MemoryHost host;
  host.boxes = {{res::IDC_CRYSTAL, "20000000"}, {res::IDC_CLKDIV, "1"}, {res::IDC_BRG, "11"},
                {res::IDC_BAUD, "115200"}, {res::IDC_CODE, ""}};
  WindowSession session(host);
  for (const res::WindowEntry& window : res::kWindows) {
    const std::unique_ptr<WindowView> view = session.Open(window.templateId);
    if (window.templateId != res::IDD_ABOUTBOX) {
      EXPECT_NE(view, nullptr) << window.key;
    }
    if (!view) continue;
    for (const ViewInput& input : view->inputs()) others.insert(input.key);
  }
  for (const res::WindowEntry& window : res::kWindows) EXPECT_EQ(others.count(std::string(window.key)), 0U) << window.key;
}

TEST(WindowList, NoTwoItemsOfTheMenuShareALetter) {
  std::set<char> taken(res::kSystemMenuLetters.begin(), res::kSystemMenuLetters.end());
  ASSERT_EQ(taken.size(), res::kSystemMenuLetters.size());
  for (const res::WindowEntry& window : res::kWindows) {
    const std::string_view text = window.menuString != 0 ? res::StringResource(window.menuString) : window.menuText;
    const char letter = res::AccessLetter(text);
    EXPECT_NE(letter, 0) << window.key;
    EXPECT_TRUE(taken.insert(letter).second) << window.key << " takes " << letter << ", which another item has";
  }
  for (const res::MenuCommand& command : res::kMenuCommands) {
    const char letter = res::AccessLetter(command.menuText);
    EXPECT_NE(letter, 0) << command.menuText;
    EXPECT_TRUE(taken.insert(letter).second) << command.menuText << " takes " << letter << ", which another item has";
    EXPECT_EQ(res::WindowForCommand(command.command), nullptr);
    EXPECT_EQ(res::MenuCommandFor(command.command + 0xF), &command);
  }
}

}  // namespace
}  // namespace tolmira
