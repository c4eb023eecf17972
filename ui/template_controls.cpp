#include "ui/template_controls.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionFrame>
#include <QTableWidget>

#include <cmath>
#include <QStyle>

#include "res/resource.h"
#include "ui/app_icon.h"
#include "ui/drawing_widget.h"

namespace tolmira::ui {
namespace {

QString Text(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

constexpr char kOverlaidBorder[] = "tolmiraOverlaidBorder";

// A scroll area's own border is lost at fractional scale factors (at 1.5 its children, rounded
// to device pixels, cover it). This child of the box, on top of the box's other children and as
// large as the box, draws the border last instead; the box's contents keep clear of it.
class BorderOverlay : public QWidget {
 public:
  explicit BorderOverlay(QFrame* box) : QWidget(box) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    box->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == parent() && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
      setGeometry(parentWidget()->rect());
      raise();
    }
    return false;
  }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QStyleOptionFrame frame;
    frame.initFrom(parentWidget());
    frame.rect = rect();
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, this);
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    frame.frameShape = QFrame::StyledPanel;
    style()->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, this);
  }
};

// The rect with its edges moved (by a pixel at most, for the common scale factors) to where
// they fall on whole device pixels, so that a border drawn along them is neither split nor cut.
//   at 1.5: (267, 9, 221, 279) -> (268, 10, 220, 278)      at 1 and 2: unchanged
QRect OnDevicePixels(const QRect& rect, qreal ratio) {
  int step = 1;  // the smallest whole number of pixels that is a whole number of device pixels
  while (step < 8 && std::fabs(step * ratio - std::round(step * ratio)) > 1e-6) ++step;
  const auto snap = [step](int v) { return (v + step / 2) / step * step; };
  const int left = snap(rect.left());
  const int top = snap(rect.top());
  return {left, top, snap(rect.right() + 1) - left, snap(rect.bottom() + 1) - top};
}

QWidget* MakeEdit(const res::ControlTemplate& control, QWidget* dialog) {
  const auto has = [&control](unsigned style) { return (control.styles & style) != 0; };
  if (has(res::kEditMultiLine)) {
    auto* edit = new QPlainTextEdit(Text(control.text), dialog);
    if (has(res::kBorder)) {
      const int width = edit->frameWidth();
      edit->setFrameShape(QFrame::NoFrame);
      edit->setContentsMargins(width, width, width, width);
      new BorderOverlay(edit);
      edit->setProperty(kOverlaidBorder, true);
    }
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
    case res::ControlKind::kListView: widget = new QTableWidget(dialog); break;
    case res::ControlKind::kPicture: widget = new DrawingWidget(dialog); break;
    case res::ControlKind::kDropDown: widget = new QComboBox(dialog); break;  // its entries come from the view
  }
  widget->setProperty(kControlIdProperty, control.id);
  if (control.kind != res::ControlKind::kStatic) {
    const bool overlaid = widget->property(kOverlaidBorder).toBool();
    widget->setGeometry(overlaid ? OnDevicePixels(geometry, dialog->devicePixelRatioF()) : geometry);
    widget->setFocusPolicy((control.styles & res::kTabStop) != 0 ? Qt::StrongFocus : Qt::ClickFocus);
  }
  return widget;
}

}  // namespace tolmira::ui
