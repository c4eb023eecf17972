// The crystal planner in the Qt window, driven as a user drives it: opened from the calculator's
// menu, rates typed, the ranked list read back from the list against the core's view, a crystal
// chosen with 使用 or a double click into the 晶振频率 box, nothing else changed.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include "res/resource.h"
#include "tests/support/planner_view_cases.h"
#include "tests/support/qt/calculator_fixture.h"
#include "tests/support/qt/laid_out.h"
#include "ui/view_dialog.h"
#include "ui/view_list.h"

using namespace tolmira;
using support::ModalWatch;

namespace {

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

int RowOf(const QTableWidget& list, const QString& crystal) {
  for (int r = 0; r < list.rowCount(); ++r) {
    if (list.item(r, 0)->text().startsWith(crystal + QLatin1Char(' '))) return r;
  }
  return -1;
}

// The crystals of the list in its order, and the frequencies of the exact lines, as shown.
std::vector<double> ListedCrystals(const QTableWidget& list) {
  std::vector<double> hz;
  for (int r = 0; r < list.rowCount(); ++r) hz.push_back(list.item(r, 0)->text().section(QLatin1Char(' '), 0, 0).toDouble());
  return hz;
}
std::vector<double> ShownExact(const QTableWidget& exact) {
  std::vector<double> hz;
  static const QRegularExpression kFrequency(QStringLiteral("(\\d+) Hz"));
  for (int r = 0; r < exact.rowCount(); ++r) {
    const QRegularExpressionMatch match = kFrequency.match(exact.item(r, 0)->text());
    if (match.hasMatch()) hz.push_back(match.captured(1).toDouble());
  }
  return hz;
}

}  // namespace

class CrystalPlannerTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() { f_.Open(); }
  void cleanup() { f_.Close(); }
  void theRatesTypedRankTheCrystalsAndUsePutsOneIntoTheCalculator();
  void aRateThatDoesNotReadIsNamedAndTheListStays();
  void escLeavesTheCalculatorAsItWas();
  void theListShowsEveryColumnAndADozenRows();
  void theWindowKeepsItsSizeWhileOnlyTextsChange();
  void theSharedCasesGiveTheCoresPlan();
  void reopensOverABudgetThatDoesNotRead();

 private:
  // Opens the planner from the menu and hands it to `inspect`, which ends it.
  void withPlanner(const std::function<void(ui::ViewDialog&)>& inspect) {
    bool seen = false;
    ModalWatch watch(
        [&](QWidget* modal) {
          auto* planner = qobject_cast<ui::ViewDialog*>(modal);
          QVERIFY(planner != nullptr);
          seen = true;
          inspect(*planner);
        },
        &f_.dialog());
    f_.pressInWindowMenu('p');  // F10, then the planner's letter
    QTRY_VERIFY(watch.fired());
    QVERIFY(seen);
  }
  support::CalculatorFixture f_;
};

