// The dialogs' font: the template's face and size, with a Song face of the same style standing in
// for "宋体" where the system lacks it, drawn crisp at the small sizes of a dialog.
#pragma once

#include <QFont>
#include <QString>

namespace tolmira::ui {

// Makes "宋体" mean AR PL UMing, a Song/Ming face of the same style, on every machine.
void InstallFontSubstitutes();

// The face at `pointSize`, normal weight, not italic. Below 16 device pixels it is drawn without
// antialiasing and fully hinted: a Song face's thin strokes then come out as whole black pixels,
// as the classic 9-point dialog font does, instead of a light grey blur.
QFont DialogFont(const QString& face, int pointSize);

}  // namespace tolmira::ui
