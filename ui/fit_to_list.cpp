/*
 * Resizes the list first, then moves or stretches the other controls by comparing them with the
 * list's old geometry, and finally fixes the dialog's size around the result.
 */
#include "ui/fit_to_list.h"

#include <algorithm>
#include <cstdlib>

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include "ui/template_dialog.h"

namespace tolmira::ui {

void FitDialogToList(TemplateDialog& dialog, QWidget* list, QSize wanted, std::initializer_list<QWidget*> alsoStretched) {
  wanted = wanted.expandedTo(QSize(1, 1));
  const QRect before = list->geometry();
  const QSize grown = wanted - before.size();
  if (grown.isNull()) return;
  // A minimum size left on the list would stop it from shrinking to the wanted size.
  list->setMinimumSize(0, 0);
  list->resize(wanted);
  for (QWidget* widget : dialog.controlsInOrder()) {
    if (widget == list) continue;
    if (widget->y() >= before.bottom()) {
      const bool right = widget->x() > before.x() + before.width() / 2;
      widget->move(widget->pos() + QPoint(right ? grown.width() : 0, grown.height()));
      if (!right) widget->resize(list->width(), widget->height());
    } else if (std::abs(widget->geometry().right() - before.right()) <= 1 ||
               std::find(alsoStretched.begin(), alsoStretched.end(), widget) != alsoStretched.end()) {
      // Keeps the left edge and meets the list's new right edge: list x 10, width 300 and widget x
      // 40 give width 270, both ending at 309.
      widget->resize(list->width() - (widget->x() - list->x()), widget->height());
    }
  }
  // No narrower than the lines above the list need.
  int right = list->geometry().right();
  for (QWidget* widget : dialog.controlsInOrder()) right = std::max(right, widget->geometry().right());
  // right() is the last pixel inside, so 1 is added, then the list's left margin is repeated on
  // the right.
  dialog.setFixedSize(right + 1 + list->x(), dialog.height() + grown.height());
}

}  // namespace tolmira::ui
