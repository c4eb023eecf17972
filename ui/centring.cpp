#include "ui/centring.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <optional>

#include "core/kept_centred.h"
#include "platform/x11/window_frame.h"

namespace tolmira::ui {
namespace {

namespace x11 = platform::x11;

// The X11 connection Qt uses, or null on another platform (offscreen, Wayland).
xcb_connection_t* Connection() {
  const auto* native = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return native != nullptr ? native->connection() : nullptr;
}

ScreenRect FromQt(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

// The native window's id where it has been made; asking winId() would make it.
x11::WindowId NativeId(const QWidget* widget) { return static_cast<x11::WindowId>(widget->internalWinId()); }

// A widget's frame as the platform knows it now: on X11, from the server, once the window
// manager has told the decoration's size; else as Qt reckons it (its margins can be from before
// the decoration came, the widget's frameGeometry() more so, from its last move or resize).
ScreenRect FrameNow(const QWidget* widget) {
  if (NativeId(widget) != 0) {
    if (const std::optional<x11::FrameRect> read = x11::ReadFrame(Connection(), NativeId(widget))) {
      return {read->x, read->y, read->width, read->height};
    }
  }
  const QWindow* handle = widget->windowHandle();
  return FromQt(handle != nullptr ? handle->frameGeometry() : widget->frameGeometry());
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
      case QEvent::Show: {
        // Shown before it is mapped: Qt's own placing tells the window manager where to map it.
        const std::optional<ScreenRect> area = WorkArea();
        if (!area) break;
        const ScreenPoint at = kept_.Shown(FrameNow(window_), OwnerFrame(), *area);
        PlaceByQt(at);
        break;
      }
      case QEvent::Move:
      case QEvent::Resize: Recheck(); break;
      default: break;
    }
    return false;
  }

  // On X11 the decoration's size arrives as a property of our window (or as a reparenting)
  // without any Qt event to the widget, so listen for it on the connection itself.
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (eventType != "xcb_generic_event_t" || NativeId(window_) == 0) return false;
    const std::optional<x11::WindowId> about = x11::FrameChangedBy(Connection(), message);
    if (about && *about == NativeId(window_)) Look();
    return false;
  }

 private:
  // A report on the connection is looked at once the events of the moment have been handled, so
  // that a burst of them is looked at once and the server is asked after, not during, Qt's own
  // handling. Qt's own moves and resizes are looked at as they come: each may be the user's.
  void Look() {
    if (queued_) return;
    queued_ = true;
    QMetaObject::invokeMethod(
        this, [this] {
          queued_ = false;
          Recheck();
        },
        Qt::QueuedConnection);
  }

  void Recheck() {
    if (!kept_.Following() || !window_->isVisible()) return;
    const std::optional<ScreenRect> area = WorkArea();
    if (!area) return;
    const std::optional<ScreenPoint> at =
        kept_.Reported(FrameNow(window_), x11::PointerButtonHeld(Connection()), OwnerFrame(), *area);
    if (!at) return;
    // A framed window is moved by the gravity the window manager frames it by; any other as Qt does.
    if (NativeId(window_) == 0 || !x11::PlaceFrame(Connection(), NativeId(window_), {at->x, at->y})) PlaceByQt(*at);
  }

  std::optional<ScreenRect> WorkArea() const {
    QScreen* screen = owner_ != nullptr ? owner_->screen() : window_->screen();
    if (screen == nullptr) return std::nullopt;
    return FromQt(screen->availableGeometry());
  }

  std::optional<ScreenRect> OwnerFrame() const {
    if (owner_ == nullptr || !owner_->isVisible()) return std::nullopt;
    return FrameNow(owner_);
  }

  void PlaceByQt(ScreenPoint at) {
    if (QWindow* handle = window_->windowHandle()) {
      handle->setFramePosition(QPoint(at.x, at.y));
    } else {
      window_->move(at.x, at.y);
    }
  }

  QWidget* window_;
  QPointer<QWidget> owner_;
  KeptCentred kept_;
  bool queued_ = false;
};

}  // namespace

void KeepCentred(QWidget* window, QWidget* owner) { new Centring(window, owner); }

}  // namespace tolmira::ui
