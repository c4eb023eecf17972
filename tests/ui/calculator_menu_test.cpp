// The calculator's window menu: the About box and the bit-rate error table it opens.
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <memory>

#include "res/resource.h"
#include "tests/support/qt/calculator_fixture.h"
#include "tests/support/qt/laid_out.h"
#include "ui/view_dialog.h"
#include "ui/view_list.h"
#include "ui/core_text.h"
#include "core/link_budget_input.h"
#include "core/self_check_code.h"
#include "res/window_list.h"
#include "ui/tolerance_dlg.h"

using namespace tolmira;
using support::ModalWatch;
using support::RecordAndDismiss;
using support::SeenMessage;
using support::WatchFor;

class CalculatorMenuTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() { f_.Open(); }
  void cleanup() { f_.Close(); }

  void contextMenuOpensAbout();
  void keyboardOpensTheMenuFromAnywhere_data();
  void keyboardOpensTheMenuFromAnywhere();
  void tableIsAMatrixThatFitsTheWindow();
  void bestAmongTheDividersThatReachTheRate();
  void tableFollowsTheLinkBudget();
  void bitRateTableNeedsAValidCrystal();
  void copySelfCheckingCodeTakesTheBoxes();
  void copySelfCheckingCodeChecksTheTablesLink();
  void copySelfCheckingCodeAsksForItsTolerance();

 private:
  // 复制自检代码 chosen from the window menu, its tolerance box answered: what the box showed,
  // then `typed` over it (nothing: as it stands) and Enter; each message after it recorded and
  // dismissed, until `messages` have been seen.
  QString copyWithTolerance(const QString* typed, std::vector<SeenMessage>& seen, int messages);
  void withTable(const QString& crystal, const std::function<void(ui::ViewDialog&)>& inspect);
  support::CalculatorFixture f_;
  std::vector<QString> clipboardWhileTold_;  // the clipboard as each message of a copy showed
};

void CalculatorMenuTest::contextMenuOpensAbout() {
  const QString aboutEntry = QStringLiteral("关于 Tolmira(&A)...");
  const auto chooseAbout = [&](bool& menuSeen, QPointer<QWidget>& aboutSeen) {
    // The menu is a popup, not a modal window: watch for it separately.
    auto* timer = new QTimer(&f_.dialog());
    timer->setInterval(10);
    connect(timer, &QTimer::timeout, [&, timer] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr) return;
      timer->stop();
      timer->deleteLater();
      // One entry a window of the list, then the commands, About first.
      menuSeen = menu->actions().size() == static_cast<qsizetype>(std::size(res::kWindows) + std::size(res::kMenuCommands)) &&
                 menu->actions()[0]->text() == aboutEntry;
      menu->setActiveAction(menu->actions()[0]);
      QTest::keyClick(menu, Qt::Key_Return);
    });
    timer->start();
    return std::make_unique<ModalWatch>(
        [&aboutSeen](QWidget* modal) {
          aboutSeen = modal;
          QTest::keyClick(modal, Qt::Key_Escape);
        },
        &f_.dialog());
  };

  // A right click on a button (outside the edit boxes).
  {
    bool menuSeen = false;
    QPointer<QWidget> aboutSeen;
    auto watch = chooseAbout(menuSeen, aboutSeen);
    QWidget* target = f_.button(res::IDC_SOLVE_BAUD);
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), target->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(target, &click);
    QTRY_VERIFY(watch->fired());
    QVERIFY(menuSeen);
    QVERIFY(aboutSeen.isNull());  // the box was an About box, now gone
  }
  // Shift+F10 with the focus on a button.
  {
    bool menuSeen = false;
    QPointer<QWidget> aboutSeen;
    auto watch = chooseAbout(menuSeen, aboutSeen);
    f_.button(res::IDC_GENERATE)->setFocus();
    QTest::keyClick(f_.button(res::IDC_GENERATE), Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(watch->fired());
    QVERIFY(menuSeen);
  }
  QVERIFY(f_.dialog().isVisible());
}

