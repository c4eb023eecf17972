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

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace tolmira::ui {
namespace {

// The X11 connection Qt uses, or null on another platform (offscreen, Wayland).
xcb_connection_t* Connection() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

// The atom of the property in which the window manager gives the decoration's size.
xcb_atom_t FrameExtentsAtom() {
  static const xcb_atom_t atom = [] {
    xcb_connection_t* connection = Connection();
    if (connection == nullptr) return xcb_atom_t{XCB_ATOM_NONE};
    constexpr char kName[] = "_NET_FRAME_EXTENTS";
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr);
    const xcb_atom_t found = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return found;
  }();
  return atom;
}

// The decoration's size as the window manager has set it on `window`; nothing where it has not
// (yet) or has taken it away.
std::optional<QMargins> ReadFrameExtents(xcb_window_t window) {
  xcb_connection_t* connection = Connection();
  if (connection == nullptr || FrameExtentsAtom() == XCB_ATOM_NONE) return std::nullopt;
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, FrameExtentsAtom(), XCB_ATOM_CARDINAL, 0, 4),
      nullptr);
  std::optional<QMargins> extents;
  if (reply != nullptr && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
    const auto* value = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
    // The property's order is left, right, top, bottom.
    extents = QMargins(static_cast<int>(value[0]), static_cast<int>(value[2]), static_cast<int>(value[1]),
                       static_cast<int>(value[3]));
  }
  std::free(reply);
  return extents;
}

// Whether a mouse button is down: a window moves with one held when the user drags it. Where
// the platform cannot tell, any move may be the user's.
bool PointerButtonHeld() {
  xcb_connection_t* connection = Connection();
  if (connection == nullptr) return true;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (screen == nullptr) return true;
  xcb_query_pointer_reply_t* reply =
      xcb_query_pointer_reply(connection, xcb_query_pointer(connection, screen->root), nullptr);
  constexpr unsigned kButtons = XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3 |
                                XCB_BUTTON_MASK_4 | XCB_BUTTON_MASK_5;
  const bool held = reply == nullptr || (reply->mask & kButtons) != 0;
  std::free(reply);
  return held;
}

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
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    xcb_window_t about = XCB_WINDOW_NONE;
    switch (event->response_type & 0x7f) {
      case XCB_PROPERTY_NOTIFY: {
        const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        about = property->window;
        // Read here, shown or not yet: Qt keeps the margins it last worked out until the window
        // is configured again, which may not happen after the window manager has told the
        // size. A value taken away leaves the one read before.
        if (about == own && property->atom == FrameExtentsAtom() && property->state == XCB_PROPERTY_NEW_VALUE) {
          if (const std::optional<QMargins> read = ReadFrameExtents(about)) extents_ = read;
        }
        break;
      }
      case XCB_REPARENT_NOTIFY:
        about = reinterpret_cast<const xcb_reparent_notify_event_t*>(event)->window;
        break;
      case XCB_CONFIGURE_NOTIFY:
        about = reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window;
        break;
      default: return false;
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
    if (frame.size() != frame_) {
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
  std::optional<QMargins> extents_;  // the decoration's size, once the window manager has told it
  bool queued_ = false;
};

}  // namespace

void KeepCentred(QWidget* window, QWidget* owner) { new Centring(window, owner); }

}  // namespace tolmira::ui
