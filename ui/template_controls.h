// The controls of a dialog template as Qt widgets, placed in dialog units.
#pragma once

#include <QWidget>

#include "res/dialog_templates.h"
#include "ui/dialog_units.h"

namespace tolmira::ui {

// Every control carries its number under this property, so that tests and the dialog manager
// can tell controls apart without a name.
inline constexpr char kControlIdProperty[] = "controlId";

// One control as its widget, child of `dialog`: a push button (never the auto-default one: the
// dialog decides what Enter presses), a single- or multi-line edit box, a label or an icon. Its
// focus policy says whether Tab stops on it.
QWidget* MakeControl(const res::ControlTemplate& control, const DialogUnits& units, QWidget* dialog);

}  // namespace tolmira::ui
