// A calculator window open and active for one test, with the few ways a test reaches into it:
// its boxes and buttons by number, typing into a box, and running an action that must (or must
// not) show a message box.
#pragma once

#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

#include "core/crystal_plan_view.h"
#include "core/link_budget_input.h"
#include "tests/support/qt/modal_helpers.h"
#include "ui/calculator_dlg.h"

namespace tolmira::support {

// An input's place among its window's inputs: the table's and the frame's budget, the planner's.
inline std::size_t At(BudgetInput input) { return static_cast<std::size_t>(input); }
inline std::size_t At(PlanInput input) { return static_cast<std::size_t>(input); }

// The message of a rejected real number.
inline const QString kNumberMessage = QStringLiteral("请键入一个数。");

class CalculatorFixture {
 public:
  // Opens a new calculator; call from the test's init().
  void Open() {
    dialog_ = std::make_unique<ui::CCalculatorDlg>();
    finished_ = std::make_unique<QSignalSpy>(dialog_.get(), &QDialog::finished);
    dialog_->show();
    dialog_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
  }
  // Closes it; call from the test's cleanup().
  void Close() {
    finished_.reset();
    dialog_.reset();
  }

  ui::CCalculatorDlg& dialog() const { return *dialog_; }
  // How often the dialog has ended.
  qsizetype finishedCount() const { return finished_->size(); }

  QLineEdit* line(int id) const { return qobject_cast<QLineEdit*>(dialog_->control(id)); }
  QPlainTextEdit* code() const {
    return qobject_cast<QPlainTextEdit*>(dialog_->control(res::IDC_CODE));
  }
  QPushButton* button(int id) const { return qobject_cast<QPushButton*>(dialog_->control(id)); }

  // Replaces a box's text by typing, as a user would after selecting it all.
  void type(int id, const QString& text) const {
    line(id)->setFocus();
    line(id)->selectAll();
    QTest::keyClicks(line(id), text);
  }

  // Runs `action`, which must show exactly one message, and returns what it showed.
  SeenMessage expectMessage(const std::function<void()>& action) const {
    SeenMessage seen;
    ModalWatch watch(RecordAndDismiss(seen), dialog_.get());
    action();
    QTest::qVerify(QTest::qWaitFor([&] { return watch.fired(); }), "watch.fired()",
                   "a message box appeared", __FILE__, __LINE__);
    return seen;
  }
  void expectNoMessage(const std::function<void()>& action) const {
    ModalWatch watch([](QWidget* modal) { modal->close(); }, dialog_.get());
    action();
    QTest::qWait(30);
    QVERIFY(!watch.fired());
  }

  // Opens the window menu as a user does from the keyboard, with F10, and presses the letter of
  // one of its entries.
  void pressInWindowMenu(char letter) const {
    // Back in front once the last window over it has closed, as the desktop puts it back.
    dialog_->activateWindow();
    QTest::qVerify(QTest::qWaitForWindowActive(dialog_.get()), "active", "the calculator in front", __FILE__, __LINE__);
    QTimer::singleShot(0, [letter] {
      QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr);
      QTest::keyClick(QApplication::activePopupWidget(), letter);
    });
    QWidget* focus = dialog_->focusWidget() != nullptr ? dialog_->focusWidget() : dialog_.get();
    QTest::keyClick(focus, Qt::Key_F10);
  }

  // Opens the window's context menu with a right click on a button and picks entry `index`.
  void chooseFromContextMenu(int index) const {
    QTimer::singleShot(0, [index] {
      QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr);
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      menu->setActiveAction(menu->actions()[index]);
      QTest::keyClick(menu, Qt::Key_Return);
    });
    QWidget* target = button(res::IDC_GENERATE);
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), target->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(target, &click);
  }

 private:
  std::unique_ptr<ui::CCalculatorDlg> dialog_;
  std::unique_ptr<QSignalSpy> finished_;
};

}  // namespace tolmira::support
