/*
 * Turns a dialog template into a working Qt dialog. Build makes the controls in template order and
 * wires their commands and tab order, then a second pass ties labels to the controls that follow
 * them. The OK and Cancel buttons and Qt's own accept() and reject() lead to the virtual OnOK and
 * OnCancel, which here end the dialog with the template's ids as its result. A subclass's
 * OnInitDialog waits for the first show, when the whole object exists.
 */
#include "ui/template_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/accessible_name.h"
#include "core/help.h"
#include "res/resource.h"
#include "ui/centring.h"
#include "ui/dialog_font.h"
#include "ui/help.h"
#include "ui/template_controls.h"

namespace tolmira::ui {
namespace {

QFont TemplateFont(const res::DialogTemplate& dialogTemplate) {
  return DialogFont(QString::fromUtf8(dialogTemplate.fontFace.data(),
                                      static_cast<qsizetype>(dialogTemplate.fontFace.size())),
                    dialogTemplate.fontPointSize);
}

const res::DialogTemplate& RequireTemplate(int templateId) {
  const res::DialogTemplate* found = res::FindDialogTemplate(templateId);
  Q_ASSERT_X(found != nullptr, "TemplateDialog", "no such dialog template");
  return *found;
}

}  // namespace

// The template is looked up twice because a delegating constructor has no place for a local. The
// units come from the template's font, so the controls' sizes follow it.
TemplateDialog::TemplateDialog(int templateId, QWidget* parent)
    : TemplateDialog(RequireTemplate(templateId),
                     DialogUnits::ForFont(TemplateFont(RequireTemplate(templateId))), parent) {}

TemplateDialog::TemplateDialog(const res::DialogTemplate& dialogTemplate, const DialogUnits& units,
                               QWidget* parent)
    : QDialog(parent), templateId_(dialogTemplate.id) {
  // templateId_ has to be set before this call, which derives the help context from it.
  Build(dialogTemplate, units);
  KeepCentred(this, parent);
}

void TemplateDialog::Build(const res::DialogTemplate& dialogTemplate, const DialogUnits& units) {
  setWindowTitle(QString::fromUtf8(dialogTemplate.caption.data(),
                                   static_cast<qsizetype>(dialogTemplate.caption.size())));
  setFont(TemplateFont(dialogTemplate));
  setProperty(kHelpContextProperty, help::DialogContext(templateId_));
  // A frame with caption and close box; no minimise or maximise box; fixed unless the template
  // lets the user size it.
  const bool resizable = (dialogTemplate.styles & res::kDialogResizable) != 0;
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | (resizable ? Qt::WindowFlags() : Qt::MSWindowsFixedSizeDialogHint));
  const QSize client(units.ToPixelsX(dialogTemplate.cx), units.ToPixelsY(dialogTemplate.cy));
  if (resizable) {
    resize(client);
  } else {
    setFixedSize(client);
  }
  setSizeGripEnabled(false);

  // Created in template order, which makes it the tab order.
  QWidget* previous = nullptr;
  for (const res::ControlTemplate& control : dialogTemplate.controls) {
    QWidget* widget = MakeControl(control, units, this);
    if (control.kind == res::ControlKind::kEdit || control.kind == res::ControlKind::kDropDown) {
      widget->setAccessibleName(QString::fromStdString(AccessibleName(dialogTemplate, control)));
    }
    ordered_.append(widget);
    // A hash insert replaces an earlier entry with the same key, so controls numbered IDC_STATIC
    // stay out and are reached through ordered_.
    if (control.id != res::IDC_STATIC) controls_.insert(control.id, widget);
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
      if (control.id == res::IDCANCEL) {
        connect(button, &QPushButton::clicked, this, &TemplateDialog::OnCancel);
      } else if (control.id == res::IDOK) {
        connect(button, &QPushButton::clicked, this, &TemplateDialog::OnOK);
      }
    }
    // A multi-line box without its own Enter handling hands Enter to the dialog.
    if (qobject_cast<QPlainTextEdit*>(widget) != nullptr &&
        (control.styles & res::kEditWantReturn) == 0) {
      widget->installEventFilter(this);
    }
    if (widget->focusPolicy() != Qt::NoFocus) {
      // Linked in pairs: for A, a label, B and C the calls are (A, B) and (B, C), since the label
      // takes no focus.
      if (previous != nullptr) setTabOrder(previous, widget);
      previous = widget;
    }
  }
  // A label's letter reaches the control after it in template order that takes the focus, as
  // the dialog manager moves there on a static's mnemonic.
  QLabel* pending = nullptr;
  // ordered_ has one entry for each template control, so index i means the same control in both.
  for (qsizetype i = 0; i < ordered_.size(); ++i) {
    const res::ControlTemplate& control = dialogTemplate.controls[static_cast<std::size_t>(i)];
    QWidget* widget = ordered_[i];
    // Of two lettered labels in a row the second replaces the first as pending, and only the
    // second gets the next control that takes the focus.
    if (pending != nullptr && widget->focusPolicy() != Qt::NoFocus) {
      pending->setBuddy(widget);
      pending = nullptr;
    }
    if (control.kind == res::ControlKind::kStatic && (control.styles & res::kStaticNoPrefix) == 0 &&
        control.text.find('&') != std::string_view::npos) {
      pending = qobject_cast<QLabel*>(widget);
    }
  }
}

int TemplateDialog::DoModal() { return exec(); }

void TemplateDialog::accept() { OnOK(); }

void TemplateDialog::reject() { OnCancel(); }

// Ends through done(), since accept() would lead straight back here.
void TemplateDialog::OnOK() { done(res::IDOK); }

void TemplateDialog::OnCancel() { done(res::IDCANCEL); }

void TemplateDialog::showEvent(QShowEvent* event) {
  // A dialog hidden and shown again gets another show event. The flag, set before the call, keeps
  // OnInitDialog to one run.
  if (!initialised_) {
    initialised_ = true;
    if (OnInitDialog()) {
      if (QWidget* first = FirstTabStop()) first->setFocus(Qt::TabFocusReason);
    }
  }
  QDialog::showEvent(event);
}

// A control with click focus alone lacks the TabFocus bit and is passed over, as is one that
// OnInitDialog has disabled. Null when no control qualifies.
QWidget* TemplateDialog::FirstTabStop() const {
  for (QWidget* widget : ordered_) {
    if ((widget->focusPolicy() & Qt::TabFocus) != 0 && widget->isEnabled()) return widget;
  }
  return nullptr;
}

}  // namespace tolmira::ui
