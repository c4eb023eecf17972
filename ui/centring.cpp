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

// The decoration's size as the window manager has set it on `window`: left, top, right, bottom.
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

class Centring : public QObject, public QAbstractNativeEventFilter {
 public:
  Centring(QWidget* window, QWidget* owner)
      : QObject(window), window_(window), owner_(owner),
        // Elsewhere than on X11 the frame is known when the window is shown.
        decorationKnown_(QGuiApplication::platformName() != QLatin1String("xcb")) {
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
      case XCB_PROPERTY_NOTIFY: {
        const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        about = property->window;
        if (about == static_cast<xcb_window_t>(window_->winId()) && property->atom == FrameExtentsAtom()) {
          // Read here: Qt keeps the margins it last worked out until the window moves again.
          extents_ = ReadFrameExtents(about);
          decorationKnown_ = true;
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
  // there with its decoration known, with the frame's size unchanged, is the user's. Before the
  // window manager has told the decoration's size, its own moves while it puts the frame
  // around the window can look like that, with the frame's size not yet updated.
  void Recheck() {
    if (!followed_ || !window_->isVisible()) return;
    const QRect frame = FrameOf(window_);
    if (frame.size() != frame_) {
      Centre();
    } else if (frame.topLeft() == placed_) {
      settled_ = decorationKnown_;
    } else if (settled_) {
      followed_ = false;
    }
  }

  // The frame as the platform knows it now. The widget's own frameGeometry() keeps the margins
  // it saw at its last move or resize, which can be from before the decoration arrived; the
  // platform window's keeps them until the next move, so the size the window manager has told,
  // once it has, counts first.
  QRect FrameOf(const QWidget* widget) const {
    if (widget == window_ && extents_) return widget->geometry().marginsAdded(*extents_);
    if (widget != window_ && widget->windowHandle() != nullptr) {
      if (const std::optional<QMargins> owner = ReadFrameExtents(static_cast<xcb_window_t>(widget->winId()))) {
        return widget->geometry().marginsAdded(*owner);
      }
    }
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
  bool settled_ = false;   // seen where it was put, with its decoration
  bool decorationKnown_;   // the window manager has told the decoration's size
  std::optional<QMargins> extents_;  // that size, where it has been read
  bool queued_ = false;
};

}  // namespace

void KeepCentred(QWidget* window, QWidget* owner) { new Centring(window, owner); }

}  // namespace tolmira::ui
