// What the field exchange needs of the window that shows the fields: read and write a box's text,
// show a message, move the focus to a box.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tolmira {

// A message from the string table: its number (for the help context while it is open) and its
// text, in UTF-8 as every text the core hands over.
// A warning (a rejected text, a setting that cannot be had) or a notice that something was done
// (已复制。); the windows show them with their icons.
enum class MessageKind { kWarning, kNotice };

struct Message {
  int stringId = 0;
  std::string_view text;
  MessageKind kind = MessageKind::kWarning;
};

class FieldHost {
 public:
  static constexpr std::size_t kNoLimit = static_cast<std::size_t>(-1);

  virtual ~FieldHost() = default;

  // The box's text in UTF-8; with a limit, at most its first `limit` bytes (the cut is
  // made here, once for every host). May throw std::bad_alloc when the text cannot be held
  // (where exceptions are built).
  std::string GetFieldText(int box, std::size_t limit) {
    std::string text = FieldText(box, limit);
    if (limit != kNoLimit && text.size() > limit) text.resize(limit);
    return text;
  }
  // False where the box's text is too large to be taken into memory. A host built without
  // exceptions, where a failed allocation cannot be caught, says so before the text is asked for.
  virtual bool CanHoldFieldText(int /*box*/) { return true; }
  // Replaces the box's text, every time it is called.
  virtual void SetFieldText(int box, std::string_view text) = 0;
  // Shows the message modally and returns once the user has dismissed it.
  virtual void ShowMessage(const Message& message) = 0;
  // Asks the question modally, with 是 and 否: true where the user answered 是. A host that
  // cannot ask answers 否, so that nothing is given up unasked.
  virtual bool AskYesNo(const Message& /*question*/) { return false; }
  // Puts the keyboard focus into the box and selects its whole text.
  virtual void SelectField(int box) = 0;

 protected:
  // The box's text in UTF-8; `limit` is how much of it will be kept, for a host that can
  // read less.
  virtual std::string FieldText(int box, std::size_t limit) = 0;

  FieldHost() = default;
  FieldHost(const FieldHost&) = default;
  FieldHost& operator=(const FieldHost&) = default;
};

}  // namespace tolmira
