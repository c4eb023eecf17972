// The program's message boxes: modal, one OK button, the warning icon (a notice's the
// information icon), captioned with the application's name.
#pragma once

#include "core/field_host.h"

class QWidget;

namespace tolmira::ui {

// Returns once the user has dismissed the box. While it is open, help requests concern the
// message: their context is 0x30000 plus the string number.
void ShowMessageBox(QWidget* owner, const Message& message);
void ShowMessageBox(QWidget* owner, int stringId);
// The question, with the question icon and 是 / 否 (否 the default, as Escape answers too):
// true where the user answered 是.
bool AskYesNoBox(QWidget* owner, const Message& question);

}  // namespace tolmira::ui
