// Random keys over every Qt window: from the calculator, each window of the window menu opened
// by its letter, then a few hundred keys a person might press (Tab and Shift+Tab, the arrows,
// Enter, Esc, F10 and the menus' letters, the access keys with Alt, digits, units, Ctrl+A, Ctrl+C,
// Backspace), wherever the focus is: in a box, a list, a nested window, a menu or a message box.
// Nothing may crash (AddressSanitizer watches every access), and the calculator always comes
// back. A fixed seed for each round, so that a failure repeats (TOLMIRA_KEYS_TRACE=1 prints each
// key and where it went); F1 is left out, as it starts the desktop's browser.
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <cctype>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "res/string_table.h"
#include "res/window_list.h"
#include "tests/support/qt/calculator_fixture.h"

using namespace tolmira;

namespace {

struct Key {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

// Weighted towards what moves around and what the inputs take.
std::vector<Key> Alphabet() {
  std::vector<Key> keys;
  const auto add = [&](Qt::Key key, Qt::KeyboardModifiers modifiers, int weight) {
    for (int i = 0; i < weight; ++i) keys.push_back({key, modifiers});
  };
  add(Qt::Key_Tab, Qt::NoModifier, 8);
  add(Qt::Key_Backtab, Qt::ShiftModifier, 3);
  for (Qt::Key arrow : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right}) add(arrow, Qt::NoModifier, 2);
  for (Qt::Key other : {Qt::Key_Home, Qt::Key_End, Qt::Key_PageDown, Qt::Key_Space, Qt::Key_Backspace, Qt::Key_Delete}) {
    add(other, Qt::NoModifier, 1);
  }
  add(Qt::Key_Return, Qt::NoModifier, 3);
  add(Qt::Key_Escape, Qt::NoModifier, 2);
  add(Qt::Key_F10, Qt::NoModifier, 2);
  add(Qt::Key_A, Qt::ControlModifier, 2);
  add(Qt::Key_C, Qt::ControlModifier, 1);
  for (int digit = Qt::Key_0; digit <= Qt::Key_9; ++digit) add(static_cast<Qt::Key>(digit), Qt::NoModifier, 2);
  for (Qt::Key text : {Qt::Key_Period, Qt::Key_Comma, Qt::Key_Minus, Qt::Key_E, Qt::Key_K, Qt::Key_M, Qt::Key_X,
                       Qt::Key_N, Qt::Key_O}) {
    add(text, Qt::NoModifier, 1);
  }
  // Every letter, plain (a menu's entries) and with Alt (a window's access keys).
  for (int letter = Qt::Key_A; letter <= Qt::Key_Z; ++letter) {
    add(static_cast<Qt::Key>(letter), Qt::NoModifier, 1);
    add(static_cast<Qt::Key>(letter), Qt::AltModifier, 1);
  }
  return keys;
}

// Where a key lands: an open menu, else the focused widget, else the active window.
QWidget* KeyTarget() {
  if (QWidget* popup = QApplication::activePopupWidget()) return popup;
  if (QWidget* focus = QApplication::focusWidget()) return focus;
  if (QWidget* active = QApplication::activeWindow()) return active;
  return QApplication::activeModalWidget();
}

// Sends `count` keys a millisecond apart, from whichever loop is running: a key that opens a modal
// window or a menu blocks in its own loop, where the next key goes on. Each key has a timer of its
// own (a timer is never run again while its handler runs), and a real one: a zero-time one is a
// posted event, which a loop nested in a posted event's handler can leave undelivered.
class KeyRun {
 public:
  KeyRun(ui::CCalculatorDlg& calculator, unsigned seed, int count)
      : calculator_(calculator), random_(seed), keys_(Alphabet()), left_(count) {}
  void Start() { QTimer::singleShot(1, [this] { Next(); }); }
  bool done() const { return done_; }
  int sent() const { return sent_; }

