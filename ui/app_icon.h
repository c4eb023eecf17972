// The program's icons, from the images compiled into it.
#pragma once

#include <QIcon>

namespace tolmira::ui {

// Icon resource `id` at the standard icon size (32 x 32); IDR_MAINFRAME is the clover. An unknown
// id gives a null icon.
QIcon LoadIcon(int id);

}  // namespace tolmira::ui
