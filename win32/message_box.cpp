/*
 * Shows a message or question modally while the host holds its help context, and puts the earlier
 * context back once the box closes.
 */
#include "win32/message_box.h"

#include "core/help.h"
#include "platform/windows/wide_text.h"
#include "res/string_table.h"

namespace tolmira::win32 {

void ShowMessageBox(DialogHost& host, HWND owner, const Message& message) {
  // What the host hands back is kept, not a fixed value, so a box opened while another is up
  // leaves the outer one's context in force.
  const unsigned before = host.SetMessageContext(help::MessageContext(message.stringId));
  const std::wstring text = platform::CoreToWide(message.text);
  const UINT icon = message.kind == MessageKind::kNotice ? MB_ICONINFORMATION : MB_ICONEXCLAMATION;
  MessageBoxW(owner, text.c_str(), host.AppName().c_str(), MB_OK | icon);
  host.SetMessageContext(before);
}

bool AskYesNoBox(DialogHost& host, HWND owner, const Message& question) {
  const unsigned before = host.SetMessageContext(help::MessageContext(question.stringId));
  const std::wstring text = platform::CoreToWide(question.text);
  const int answer = MessageBoxW(owner, text.c_str(), host.AppName().c_str(), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
  host.SetMessageContext(before);
  // A box that could not be shown answers 0, which counts as No.
  return answer == IDYES;
}

void ShowMessageBox(DialogHost& host, HWND owner, int stringId) {
  ShowMessageBox(host, owner, Message{stringId, res::StringResource(stringId)});
}

}  // namespace tolmira::win32
