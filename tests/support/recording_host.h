// The in-memory host, recording every call, so that tests can check what the exchange asked for
// and in which order.
#pragma once

#include <map>
#include <new>
#include <string>
#include <vector>

#include "core/memory_host.h"
#include "res/resource.h"

namespace tolmira::support {

class RecordingHost : public MemoryHost {
 public:
  struct Call {
    enum Kind { kGet, kSet, kMessage, kSelect } kind;
    int box = 0;  // or the string number of a message
    std::size_t limit = 0;
    std::string text;
  };

  std::vector<Call> calls;
  bool failCodeAllocation = false;  // the code box's text throws std::bad_alloc when taken
  bool refuseCode = false;          // the host says beforehand that it cannot hold it

  bool CanHoldFieldText(int box) override { return !(box == res::IDC_CODE && refuseCode); }
  void SetFieldText(int box, std::string_view text) override {
    calls.push_back({Call::kSet, box, 0, std::string(text)});
    MemoryHost::SetFieldText(box, text);
  }
  void ShowMessage(const Message& shown) override {
    calls.push_back({Call::kMessage, shown.stringId, 0, std::string(shown.text)});
    MemoryHost::ShowMessage(shown);
  }
  void SelectField(int box) override {
    calls.push_back({Call::kSelect, box, 0, {}});
    MemoryHost::SelectField(box);
  }

  // The boxes written since the calls were last cleared, in order.
  std::vector<int> Written() const {
    std::vector<int> written;
    for (const Call& call : calls) {
      if (call.kind == Call::kSet) written.push_back(call.box);
    }
    return written;
  }
  std::vector<Call> Messages() const {
    std::vector<Call> messages;
    for (const Call& call : calls) {
      if (call.kind == Call::kMessage) messages.push_back(call);
    }
    return messages;
  }
  void SetNumbers(std::string crystal, std::string divider, std::string count, std::string baud) {
    boxes[res::IDC_CRYSTAL] = std::move(crystal);
    boxes[res::IDC_CLKDIV] = std::move(divider);
    boxes[res::IDC_BRG] = std::move(count);
    boxes[res::IDC_BAUD] = std::move(baud);
  }

 protected:
  std::string FieldText(int box, std::size_t limit) override {
    calls.push_back({Call::kGet, box, limit, {}});
    if (box == res::IDC_CODE && failCodeAllocation) throw std::bad_alloc();
    return MemoryHost::FieldText(box, limit);
  }
};

}  // namespace tolmira::support
