#include "ui/centring.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace tolmira::ui {
namespace {

class Centring : public QObject {
 public:
  Centring(QWidget* window, QWidget* owner) : QObject(window), window_(window), owner_(owner) {
    window->installEventFilter(this);
    // The decoration may arrive without any event to the window: look for it for a while.
    watch_.setInterval(20);
    connect(&watch_, &QTimer::timeout, this, [this] {
      if (FrameSize() != frame_) Centre();
      if (++ticks_ >= kTicks) watch_.stop();
    });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_) return false;
    switch (event->type()) {
      case QEvent::Show:
        Centre();
        ticks_ = 0;
        watch_.start();
        break;
      case QEvent::Resize:
        // The decoration has arrived, or the window has grown to its final size.
        if (window_->isVisible() && FrameSize() != frame_) Centre();
        break;
      default: break;
    }
    return false;
  }

 private:
  QSize FrameSize() const { return window_->frameGeometry().size(); }

  void Centre() {
    frame_ = FrameSize();
    QScreen* screen = owner_ != nullptr ? owner_->screen() : window_->screen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    const QRect around = owner_ != nullptr && owner_->isVisible() ? owner_->frameGeometry() : area;
    const QSize frame = frame_;
    QPoint topLeft(around.x() + (around.width() - frame.width()) / 2,
                   around.y() + (around.height() - frame.height()) / 2);
    // Within the work area, the top left corner first.
    topLeft.setX(std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - frame.width())));
    topLeft.setY(std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - frame.height())));
    window_->move(topLeft);
  }

  static constexpr int kTicks = 250;  // five seconds: a busy window manager may take that long

  QWidget* window_;
  QWidget* owner_;
  QSize frame_{-1, -1};  // the frame's size when last centred
  QTimer watch_;
  int ticks_ = 0;
};

}  // namespace

void KeepCentred(QWidget* window, QWidget* owner) { new Centring(window, owner); }

}  // namespace tolmira::ui