 private:
  void Next() {
    if (qEnvironmentVariableIsSet("TOLMIRA_KEYS_TRACE")) qInfo("next, %d left", left_);
    if (left_ == 0) {
      Unwind();
      return;
    }
    // Enter or Esc in the calculator ends it; as the program would start again, so does the run.
    if (QApplication::activeModalWidget() == nullptr && QApplication::activePopupWidget() == nullptr &&
        !calculator_.isVisible()) {
      calculator_.show();
    }
    // The window in front once the one over it has closed, as the desktop puts it back.
    if (QApplication::activeWindow() == nullptr && QApplication::activePopupWidget() == nullptr) {
      QWidget* front = QApplication::activeModalWidget() != nullptr ? QApplication::activeModalWidget() : &calculator_;
      front->activateWindow();
    }
    QTimer::singleShot(1, [this] { Next(); });
    QWidget* target = KeyTarget();
    if (target == nullptr) return;  // nothing active for a turn: try again
    const Key& key = keys_[std::uniform_int_distribution<std::size_t>(0, keys_.size() - 1)(random_)];
    --left_;
    ++sent_;
    if (qEnvironmentVariableIsSet("TOLMIRA_KEYS_TRACE")) {
      qInfo("%d: key %x mods %x to %s (%s)", sent_, key.key, unsigned(key.modifiers), target->metaObject()->className(),
            qPrintable(target->window()->windowTitle()));
    }
    QTest::keyClick(target, key.key, key.modifiers);
    if (qEnvironmentVariableIsSet("TOLMIRA_KEYS_TRACE")) qInfo("%d done", sent_);
  }
  // Closes whatever is still open over the calculator, one Esc a turn.
  void Unwind() {
    QWidget* over = QApplication::activePopupWidget() != nullptr ? QApplication::activePopupWidget()
                                                                 : QApplication::activeModalWidget();
    if (over == nullptr || over == &calculator_) {
      done_ = true;
      return;
    }
    QTimer::singleShot(1, [this] { Unwind(); });
    QTest::keyClick(over, Qt::Key_Escape);
  }

  ui::CCalculatorDlg& calculator_;
  std::mt19937 random_;
  std::vector<Key> keys_;
  int left_;
  int sent_ = 0;
  bool done_ = false;
};

}  // namespace

class RandomKeysTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() { f_.Open(); }
  void cleanup() { f_.Close(); }
  void overEachWindow_data();
  void overEachWindow();

 private:
  support::CalculatorFixture f_;
};

void RandomKeysTest::overEachWindow_data() {
  QTest::addColumn<char>("letter");  // the window's letter in the window menu; 0: the calculator
  QTest::addColumn<unsigned>("seed");
  QTest::newRow("the calculator") << '\0' << 1U;
  unsigned seed = 2;
  for (const res::WindowEntry& window : res::kWindows) {
    // The About box's text is the string table's, the others' their entry's.
    const std::string_view text = window.menuString != 0 ? res::StringResource(window.menuString) : window.menuText;
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(res::AccessLetter(text))));
    QTest::newRow(std::string(window.key).c_str()) << letter << seed++;
  }
}

void RandomKeysTest::overEachWindow() {
  QFETCH(char, letter);
  QFETCH(unsigned, seed);
  constexpr int kKeys = 800;
  qInfo("seed %u, %d keys", seed, kKeys);
  KeyRun run(f_.dialog(), seed, kKeys);
  // The window first, by its letter; the keys run inside it and wherever they lead.
  std::unique_ptr<support::ModalWatch> opened;
  if (letter != '\0') {
    opened = std::make_unique<support::ModalWatch>([&](QWidget*) { run.Start(); }, &f_.dialog());
    f_.pressInWindowMenu(letter);
  } else {
    run.Start();
  }
  QTRY_VERIFY_WITH_TIMEOUT(run.done(), 240000);
  QCOMPARE(run.sent(), kKeys);
  // The calculator still answers: a key in a box reaches it.
  if (!f_.dialog().isVisible()) f_.dialog().show();
  f_.type(res::IDC_BAUD, QStringLiteral("9600"));
  QCOMPARE(f_.line(res::IDC_BAUD)->text(), QStringLiteral("9600"));
}

TOLMIRA_UI_TEST_MAIN(RandomKeysTest)
#include "random_keys_test.moc"
