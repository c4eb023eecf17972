#include "template_dialog.h"

#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>

#include "app_icon.h"
#include "resource.h"

namespace tolmira::ui {
namespace {

QString Text(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QFont TemplateFont(const res::DialogTemplate& dialogTemplate) {
  QFont font(Text(dialogTemplate.fontFace));
  font.setPointSize(dialogTemplate.fontPointSize);
  font.setWeight(QFont::Normal);
  font.setItalic(false);
  return font;
}

bool IsEnterKey(const QKeyEvent* key) {
  return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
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
}

void TemplateDialog::Build(const res::DialogTemplate& dialogTemplate, const DialogUnits& units) {
  setWindowTitle(Text(dialogTemplate.caption));
  setFont(TemplateFont(dialogTemplate));
  setProperty(kHelpContextProperty, kDialogHelpBase + static_cast<unsigned>(templateId_));
  // A fixed frame with caption and close box; no minimise or maximise box.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(units.ToPixelsX(dialogTemplate.cx), units.ToPixelsY(dialogTemplate.cy));
  setSizeGripEnabled(false);

  // Created in template order, which makes it the tab order.
  QWidget* previous = nullptr;
  for (const res::ControlTemplate& control : dialogTemplate.controls) {
    QWidget* widget = MakeControl(control, units);
    widget->setProperty("controlId", control.id);
    ordered_.append(widget);
    if (control.id != res::IDC_STATIC) controls_.insert(control.id, widget);
    if (widget->focusPolicy() != Qt::NoFocus) {
      if (previous != nullptr) setTabOrder(previous, widget);
      previous = widget;
    }
  }
}

QWidget* TemplateDialog::MakeControl(const res::ControlTemplate& control,
                                     const DialogUnits& units) {
  const QRect geometry = units.ToPixels(control.x, control.y, control.cx, control.cy);
  const QString text = Text(control.text);
  const auto has = [&control](unsigned style) { return (control.styles & style) != 0; };
  const Qt::FocusPolicy tabPolicy = has(res::kTabStop) ? Qt::StrongFocus : Qt::ClickFocus;

  QWidget* widget = nullptr;
  switch (control.kind) {
    case res::ControlKind::kPushButton: {
      auto* button = new QPushButton(text, this);
      button->setAutoDefault(false);  // the dialog decides what Enter presses
      button->setDefault(has(res::kDefPushButton));
      if (control.id == res::IDCANCEL) {
        connect(button, &QPushButton::clicked, this, &TemplateDialog::OnCancel);
      } else if (control.id == res::IDOK) {
        connect(button, &QPushButton::clicked, this, &TemplateDialog::OnOK);
      }
      widget = button;
      break;
    }
    case res::ControlKind::kEdit: {
      if (has(res::kEditMultiLine)) {
        auto* edit = new QPlainTextEdit(text, this);
        edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);  // no sideways scrolling
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->setVerticalScrollBarPolicy(has(res::kVScroll) ? Qt::ScrollBarAlwaysOn
                                                            : Qt::ScrollBarAlwaysOff);
        edit->setTabChangesFocus(true);
        if (!has(res::kEditWantReturn)) edit->installEventFilter(this);
        widget = edit;
      } else {
        auto* edit = new QLineEdit(text, this);
        edit->setAlignment(has(res::kEditRight) ? Qt::AlignRight | Qt::AlignVCenter
                                                : Qt::AlignLeft | Qt::AlignVCenter);
        edit->setFrame(has(res::kBorder));
        widget = edit;
      }
      break;
    }
    case res::ControlKind::kStatic: {
      auto* label = new QLabel(this);
      if (has(res::kStaticIcon)) {
        const int size = style()->pixelMetric(QStyle::PM_LargeIconSize);
        label->setPixmap(LoadIcon(control.iconId).pixmap(size));
        label->setGeometry(geometry.x(), geometry.y(), size, size);
        label->setFocusPolicy(Qt::NoFocus);
        return label;
      }
      label->setText(text);
      label->setTextFormat(Qt::PlainText);
      Qt::Alignment alignment = has(res::kStaticCenter) ? Qt::AlignHCenter : Qt::AlignLeft;
      alignment |= has(res::kStaticCenterImage) ? Qt::AlignVCenter : Qt::AlignTop;
      label->setAlignment(alignment);
      if (has(res::kStaticSunken)) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      label->setFocusPolicy(Qt::NoFocus);
      widget = label;
      break;
    }
  }
  widget->setGeometry(geometry);
  if (control.kind != res::ControlKind::kStatic) widget->setFocusPolicy(tabPolicy);
  return widget;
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