// Alt+Space and F10 reach the window menu from a box too, where Shift+F10 and the Menu key open
// the box's own edit menu; Shift+F10 on a button still opens it. Opened from the keyboard, its
// first entry is highlighted, so that Enter alone opens the About box.
void CalculatorMenuTest::keyboardOpensTheMenuFromAnywhere_data() {
  QTest::addColumn<int>("focus");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::newRow("Alt+Space in the crystal box") << int{res::IDC_CRYSTAL} << int{Qt::Key_Space}
                                                << int{Qt::AltModifier};
  QTest::newRow("Alt+Space in the code box") << int{res::IDC_CODE} << int{Qt::Key_Space}
                                             << int{Qt::AltModifier};
  QTest::newRow("F10 in the bit-rate box") << int{res::IDC_BAUD} << int{Qt::Key_F10}
                                           << int{Qt::NoModifier};
  QTest::newRow("Shift+F10 on a button") << int{res::IDC_GENERATE} << int{Qt::Key_F10}
                                         << int{Qt::ShiftModifier};
}

void CalculatorMenuTest::keyboardOpensTheMenuFromAnywhere() {
  QFETCH(int, focus);
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QWidget* target = f_.dialog().control(focus);
  target->setFocus();
  const QString before = focus == res::IDC_CODE ? f_.code()->toPlainText() : QString();
  bool highlighted = false;
  QTimer::singleShot(0, [&] {
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QTRY_VERIFY(menu->activeAction() != nullptr);
    highlighted = menu->activeAction() == menu->actions().constFirst();
    QTest::keyClick(menu, Qt::Key_Return);  // no Down first
  });
  ModalWatch about([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); }, &f_.dialog());
  QTest::keyClick(target, static_cast<Qt::Key>(key), static_cast<Qt::KeyboardModifiers>(modifiers));
  QTRY_VERIFY(about.fired());
  QVERIFY(highlighted);
  if (focus == res::IDC_CODE) QCOMPARE(f_.code()->toPlainText(), before);  // no blank typed
}

// Opens the table for the crystal typed in, hands it to `inspect`, then closes it.
void CalculatorMenuTest::withTable(const QString& crystal,
                                   const std::function<void(ui::ViewDialog&)>& inspect) {
  f_.type(res::IDC_CRYSTAL, crystal);
  bool seen = false;
  ModalWatch watch(
      [&](QWidget* modal) {
        auto* tableDialog = qobject_cast<ui::ViewDialog*>(modal);
        QVERIFY(tableDialog != nullptr);
        seen = true;
        inspect(*tableDialog);
        QTest::keyClick(tableDialog->list(0), Qt::Key_Escape);
      },
      &f_.dialog());
  f_.chooseFromContextMenu(1);
  QTRY_VERIFY(watch.fired());
  QVERIFY(seen);
  QVERIFY(f_.dialog().isVisible());
}

void CalculatorMenuTest::tableIsAMatrixThatFitsTheWindow() {
  withTable(QStringLiteral("11059200"), [](ui::ViewDialog& dialog) {
    QTableWidget* table = dialog.list(0);
    QCOMPARE(table->rowCount(), 17);  // one row a bit rate
    QCOMPARE(table->columnCount(), 1 + 3 * 3 + 1);
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("分频 1\n计数"));
    QCOMPARE(table->horizontalHeaderItem(9)->text(), QStringLiteral("分频 32\n误差"));
    // 115200 is the 11th rate; with divider 1 the count is exactly 6.
    QCOMPARE(table->item(10, 0)->text(), QStringLiteral("115200"));
    QCOMPARE(table->item(10, 1)->text(), QStringLiteral("6"));
    QCOMPARE(table->item(10, 2)->text(), QStringLiteral("0x05"));
    QCOMPARE(table->item(10, 3)->text(), QStringLiteral("+0.00 % ★"));
    QCOMPARE(table->item(10, 10)->text(), QStringLiteral("分频 1 ✓"));
    QCOMPARE(table->item(10, 9)->text(), QStringLiteral("太快 ×"));  // divider 32 cannot reach it
    // Every row and column in view at the default size.
    QCOMPARE(table->verticalScrollBar()->maximum(), 0);
    QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
    support::ExpectLaidOutAroundList(dialog, table);

    table->selectRow(10);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("晶振频率：11059200 Hz\n帧格式\t8N1\n晶振容差 ±ppm\t0\n对端误差 ±%\t0\n对端\t任意\n"
                            "对端采样\t16 倍 三取二\n\n"
                            "波特率\t分频\t计数\tU0BRG\t十六进制\t实际波特率\t误差\t评价\t最佳\t帧\t余量\t链路\n"
                            "115200\t1\t6\t5\t0x05\t115200.00\t+0.00 %\t好\t是\t8N1\t+4.58 %\t可行\n"
                            "115200\t8\t1\t0\t0x00\t86400.00\t-25.00 %\t差\t否\t8N1\t-28.76 %\t不可行\n"
                            "115200\t32\t—\t—\t—\t太快\t—\t差\t否\t8N1\t—\t不可行\n"));
  });
}

