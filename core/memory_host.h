// The calculator's five boxes as strings in memory, for a front end without a window (the
// command line), the benchmarks and the tests: a message is kept instead of shown, and the box
// it was about is remembered.
#pragma once

#include <map>
#include <string>

#include "core/field_host.h"
#include "res/resource.h"

namespace tolmira {

class MemoryHost : public FieldHost {
 public:
  std::map<int, std::string> boxes{{res::IDC_CRYSTAL, ""}, {res::IDC_CLKDIV, ""},
                                   {res::IDC_BRG, ""},     {res::IDC_BAUD, ""},
                                   {res::IDC_CODE, ""}};  // UTF-8, by box
  std::string message;  // the last message's text
  int selectedBox = 0;  // the box last selected: after a rejected text, that text's box
  bool answer = false;  // what a question is answered
  int asked = 0;        // the last question's string number

  void SetFieldText(int box, std::string_view text) override { boxes.at(box) = std::string(text); }
  void ShowMessage(const Message& shown) override { message = std::string(shown.text); }
  void SelectField(int box) override { selectedBox = box; }
  bool AskYesNo(const Message& question) override {
    asked = question.stringId;
    return answer;
  }

 protected:
  std::string FieldText(int box, std::size_t) override { return boxes.at(box); }
};

}  // namespace tolmira