// A budget text that does not read, left behind by Esc, is where the next opening starts: the
// planner opens on it with both its lists there, empty and greyed, and the text named. Its own
// inputs, the rates and the range, are as it was left too.
void CrystalPlannerTest::reopensOverABudgetThatDoesNotRead() {
  withPlanner([&](ui::ViewDialog& planner) {
    for (const auto& [access, text] : {std::pair{Qt::Key_B, QStringLiteral("9600 115200 10400")},
                                       std::pair{Qt::Key_O, QStringLiteral("20M")}}) {
      QTest::keyClick(&planner, access, Qt::AltModifier);  // 波特率(&B), 到(&O)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(QApplication::focusWidget(), text);
    }
    QTest::keyClick(&planner, Qt::Key_P, Qt::AltModifier);  // 晶振容差(&P)
    QCOMPARE(QApplication::focusWidget(), planner.input(support::At(PlanInput::kCrystalPpm)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  });
  QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);
  withPlanner([&](ui::ViewDialog& planner) {
    QCOMPARE(planner.input(support::At(PlanInput::kRates))->text(), QStringLiteral("9600 115200 10400"));
    QCOMPARE(planner.input(support::At(PlanInput::kTo))->text(), QStringLiteral("20M"));
    QCOMPARE(planner.input(support::At(PlanInput::kCrystalPpm))->text(), QStringLiteral("x"));
    QVERIFY(planner.note()->text().contains(QStringLiteral("晶振容差")));
    QCOMPARE(planner.list(CrystalPlanView::kRankedList)->rowCount(), 0);
    QCOMPARE(planner.list(CrystalPlanView::kExactList)->rowCount(), 0);
    QVERIFY(ui::IsGreyed(*planner.list(CrystalPlanView::kRankedList)));
    QVERIFY(ui::IsGreyed(*planner.list(CrystalPlanView::kExactList)));
    QVERIFY(!planner.control(res::IDOK)->isEnabled());  // 使用 takes nothing
    // Once it reads, the lists fill.
    planner.input(support::At(PlanInput::kCrystalPpm))->selectAll();
    QTest::keyClicks(planner.input(support::At(PlanInput::kCrystalPpm)), QStringLiteral("100"));
    QVERIFY(planner.list(CrystalPlanView::kRankedList)->rowCount() > 0);
    QVERIFY(!ui::IsGreyed(*planner.list(CrystalPlanView::kRankedList)));
    planner.reject();
  });
}

// The window grows around its list: every column in view, a dozen rows and the rest by scrolling;
// more rates, more columns and a wider window; fewer, a narrower list under the same inputs.
void CrystalPlannerTest::theListShowsEveryColumnAndADozenRows() {
  withPlanner([&](ui::ViewDialog& planner) {
    QTableWidget* list = planner.list(CrystalPlanView::kRankedList);
    const auto check = [&] {
      QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
      QCOMPARE(list->rowAt(list->viewport()->height() - 1), 11);
      QVERIFY(list->verticalScrollBar()->maximum() > 0);
      support::ExpectLaidOutAroundList(planner, list);
    };
    check();
    const int wide = list->width();
    QLineEdit* rates = planner.input(support::At(PlanInput::kRates));
    rates->selectAll();
    QTest::keyClicks(rates, QStringLiteral("1200 2400 4800 9600 19200 38400 57600 115200"));
    check();
    QVERIFY(list->width() > wide);
    QVERIFY(planner.width() >= list->geometry().right());
    rates->selectAll();
    QTest::keyClicks(rates, QStringLiteral("9600"));
    check();
    QVERIFY(list->width() < wide);
    planner.reject();
  });
}

// The window grows once for each change of its columns, never for a key that changes only texts:
// a tolerance typed, a range that leaves five crystals, a range turned around; and the user may
// make it larger, the list taking the room.
void CrystalPlannerTest::theWindowKeepsItsSizeWhileOnlyTextsChange() {
  withPlanner([&](ui::ViewDialog& planner) {
    const QSize size = planner.size();
    const QPoint at = planner.pos();
    const auto type = [&](PlanInput which, const QString& text) {
      planner.input(support::At(which))->selectAll();
      QTest::keyClicks(planner.input(support::At(which)), text);
      QCOMPARE(planner.size(), size);
      QCOMPARE(planner.pos(), at);
    };
    type(PlanInput::kCrystalPpm, QStringLiteral("100"));
    type(PlanInput::kPeerError, QStringLiteral("1.5"));
    type(PlanInput::kFrom, QStringLiteral("10M"));
    type(PlanInput::kTo, QStringLiteral("12M"));
    type(PlanInput::kFrom, QStringLiteral("20M"));
    QVERIFY(planner.note()->text().startsWith(QStringLiteral("起始频率不能高于终止频率。")));
    type(PlanInput::kFrom, QStringLiteral("1M"));
    // A third rate: a column more, a wider window.
    planner.input(support::At(PlanInput::kRates))->selectAll();
    QTest::keyClicks(planner.input(support::At(PlanInput::kRates)), QStringLiteral("9600 19200 115200"));
    QVERIFY(planner.width() != size.width());
    // Larger by hand: the list takes the room, the buttons stay as far from the corner.
    const QSize fitted = planner.size();
    const QSize list = planner.list(CrystalPlanView::kRankedList)->size();
    const auto corner = [&] { return planner.rect().bottomRight() - planner.control(res::IDCANCEL)->geometry().bottomRight(); };
    const QPoint before = corner();
    planner.resize(fitted + QSize(80, 60));
    QTRY_COMPARE(planner.list(CrystalPlanView::kRankedList)->size(), list + QSize(80, 60));
    QCOMPARE(corner(), before);
    QCOMPARE(planner.minimumSize(), fitted);
    planner.reject();
  });
}

void CrystalPlannerTest::theRatesTypedRankTheCrystalsAndUsePutsOneIntoTheCalculator() {
  const QString baud = f_.line(res::IDC_BAUD)->text();
  withPlanner([&](ui::ViewDialog& planner) {
    QCOMPARE(planner.focusWidget(), planner.input(support::At(PlanInput::kRates)));  // the rates first, all selected
    QTest::keyClicks(planner.input(support::At(PlanInput::kRates)), QStringLiteral("9600, 19200, 57600, 115200"));
    QTableWidget* list = planner.list(CrystalPlanView::kRankedList);
    const auto& view = dynamic_cast<const CrystalPlanView&>(planner.view());
    QCOMPARE(list->columnCount(), 8);
    QCOMPARE(list->horizontalHeaderItem(3)->text(), QStringLiteral("9600\n分频 U0BRG 误差"));
    QCOMPARE(list->rowCount(), static_cast<int>(view.rowCount()));
    for (int r = 0; r < list->rowCount(); ++r) {
      for (int c = 0; c < list->columnCount(); ++c) {
        QCOMPARE(list->item(r, c)->text(), Q(view.row(static_cast<std::size_t>(r))[static_cast<std::size_t>(c)].text));
      }
    }
    // Every rate exact on 11.0592 MHz: ranked with the best, ahead of 20 MHz.
    const int eleven = RowOf(*list, QStringLiteral("11059200"));
    QVERIFY(eleven >= 0);
    QCOMPARE(list->item(eleven, 0)->text(), QStringLiteral("11059200 ✓"));
    QCOMPARE(list->item(eleven, 1)->text(), list->item(0, 1)->text());
    QVERIFY(eleven < RowOf(*list, QStringLiteral("20000000")));
    QCOMPARE(planner.list(CrystalPlanView::kExactList)->item(0, 0)->text(), QStringLiteral("1843200 Hz（常备）"));
    QCOMPARE(planner.list(CrystalPlanView::kExactList)->item(1, 0)->text(), QStringLiteral("3686400 Hz（常备）"));
    list->setFocus();
    list->setCurrentCell(eleven, 0);
    QTest::mouseClick(qobject_cast<QPushButton*>(planner.control(res::IDOK)), Qt::LeftButton);
  });
  QCOMPARE(f_.line(res::IDC_CRYSTAL)->text(), QStringLiteral("11059200"));
  QCOMPARE(f_.line(res::IDC_BAUD)->text(), baud);  // nothing else changes

  // A double click on a row chooses it too.
  withPlanner([&](ui::ViewDialog& planner) {
    QTableWidget* list = planner.list(CrystalPlanView::kRankedList);
    const int row = RowOf(*list, QStringLiteral("18432000"));
    QVERIFY(row >= 0);
    const QRect cell = list->visualItemRect(list->item(row, 0));
    // A double click as the platform delivers it: a click, then the second press as a double one.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
  });
  QCOMPARE(f_.line(res::IDC_CRYSTAL)->text(), QStringLiteral("18432000"));
}

void CrystalPlannerTest::aRateThatDoesNotReadIsNamedAndTheListStays() {
  const QString crystal = f_.line(res::IDC_CRYSTAL)->text();
  QString first;
  withPlanner([&](ui::ViewDialog& planner) {
    QLineEdit* rates = planner.input(support::At(PlanInput::kRates));
    rates->selectAll();
    QTest::keyClicks(rates, QStringLiteral("9600."));  // still 9600
    const int rows = planner.list(CrystalPlanView::kRankedList)->rowCount();
    first = planner.list(CrystalPlanView::kRankedList)->item(0, 0)->text();
    QTest::keyClick(rates, Qt::Key_5);
    QCOMPARE(planner.note()->text(), Q(planner.view().note()));
    QVERIFY(planner.note()->text().startsWith(QStringLiteral("波特率为 1 到 8 个整数")));
    QVERIFY(planner.note()->text().endsWith(QStringLiteral("列表仍按上次可读的输入：波特率 9600.")));
    QCOMPARE(planner.list(CrystalPlanView::kRankedList)->rowCount(), rows);
    QCOMPARE(planner.list(CrystalPlanView::kRankedList)->item(0, 0)->text(), first);
    // The list greyed, and 使用, Enter and a double click take nothing from it.
    QVERIFY(ui::IsGreyed(*planner.list(CrystalPlanView::kRankedList)));
    QVERIFY(!planner.control(res::IDOK)->isEnabled());
    QCOMPARE(rates->property("rejected").toBool(), true);
    QTest::keyClick(rates, Qt::Key_Return);
    QVERIFY(planner.isVisible());
    const QRect cell = planner.list(CrystalPlanView::kRankedList)->visualItemRect(planner.list(CrystalPlanView::kRankedList)->item(0, 0));
    QTest::mouseDClick(planner.list(CrystalPlanView::kRankedList)->viewport(), Qt::LeftButton, {}, cell.center());
    QVERIFY(planner.isVisible());
    // Mended, Enter presses 使用, the default button: the first crystal of the list as it stands.
    QTest::keyClick(rates, Qt::Key_Backspace);
    QVERIFY(!ui::IsGreyed(*planner.list(CrystalPlanView::kRankedList)));
    QCOMPARE(rates->property("rejected").toBool(), false);
    QTest::keyClick(rates, Qt::Key_Return);
  });
  QVERIFY(f_.line(res::IDC_CRYSTAL)->text() != crystal || first.startsWith(crystal));
  QCOMPARE(f_.line(res::IDC_CRYSTAL)->text() + QStringLiteral(" ✓"), first);
}

void CrystalPlannerTest::escLeavesTheCalculatorAsItWas() {
  const QString crystal = f_.line(res::IDC_CRYSTAL)->text();
  withPlanner([](ui::ViewDialog& planner) { QTest::keyClick(planner.list(CrystalPlanView::kRankedList), Qt::Key_Escape); });
  QCOMPARE(f_.line(res::IDC_CRYSTAL)->text(), crystal);
}

// The cases tolmira-cli and the Windows planner run too: the six inputs typed, the list and the
// exact frequencies read back against the core's plan for the same request.
void CrystalPlannerTest::theSharedCasesGiveTheCoresPlan() {
  constexpr PlanInput kOrder[] = {PlanInput::kRates, PlanInput::kFrame, PlanInput::kCrystalPpm,
                                  PlanInput::kPeerError, PlanInput::kFrom, PlanInput::kTo};
  for (const support::PlannerCase& c : support::ReadPlannerCases()) {
    withPlanner([&](ui::ViewDialog& planner) {
      for (std::size_t i = 0; i < std::size(kOrder); ++i) {
        QLineEdit* input = planner.input(support::At(kOrder[i]));
        input->setFocus();
        input->selectAll();
        QTest::keyClicks(input, Q(c.texts[i]));
      }
      const CrystalPlan plan = PlanCrystals(c.request);
      const QByteArray name = QByteArray::fromStdString(c.name);
      QVERIFY2(planner.note()->text().isEmpty(), name.constData());
      QVERIFY2(ListedCrystals(*planner.list(CrystalPlanView::kRankedList)) == support::RankedCrystals(plan), name.constData());
      QVERIFY2(ShownExact(*planner.list(CrystalPlanView::kExactList)) == support::ExactFrequencies(plan), name.constData());
      QTest::keyClick(planner.list(CrystalPlanView::kRankedList), Qt::Key_Escape);
    });
  }
}

TOLMIRA_UI_TEST_MAIN(CrystalPlannerTest)
#include "crystal_planner_test.moc"
