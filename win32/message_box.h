// The program's message boxes: modal to their owner, which is disabled meanwhile, one OK button,
// the warning icon (a notice's the information icon), captioned with the application's name.
#pragma once

#include <windows.h>

#include "core/field_host.h"
#include "win32/dialog_host.h"

namespace tolmira::win32 {

// Returns once the user has dismissed the box. While it is open, help requests concern the
// message: their context is 0x30000 plus the string number.
void ShowMessageBox(DialogHost& host, HWND owner, const Message& message);
void ShowMessageBox(DialogHost& host, HWND owner, int stringId);
// The question, with the question icon and the system's Yes and No (No the default): true where
// the user answered Yes.
bool AskYesNoBox(DialogHost& host, HWND owner, const Message& question);

}  // namespace tolmira::win32
