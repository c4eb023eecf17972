#include "ui/centring.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <optional>

#include "core/centring.h"
#include "platform/x11/window_frame.h"

namespace tolmira::ui {
namespace {

// The X11 connection Qt uses, or null on another platform (offscreen, Wayland).
xcb_connection_t* Connection() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

// The decoration's size the window manager has set on `window`, as Qt's margins.
std::optional<QMargins> ReadFrameExtents(xcb_window_t window) {
  const std::optional<platform::x11::FrameExtents> read = platform::x11::ReadFrameExtents(Connection(), window);
  if (!read) return std::nullopt;
  return QMargins(read->left, read->top, read->right, read->bottom);
}

bool PointerButtonHeld() { return platform::x11::PointerButtonHeld(Connection()); }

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
        // The size may have been told before the window was shown, or at an earlier showing.
        if (window_->internalWinId() != 0) {
          if (const std::optional<QMargins> read = ReadFrameExtents(static_cast<xcb_window_t>(window_->internalWinId()))) {
            extents_ = read;
          }
        }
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
    if (eventType != "xcb_generic_event_t") return false;
    // internalWinId: asking for the id would make the native window.
    const auto own = static_cast<xcb_window_t>(window_->internalWinId());
    if (own == XCB_WINDOW_NONE) return false;
    const std::optional<platform::x11::FrameEvent> seen =
        platform::x11::ReadFrameEvent(Connection(), *static_cast<const xcb_generic_event_t*>(message));
    if (!seen) return false;
    const xcb_window_t about = seen->window;
    // Kept, shown or not yet: Qt keeps the margins it last worked out until the window is
    // configured again, which may not happen after the window manager has told the size.
    if (about == own && seen->extents) {
      extents_ = QMargins(seen->extents->left, seen->extents->top, seen->extents->right, seen->extents->bottom);
    }
    if (about == own && followed_ && window_->isVisible() && !queued_) {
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
  // there, with the frame's size unchanged and a mouse button held, is the user's: the window
  // manager's own moves while it frames the window come without one.
  void Recheck() {
    if (!followed_ || !window_->isVisible()) return;
    const QRect frame = FrameOf(window_);
    if (frame.size() != frame_ && settled_ && Connection() != nullptr && PointerButtonHeld()) {
      followed_ = false;  // sized by the user, by its border (where a button can be known held)
    } else if (frame.size() != frame_) {
      Centre();
    } else if (frame.topLeft() == placed_) {
      settled_ = true;
    } else if (settled_ && PointerButtonHeld()) {
      followed_ = false;
    }
  }

  // The frame as the platform knows it now: the window's own with the decoration's size the
  // window manager has set on it, once it has; else Qt's, whose margins can be from before the
  // decoration arrived (the widget's frameGeometry() more so, from its last move or resize).
  QRect FrameOf(const QWidget* widget) const {
    std::optional<QMargins> extents = widget == window_ ? extents_ : std::nullopt;
    if (widget != window_ && widget->windowHandle() != nullptr) {
      extents = ReadFrameExtents(static_cast<xcb_window_t>(widget->winId()));
    }
    if (extents) return widget->geometry().marginsAdded(*extents);
    const QWindow* handle = widget->windowHandle();
    return handle != nullptr ? handle->frameGeometry() : widget->frameGeometry();
  }

  void Centre() {
    frame_ = FrameOf(window_).size();
    QScreen* screen = owner_ != nullptr ? owner_->screen() : window_->screen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    std::optional<ScreenRect> around;
    if (owner_ != nullptr && owner_->isVisible()) {
      const QRect frame = FrameOf(owner_);
      around = ScreenRect{frame.x(), frame.y(), frame.width(), frame.height()};
    }
    const ScreenPoint at = CentredTopLeft(frame_.width(), frame_.height(), around,
                                          {area.x(), area.y(), area.width(), area.height()});
    const QPoint topLeft(at.x, at.y);
    placed_ = topLeft;
    settled_ = false;
    // The window itself placed inside the frame by the decoration's size the window manager
    // has told, where it has: Qt's own margins can still be from before the decoration came.
    QWindow* handle = window_->windowHandle();
    if (handle != nullptr && extents_) {
      handle->setPosition(topLeft + QPoint(extents_->left(), extents_->top()));
    } else if (handle != nullptr) {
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
  std::optional<QMargins> extents_;  // the decoration's size, once the window manager has told it
  bool queued_ = false;
};

}  // namespace

void KeepCentred(QWidget* window, QWidget* owner) { new Centring(window, owner); }

}  // namespace tolmira::ui
