#include "ui/template_dialog.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/help.h"
#include "res/accessible_texts.h"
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

// What a reader would take for a single-line box's caption: the text of the nearest control to its
// left that shares its row. The multi-line code box spans every row and has a name of its own.
QString CaptionInFront(const res::DialogTemplate& dialogTemplate, const res::ControlTemplate& edit) {
  if ((edit.styles & res::kEditMultiLine) != 0) return QString::fromUtf8(res::kCodeBoxName);
  const res::ControlTemplate* nearest = nullptr;
  for (const res::ControlTemplate& other : dialogTemplate.controls) {
    const bool left = other.x + other.cx <= edit.x;
    const bool sameRow = other.y < edit.y + edit.cy && edit.y < other.y + other.cy;
    if (!left || !sameRow || other.text.empty()) continue;
    if (nearest == nullptr || other.x > nearest->x) nearest = &other;
  }
  if (nearest == nullptr) return {};
  return QString::fromUtf8(nearest->text.data(), static_cast<qsizetype>(nearest->text.size()));
}

const res::DialogTemplate& RequireTemplate(int templateId) {
  const res::DialogTemplate* found = res::FindDialogTemplate(templateId);
  Q_ASSERT_X(found != nullptr, "TemplateDialog", "no such dialog template");
  return *found;
}

}  // namespace

TemplateDialog::TemplateDialog(int templateId, QWidget* parent)
    : TemplateDialog(RequireTemplate(templateId),
                     DialogUnits::ForFont(TemplateFont(RequireTemplate(templateId))), parent) {}

TemplateDialog::TemplateDialog(const res::DialogTemplate& dialogTemplate, const DialogUnits& units,
                               QWidget* parent)
    : QDialog(parent), templateId_(dialogTemplate.id) {
  Build(dialogTemplate, units);
  KeepCentred(this, parent);
}

void TemplateDialog::Build(const res::DialogTemplate& dialogTemplate, const DialogUnits& units) {
  setWindowTitle(QString::fromUtf8(dialogTemplate.caption.data(),
                                   static_cast<qsizetype>(dialogTemplate.caption.size())));
  setFont(TemplateFont(dialogTemplate));
  setProperty(kHelpContextProperty, help::DialogContext(templateId_));
  // A fixed frame with caption and close box; no minimise or maximise box.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(units.ToPixelsX(dialogTemplate.cx), units.ToPixelsY(dialogTemplate.cy));
  setSizeGripEnabled(false);

  // Created in template order, which makes it the tab order.
  QWidget* previous = nullptr;
  for (const res::ControlTemplate& control : dialogTemplate.controls) {
    QWidget* widget = MakeControl(control, units, this);
    if (control.kind == res::ControlKind::kEdit) {
      widget->setAccessibleName(CaptionInFront(dialogTemplate, control));
    }
    ordered_.append(widget);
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
      if (previous != nullptr) setTabOrder(previous, widget);
      previous = widget;
    }
  }
}

int TemplateDialog::DoModal() { return exec(); }

void TemplateDialog::accept() { OnOK(); }

void TemplateDialog::reject() { OnCancel(); }

void TemplateDialog::OnOK() { done(res::IDOK); }

void TemplateDialog::OnCancel() { done(res::IDCANCEL); }

void TemplateDialog::showEvent(QShowEvent* event) {
  if (!initialised_) {
    initialised_ = true;
    if (OnInitDialog()) {
      if (QWidget* first = FirstTabStop()) first->setFocus(Qt::TabFocusReason);
    }
  }
  QDialog::showEvent(event);
}

QWidget* TemplateDialog::FirstTabStop() const {
  for (QWidget* widget : ordered_) {
    if ((widget->focusPolicy() & Qt::TabFocus) != 0 && widget->isEnabled()) return widget;
  }
  return nullptr;
}

}  // namespace tolmira::ui
