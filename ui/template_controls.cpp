#include "ui/template_controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

#include "res/resource.h"
#include "ui/app_icon.h"

namespace tolmira::ui {
namespace {

QString Text(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QWidget* MakeEdit(const res::ControlTemplate& control, QWidget* dialog) {
  const auto has = [&control](unsigned style) { return (control.styles & style) != 0; };
  if (has(res::kEditMultiLine)) {
    auto* edit = new QPlainTextEdit(Text(control.text), dialog);
    edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);  // no sideways scrolling
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy(has(res::kVScroll) ? Qt::ScrollBarAlwaysOn
                                                        : Qt::ScrollBarAlwaysOff);
    edit->setTabChangesFocus(true);
    return edit;
  }
  auto* edit = new QLineEdit(Text(control.text), dialog);
  edit->setAlignment(has(res::kEditRight) ? Qt::AlignRight | Qt::AlignVCenter
                                          : Qt::AlignLeft | Qt::AlignVCenter);
  edit->setFrame(has(res::kBorder));
  return edit;
}

QWidget* MakeStatic(const res::ControlTemplate& control, const QRect& geometry, QWidget* dialog) {
  const auto has = [&control](unsigned style) { return (control.styles & style) != 0; };
  auto* label = new QLabel(dialog);
  label->setFocusPolicy(Qt::NoFocus);
  if (has(res::kStaticIcon)) {
    // At the platform's standard icon size, whatever the template's size says.
    const int size = dialog->style()->pixelMetric(QStyle::PM_LargeIconSize);
    label->setPixmap(LoadIcon(control.iconId).pixmap(size));
    label->setGeometry(geometry.x(), geometry.y(), size, size);
    return label;
  }
  label->setText(Text(control.text));
  label->setTextFormat(Qt::PlainText);
  Qt::Alignment alignment = has(res::kStaticCenter) ? Qt::AlignHCenter : Qt::AlignLeft;
  alignment |= has(res::kStaticCenterImage) ? Qt::AlignVCenter : Qt::AlignTop;
  label->setAlignment(alignment);
  if (has(res::kStaticSunken)) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setGeometry(geometry);
  return label;
}

}  // namespace

QWidget* MakeControl(const res::ControlTemplate& control, const DialogUnits& units, QWidget* dialog) {
  const QRect geometry = units.ToPixels(control.x, control.y, control.cx, control.cy);
  QWidget* widget = nullptr;
  switch (control.kind) {
    case res::ControlKind::kPushButton: {
      auto* button = new QPushButton(Text(control.text), dialog);
      button->setAutoDefault(false);
      button->setDefault((control.styles & res::kDefPushButton) != 0);
      widget = button;
      break;
    }
    case res::ControlKind::kEdit: widget = MakeEdit(control, dialog); break;
    case res::ControlKind::kStatic: widget = MakeStatic(control, geometry, dialog); break;
  }
  widget->setProperty(kControlIdProperty, control.id);
  if (control.kind != res::ControlKind::kStatic) {
    widget->setGeometry(geometry);
    widget->setFocusPolicy((control.styles & res::kTabStop) != 0 ? Qt::StrongFocus : Qt::ClickFocus);
  }
  return widget;
}

}  // namespace tolmira::ui
