// A dialog drawn around a list that shows its contents: the list grown or shrunk to a size its
// rows ask for, and the dialog with it, the template's layout kept around it.
#pragma once

#include <initializer_list>

class QSize;
class QWidget;

namespace tolmira::ui {

class TemplateDialog;

// `list` to `wanted`. Controls below it follow it down; those on its right half (the buttons)
// also across, those on its left stretched to its width. Lines above that end where it ends, and
// `alsoStretched`, go on ending there; the inputs above it stay as they are, however narrow the
// list becomes. The dialog takes the width its controls need.
void FitDialogToList(TemplateDialog& dialog, QWidget* list, QSize wanted,
                     std::initializer_list<QWidget*> alsoStretched = {});

}  // namespace tolmira::ui