void CalculatorMenuTest::bestAmongTheDividersThatReachTheRate() {
  withTable(QStringLiteral("20000000"), [](ui::ViewDialog& dialog) {
    QTableWidget* table = dialog.list(0);
    // 1000000 bit/s: divider 1 gives +25 %, the others do not reach it: the best there is, bad.
    QCOMPARE(table->item(16, 3)->text(), QStringLiteral("+25.00 % ×"));
    QCOMPARE(table->item(16, 10)->text(), QStringLiteral("分频 1 ×"));
    // 9600 bit/s: divider 1 is best at +0.16 %; divider 8 gives 9765.625, shown half up.
    QCOMPARE(table->item(5, 3)->text(), QStringLiteral("+0.16 % ★"));
    QCOMPARE(table->item(5, 6)->text(), QStringLiteral("+1.73 % !"));
    QCOMPARE(table->item(5, 6)->toolTip(), QStringLiteral("实际波特率 9765.63\n8N1 余量 2.85 %"));
    QVERIFY(table->item(5, 6)->background().color() != table->item(5, 3)->background().color());
  });
}

// The budget's inputs, typed as a user types them: the ratings follow as soon as a tolerance is
// given, and a text out of range is named and changes nothing.
void CalculatorMenuTest::tableFollowsTheLinkBudget() {
  withTable(QStringLiteral("20000000"), [](ui::ViewDialog& dialog) {
    QTableWidget* table = dialog.list(0);
    const QColor usable = table->item(5, 6)->background().color();
    QTest::keyClick(&dialog, Qt::Key_F, Qt::AltModifier);  // the label's mnemonic
    QCOMPARE(dialog.focusWidget(), dialog.input(support::At(BudgetInput::kFrame)));
    dialog.input(support::At(BudgetInput::kFrame))->selectAll();
    QTest::keyClicks(dialog.input(support::At(BudgetInput::kFrame)), QStringLiteral("9E1"));
    QTest::keyClick(&dialog, Qt::Key_E, Qt::AltModifier);
    QCOMPARE(dialog.focusWidget(), dialog.input(support::At(BudgetInput::kPeerError)));
    dialog.input(support::At(BudgetInput::kPeerError))->selectAll();
    QTest::keyClicks(dialog.input(support::At(BudgetInput::kPeerError)), QStringLiteral("3.4"));
    // 9600 as 9E1 against ±3.4 %: divider 1 (+0.16 %) just works, 8 and 32 (+1.73 %) do not:
    // 1.0173 / 0.966 = 105.31 %, 1.52 % beyond 103.78 %.
    QCOMPARE(table->item(5, 3)->text(), QStringLiteral("+0.16 % ★"));
    QCOMPARE(table->item(5, 6)->text(), QStringLiteral("+1.73 % ×"));
    QVERIFY(table->item(5, 6)->background().color() != usable);
    QVERIFY(table->item(5, 6)->toolTip().endsWith(QStringLiteral("9E1 不可行，超出 1.52 %")));
    QCOMPARE(table->item(5, 10)->text(), QStringLiteral("分频 1 !"));
    QVERIFY(dialog.note()->text().isEmpty());

    table->selectRow(5);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    QVERIFY(copied.contains(QStringLiteral("\t9E1\t-1.52 %\t不可行\n")));

    // A negative error is named with the range, and the table stays as it was.
    dialog.input(support::At(BudgetInput::kPeerError))->selectAll();
    QTest::keyClicks(dialog.input(support::At(BudgetInput::kPeerError)), QStringLiteral("-1"));
    QCOMPARE(dialog.note()->text(), QStringLiteral("对端误差为 0 到 20 %。\n列表仍按上次可读的输入：对端误差 ±% 3.4"));
    QVERIFY(ui::IsGreyed(*table));  // it stands for ±3.4 %
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), copied);
    dialog.input(support::At(BudgetInput::kFrame))->selectAll();
    QTest::keyClicks(dialog.input(support::At(BudgetInput::kFrame)), QStringLiteral("8X1"));
    QVERIFY(dialog.note()->text().startsWith(QStringLiteral("帧格式为")));
  });
}

