#include "win32/message_box.h"

#include "core/help.h"
#include "platform/windows/wide_text.h"
#include "res/string_table.h"
#include "win32/calculator_app.h"

namespace tolmira::win32 {

void ShowWarning(HWND owner, const Message& message) {
  CCalculatorApp& app = CCalculatorApp::Get();
  const unsigned before =
      app.SetMessageContext(help::MessageContext(message.stringId));
  // The message's own bytes are code page 936, whatever the system's text code page.
  const int length = static_cast<int>(message.text.size());
  std::wstring text(static_cast<std::size_t>(length), L'\0');
  text.resize(static_cast<std::size_t>(
      MultiByteToWideChar(936, 0, message.text.data(), length, text.data(), length)));
  MessageBoxW(owner, text.c_str(), app.AppName().c_str(), MB_OK | MB_ICONEXCLAMATION);
  app.SetMessageContext(before);
}

void ShowWarning(HWND owner, int stringId) {
  ShowWarning(owner, Message{stringId, res::StringResource(stringId)});
}

}  // namespace tolmira::win32
