// Helpers for driving modal windows from a test: a modal loop blocks the test until something
// closes it, so a timer watches for the next modal window and hands it to the test.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "ui/calculator_app.h"

namespace tolmira::support {

// Calls `handle` once with the first modal window (other than `except`) that becomes active
// after this is made; the watch ends with this object.
class ModalWatch {
 public:
  explicit ModalWatch(std::function<void(QWidget*)> handle, QWidget* except = nullptr)
      : handle_(std::move(handle)), except_(except) {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      // Shown is not enough: until it is active, keys and help requests still go to its owner.
      if (modal == nullptr || modal == except_ || !modal->isVisible() ||
          QApplication::activeWindow() != modal) {
        return;
      }
      timer_.stop();
      fired_ = true;
      handle_(modal);
    });
    timer_.start();
  }
  bool fired() const { return fired_; }

 private:
  QTimer timer_;
  std::function<void(QWidget*)> handle_;
  QPointer<QWidget> except_;
  bool fired_ = false;
};

// Waits for a window of kind T to be in front, modal and active, then hands it over once: for a
// test that meets more than one kind of window in turn.
template <typename T>
class WatchFor {
 public:
  explicit WatchFor(std::function<void(T*)> handle) : handle_(std::move(handle)) {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* modal = qobject_cast<T*>(QApplication::activeModalWidget());
      if (modal == nullptr || !modal->isVisible() || QApplication::activeWindow() != modal) return;
      timer_.stop();
      fired_ = true;
      handle_(modal);
    });
    timer_.start();
  }
  bool fired() const { return fired_; }

 private:
  QTimer timer_;
  std::function<void(T*)> handle_;
  bool fired_ = false;
};

// What a message box showed, and where the focus was while it was open.
struct SeenMessage {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttons = 0;
  bool modal = false;
  QWidget* focusWhileOpen = nullptr;
  unsigned helpContext = 0;
};

// Records a message box and dismisses it with its OK button.
inline std::function<void(QWidget*)> RecordAndDismiss(SeenMessage& seen) {
  return [&seen](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box == nullptr) return;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    seen.buttons = static_cast<int>(box->buttons().size());
    seen.modal = box->isModal();
    seen.focusWhileOpen = box->parentWidget() != nullptr ? box->parentWidget()->focusWidget()
                                                         : nullptr;
    seen.helpContext = ui::CCalculatorApp::instance()->CurrentHelpContext();
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  };
}

}  // namespace tolmira::support

// main() for the window tests: the real application object, so that fonts, translations and
// the icon are set up as in the program.
#define TOLMIRA_UI_TEST_MAIN(TestClass)                   \
  int main(int argc, char** argv) {                       \
    tolmira::ui::CCalculatorApp app(argc, argv);          \
    TestClass test;                                       \
    return QTest::qExec(&test, argc, argv);               \
  }
