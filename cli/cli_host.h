// The boxes of the calculator as texts given on the command line; a rejected text is recorded
// instead of shown.
#pragma once

#include <map>
#include <string>

#include "core/field_host.h"

namespace tolmira::cli {

class CliHost : public FieldHost {
 public:
  std::map<int, std::string> boxes;  // code-page-936 bytes, by control number
  std::string message;               // the last message's text
  int rejectedBox = 0;

  std::string GetFieldText(int box, std::size_t limit) override {
    const std::string& text = boxes[box];
    return limit == kNoLimit ? text : text.substr(0, limit);
  }
  void SetFieldText(int box, std::string_view text) override { boxes[box] = std::string(text); }
  void ShowMessage(const Message& shown) override { message = std::string(shown.text); }
  void SelectField(int box) override { rejectedBox = box; }
};

}  // namespace tolmira::cli