void CalculatorMenuTest::bitRateTableNeedsAValidCrystal() {
  f_.type(res::IDC_CRYSTAL, QStringLiteral("20 MHz"));
  const SeenMessage seen = f_.expectMessage([&] { f_.chooseFromContextMenu(1); });
  QCOMPARE(seen.text, support::kNumberMessage);
  QTest::qWait(30);
  QCOMPARE(QApplication::activeModalWidget(), nullptr);  // and no table after it
  QCOMPARE(f_.dialog().focusWidget(), f_.line(res::IDC_CRYSTAL));
}

// F10, then K: the self-checking code for the boxes' crystal, bit rate and divider and 2 % on the
// clipboard, the same text tolmira-cli code --self-check 2 writes (core/self_check_code.h), and
// 已复制。; where that code would stop its own build, the message says so first and the code
// is copied all the same; a crystal of a fraction of a hertz gets its message and leaves the
// clipboard as it was.
void CalculatorMenuTest::copySelfCheckingCodeTakesTheBoxes() {
  f_.type(res::IDC_CRYSTAL, QStringLiteral("18432000"));
  f_.type(res::IDC_BAUD, QStringLiteral("115200"));
  f_.type(res::IDC_CLKDIV, QStringLiteral("1"));
  QApplication::clipboard()->setText(QStringLiteral("before"));
  std::vector<SeenMessage> seen;
  QCOMPARE(copyWithTolerance(nullptr, seen, 1), QStringLiteral("2"));
  QCOMPARE(seen[0].text, QStringLiteral("已复制。"));
  QCOMPARE(seen[0].icon, QMessageBox::Information);
  QCOMPARE(QApplication::clipboard()->text(), ui::FromCore(SelfCheckingCode({18432000, 115200, 1, 200})));
  QCOMPARE(f_.line(res::IDC_BRG)->text(), QStringLiteral("1"));  // nothing written back

  // 8 at 18.432 MHz counts 1.25, so 1: +25 %, which stops the build.
  f_.type(res::IDC_CLKDIV, QStringLiteral("8"));
  QApplication::clipboard()->setText(QStringLiteral("before"));
  seen.clear();
  copyWithTolerance(nullptr, seen, 2);
  const SeenMessage& told = seen[0];
  const SeenMessage& confirmed = seen[1];
  QVERIFY(told.text.startsWith(QStringLiteral("复制的自检代码会使编译停止：UART0_BAUD（生成时 115200）")));
  QVERIFY(told.text.endsWith(QStringLiteral("（实际误差 +25.00 %）。")));
  QCOMPARE(told.icon, QMessageBox::Warning);
  QCOMPARE(clipboardWhileTold_.front(), QStringLiteral("before"));  // told before it copies
  QCOMPARE(confirmed.text, QStringLiteral("已复制。"));
  QCOMPARE(QApplication::clipboard()->text(), ui::FromCore(SelfCheckingCode({18432000, 115200, 8, 200})));
  QApplication::clipboard()->setText(QStringLiteral("before"));
  f_.type(res::IDC_CRYSTAL, QStringLiteral("18432000.5"));
  seen.clear();
  copyWithTolerance(nullptr, seen, 1);
  QCOMPARE(seen[0].text, QStringLiteral("自检代码需要整数赫兹的晶振频率（1 到 2147483648 Hz）、整数的波特率和 1、8 或 32 的时钟分频。"));
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
}

// A budget typed in the table reaches 复制自检代码 through the link the windows share: the code
// then checks the link, and without a budget again the error within 2 %.
void CalculatorMenuTest::copySelfCheckingCodeChecksTheTablesLink() {
  f_.type(res::IDC_BAUD, QStringLiteral("115200"));
  f_.type(res::IDC_CLKDIV, QStringLiteral("1"));
  const auto typeBudget = [&](const QString& ppm) {
    withTable(QStringLiteral("18432000"), [&](ui::ViewDialog& dialog) {
      QTest::keyClick(&dialog, Qt::Key_E, Qt::AltModifier);
      dialog.input(support::At(BudgetInput::kPeerError))->selectAll();
      QTest::keyClicks(dialog.input(support::At(BudgetInput::kPeerError)), ppm);
    });
  };
  typeBudget(QStringLiteral("1.5"));
  const SeenMessage copied = f_.expectMessage([&] { f_.pressInWindowMenu('k'); });
  QCOMPARE(copied.text, QStringLiteral("已复制。"));
  const SelfCheckLink link{*ReadBudget("8N1", "0", "1.5").budget, 0};
  QCOMPARE(QApplication::clipboard()->text(), ui::FromCore(SelfCheckingCode({18432000, 115200, 1, 0}, link)));
  QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("链路：8N1，本方晶振 ±0 ppm，对端 ±1.5 %")));

  typeBudget(QStringLiteral("0"));
  std::vector<SeenMessage> seen;
  copyWithTolerance(nullptr, seen, 1);
  QCOMPARE(QApplication::clipboard()->text(), ui::FromCore(SelfCheckingCode({18432000, 115200, 1, 200})));
}

