// The page's five boxes as the core sees them: the script puts each box's text in before a
// command, and reads back after it which boxes the command wrote, the message it showed and
// the box it selected. A page cannot wait inside a command for a message to be dismissed, so the
// script shows the message once the command has run, and selects the box when it is closed.
#pragma once

#include <set>
#include <string>

#include "core/memory_host.h"

namespace tolmira::web {

class WebHost : public MemoryHost {
 public:
  std::set<int> written;  // boxes whose text the core set since Forget
  std::set<int> unheld;   // boxes whose text was too large for the module's memory
  int messageId = 0;      // the string number of the last message, 0 for none

  // A new command begins: nothing written, shown or selected yet.
  void Forget() {
    written.clear();
    messageId = 0;
    message.clear();
    selectedBox = 0;
  }

  bool CanHoldFieldText(int box) override { return unheld.count(box) == 0; }
  void SetFieldText(int box, std::string_view text) override {
    MemoryHost::SetFieldText(box, text);
    unheld.erase(box);
    written.insert(box);
  }
  void ShowMessage(const Message& shown) override {
    MemoryHost::ShowMessage(shown);
    messageId = shown.stringId;
  }
};

}  // namespace tolmira::web
