#include "ui/centring.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>

namespace tolmira::ui {
namespace {

class Centring : public QObject, public QAbstractNativeEventFilter {
 public:
  Centring(QWidget* window, QWidget* owner) : QObject(window), window_(window), owner_(owner) {
    window->installEventFilter(this);
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
      dispatcher->installNativeEventFilter(this);
    }
  }

  ~Centring() override {
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
      dispatcher->removeNativeEventFilter(this);
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_) return false;
    switch (event->type()) {
      case QEvent::Show:
        followed_ = true;
        settled_ = false;
        Centre();
        break;
      case QEvent::Move:
      case QEvent::Resize:
        Recheck();
        break;
      default: break;
    }
    return false;
  }

  // On X11 the decoration's size arrives as a property of our window (or as a reparenting)
  // without any Qt event to the widget, so listen for it on the connection itself. Qt reads the
  // new frame only after this filter has run, hence the queued look.
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (!followed_ || eventType != "xcb_generic_event_t" || !window_->isVisible()) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    xcb_window_t about = XCB_WINDOW_NONE;
    switch (event->response_type & 0x7f) {
      case XCB_PROPERTY_NOTIFY:
        about = reinterpret_cast<const xcb_property_notify_event_t*>(event)->window;
        break;
      case XCB_REPARENT_NOTIFY:
        about = reinterpret_cast<const xcb_reparent_notify_event_t*>(event)->window;
        break;
      case XCB_CONFIGURE_NOTIFY:
        about = reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window;
        break;
      default: return false;
    }
    if (about == static_cast<xcb_window_t>(window_->winId()) && !queued_) {
      queued_ = true;
      QMetaObject::invokeMethod(
          this, [this] {
            queued_ = false;
            Recheck();
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  // Centres again when the frame's size has changed since the last centring, as long as the
  // user has not moved the window. A move to anywhere but where it was put, once it stood
  // there, with the frame's size unchanged, is the user's.
  void Recheck() {
    if (!followed_ || !window_->isVisible()) return;
    const QRect frame = FrameOf(window_);
    if (frame.size() != frame_) {
      Centre();
    } else if (frame.topLeft() == placed_) {
      settled_ = true;
    } else if (settled_) {
      followed_ = false;
    }
  }

  // The frame as the platform knows it now. The widget's own frameGeometry() keeps the margins
  // it saw at its last move or resize, which can be from before the decoration arrived.
  static QRect FrameOf(const QWidget* widget) {
    const QWindow* handle = widget->windowHandle();
    return handle != nullptr ? handle->frameGeometry() : widget->frameGeometry();
  }

  void Centre() {
    frame_ = FrameOf(window_).size();
    QScreen* screen = owner_ != nullptr ? owner_->screen() : window_->screen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    const QRect around = owner_ != nullptr && owner_->isVisible() ? FrameOf(owner_) : area;
    QPoint topLeft(around.x() + (around.width() - frame_.width()) / 2,
                   around.y() + (around.height() - frame_.height()) / 2);
    // Within the work area, the top left corner first.
    topLeft.setX(std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - frame_.width())));
    topLeft.setY(std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - frame_.height())));
    placed_ = topLeft;
    settled_ = false;
    if (QWindow* handle = window_->windowHandle()) {
      handle->setFramePosition(topLeft);
    } else {
      window_->move(topLeft);
    }
  }

  QWidget* window_;
  QPointer<QWidget> owner_;
  QSize frame_{-1, -1};  // the frame's size when last centred
  QPoint placed_;        // where it was put then
  bool followed_ = false;  // shown, and not moved by the user since
  bool settled_ = false;   // seen where it was put
  bool queued_ = false;
};

}  // namespace

void KeepCentred(QWidget* window, QWidget* owner) { new Centring(window, owner); }

}  // namespace tolmira::ui
