// The name a screen reader gives a control of a dialog template, the same in every front end.
#pragma once

#include <string>

#include "res/dialog_templates.h"

namespace tolmira {

// A single-line box or a drop-down: the text of the nearest control to its left on its row, read as the label
// shows it (the mnemonic's '&' not spoken); the multi-line code box spans every row and has a
// name of its own; "" for every other control, which carries its own text.
//   the calculator's 1003 -> "晶振频率"      the table's 1023 -> "帧格式(F)："
//   the calculator's 1012 -> "C 程序"
std::string AccessibleName(const res::DialogTemplate& dialog, const res::ControlTemplate& control);

}  // namespace tolmira
