// What a window grown around its list must still be: every control inside the window, none over
// another, and the controls that followed the list below it.
#pragma once

#include <QTest>
#include <QWidget>

#include "ui/template_dialog.h"

namespace tolmira::support {

inline void ExpectLaidOutAroundList(const ui::TemplateDialog& dialog, const QWidget* list) {
  const QList<QWidget*>& controls = dialog.controlsInOrder();
  for (qsizetype i = 0; i < controls.size(); ++i) {
    const QWidget* a = controls[i];
    if (!a->isVisible()) continue;
    QVERIFY2(dialog.rect().contains(a->geometry()), qPrintable(QStringLiteral("control %1 leaves the window").arg(i)));
    for (qsizetype j = i + 1; j < controls.size(); ++j) {
      const QWidget* b = controls[j];
      if (b->isVisible() && a->geometry().intersects(b->geometry())) {
        QFAIL(qPrintable(QStringLiteral("controls %1 and %2 overlap").arg(i).arg(j)));
      }
    }
  }
  const qsizetype at = controls.indexOf(const_cast<QWidget*>(list));
  QVERIFY(at >= 0);
  for (qsizetype i = at + 1; i < controls.size(); ++i) QVERIFY(controls[i]->y() > list->geometry().bottom());
}

}  // namespace tolmira::support