QString CalculatorMenuTest::copyWithTolerance(const QString* typed, std::vector<SeenMessage>& seen, int messages) {
  QString shown;
  clipboardWhileTold_.clear();
  std::vector<std::unique_ptr<WatchFor<QMessageBox>>> watches;
  // Each message box in turn, a watch for the next made once one has been seen.
  std::function<void()> watchNext = [&] {
    watches.push_back(std::make_unique<WatchFor<QMessageBox>>([&](QMessageBox* box) {
      clipboardWhileTold_.push_back(QApplication::clipboard()->text());
      seen.emplace_back();
      support::RecordAndDismiss(seen.back())(box);
      if (static_cast<int>(seen.size()) < messages) watchNext();
    }));
  };
  WatchFor<ui::CToleranceDlg> ask([&](ui::CToleranceDlg* box) {
    auto* edit = qobject_cast<QLineEdit*>(box->control(res::IDC_TOLERANCE));
    shown = edit->text();
    if (typed != nullptr) {
      QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(edit, *typed);
    }
    watchNext();
    QTest::keyClick(edit, Qt::Key_Return);
  });
  f_.pressInWindowMenu('k');
  const bool all = QTest::qWaitFor([&] { return static_cast<int>(seen.size()) >= messages; });
  QTest::qVerify(all, "seen", "every message of the copy", __FILE__, __LINE__);
  seen.resize(static_cast<std::size_t>(messages));  // so that a failed run reads on safely
  return shown;
}

// Without a link to check, 复制自检代码 asks for the error allowed, starting from the last one
// given; one that does not read is told over the box, which stays; Escape copies nothing.
void CalculatorMenuTest::copySelfCheckingCodeAsksForItsTolerance() {
  f_.type(res::IDC_CRYSTAL, QStringLiteral("18432000"));
  f_.type(res::IDC_BAUD, QStringLiteral("115200"));
  f_.type(res::IDC_CLKDIV, QStringLiteral("1"));
  const QString tight = QStringLiteral("0.5");
  std::vector<SeenMessage> seen;
  copyWithTolerance(&tight, seen, 1);
  QCOMPARE(QApplication::clipboard()->text(), ui::FromCore(SelfCheckingCode({18432000, 115200, 1, 50})));

  // Kept: the box starts from it; one beyond 50 % is refused over the box, and Escape leaves it.
  QApplication::clipboard()->setText(QStringLiteral("before"));
  QString shown;
  SeenMessage refused;
  bool stayed = false;
  WatchFor<ui::CToleranceDlg> ask([&](ui::CToleranceDlg* box) {
    auto* edit = qobject_cast<QLineEdit*>(box->control(res::IDC_TOLERANCE));
    shown = edit->text();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, QStringLiteral("51"));
    auto refusal = std::make_unique<WatchFor<QMessageBox>>([&](QMessageBox* message) {
      support::RecordAndDismiss(refused)(message);
    });
    QTimer::singleShot(0, box, [&, box, edit] {
      QTRY_VERIFY(refusal->fired());
      QTRY_VERIFY(QApplication::activeModalWidget() == box);
      stayed = box->isVisible();
      QTest::keyClick(edit, Qt::Key_Escape);
    });
    QTest::keyClick(edit, Qt::Key_Return);
    QTRY_VERIFY(!box->isVisible());
  });
  f_.pressInWindowMenu('k');
  QTRY_VERIFY(ask.fired());
  QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
  QCOMPARE(shown, QStringLiteral("0.5"));
  QCOMPARE(refused.text, QStringLiteral("允许的误差为 0 到 50 的百分数，至多两位小数。"));
  QVERIFY(stayed);
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
}

TOLMIRA_UI_TEST_MAIN(CalculatorMenuTest)
#include "calculator_menu_test.moc"
