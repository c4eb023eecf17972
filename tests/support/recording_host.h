// A FieldHost over five strings that records every call, so that tests can check what the
// exchange asked for and in which order.
#pragma once

#include <map>
#include <new>
#include <string>
#include <vector>

#include "core/field_host.h"
#include "res/resource.h"

namespace tolmira::support {

class RecordingHost : public FieldHost {
 public:
  struct Call {
    enum Kind { kGet, kSet, kMessage, kSelect } kind;
    int box = 0;  // or the string number of a message
    std::size_t limit = 0;
    std::string text;
  };

  std::map<int, std::string> boxes{{res::IDC_CRYSTAL, ""}, {res::IDC_CLKDIV, ""},
                                   {res::IDC_BRG, ""},     {res::IDC_BAUD, ""},
                                   {res::IDC_CODE, ""}};
  std::vector<Call> calls;
  bool failCodeAllocation = false;

  std::string GetFieldText(int box, std::size_t limit) override {
    calls.push_back({Call::kGet, box, limit, {}});
    if (box == res::IDC_CODE && failCodeAllocation) throw std::bad_alloc();
    const std::string& text = boxes.at(box);
    return limit == kNoLimit ? text : text.substr(0, limit);
  }
  void SetFieldText(int box, std::string_view text) override {
    calls.push_back({Call::kSet, box, 0, std::string(text)});
    boxes.at(box) = std::string(text);
  }
  void ShowMessage(const Message& message) override {
    calls.push_back({Call::kMessage, message.stringId, 0, std::string(message.text)});
  }
  void SelectField(int box) override { calls.push_back({Call::kSelect, box, 0, {}}); }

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
};

}  // namespace tolmira::support
