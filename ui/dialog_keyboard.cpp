// The dialog manager's keyboard: what Enter and Esc mean in a template dialog.
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/template_dialog.h"

namespace tolmira::ui {
namespace {

bool IsEnterKey(const QKeyEvent* key) {
  return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

}  // namespace

void TemplateDialog::PressEnter() {
  if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
    if (button->isEnabled()) button->click();
    return;
  }
  for (QWidget* widget : ordered_) {
    auto* button = qobject_cast<QPushButton*>(widget);
    if (button != nullptr && button->isDefault()) {
      if (button->isEnabled()) button->click();
      return;
    }
  }
  if (qobject_cast<QLineEdit*>(focusWidget()) != nullptr) OnOK();
}

void TemplateDialog::keyPressEvent(QKeyEvent* event) {
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (IsEnterKey(event) && plain) {
    PressEnter();
    return;
  }
  if (event->key() == Qt::Key_Escape && plain) {
    OnCancel();
    return;
  }
  QDialog::keyPressEvent(event);
}

// A multi-line box without its own Enter handling: Ctrl+Enter makes the new line, a plain Enter
// goes to the dialog like in any other control.
bool TemplateDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    auto* edit = qobject_cast<QPlainTextEdit*>(watched);
    if (edit != nullptr && IsEnterKey(key)) {
      if ((key->modifiers() & Qt::ControlModifier) != 0) {
        edit->textCursor().insertBlock();
        edit->ensureCursorVisible();
      } else {
        PressEnter();
      }
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace tolmira::ui
