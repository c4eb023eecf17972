// The frame-timing window (帧时序) in Qt, driven as a user drives it: the setting typed into the
// calculator, the window opened by F10 and its letter, the budget typed over its inputs; then
// the shared cases (tests/support/frame_cases.json) read back from the picture as drawn: the
// widget grabbed, the colour under every sample's mark told by rating, the samples drawn outside
// their bit counted against the hand-worked number, and the bands' texts what a screen reader
// gets. And the table's 帧时序 button draws its chosen row's best setting.
#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <iterator>

#include "core/baud_table_view.h"
#include "res/frame_texts.h"
// Kept from moc, whose parser loses its place in this header's arithmetic.
#ifndef Q_MOC_RUN
#include "tests/support/frame_view_cases.h"
#endif
#include "tests/support/qt/calculator_fixture.h"
#include "ui/drawing_widget.h"
#include "ui/view_dialog.h"

using namespace tolmira;
using support::ModalWatch;

namespace {

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

// The window menu's letter of window `key`, as the key a person presses.
char MenuLetter(const char* key) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(res::AccessLetter(res::WindowForKey(key)->menuText))));
}

// The rating each sample's mark shows in the grabbed picture: the pixels across its line.
std::vector<std::optional<PaintRole>> RatingsShown(ui::DrawingWidget& picture, const FrameTiming& timing,
                                                   const Drawing& drawing) {
  const QImage image = picture.grab().toImage();
  const double ratio = image.devicePixelRatio();
  std::vector<std::optional<PaintRole>> shown;
  for (const support::SampleMark& mark : support::SampleMarks(timing, drawing)) {
    const QPointF at = picture.Map(mark.middle) * ratio;
    std::vector<support::Rgb> pixels;
    for (int dx = -1; dx <= 1; ++dx) {
      const QColor c = image.pixelColor(static_cast<int>(std::floor(at.x())) + dx, static_cast<int>(std::floor(at.y())));
      pixels.push_back({c.red(), c.green(), c.blue()});
    }
    shown.push_back(support::RatingOfPixels(pixels));
  }
  return shown;
}

}  // namespace

class FrameCasesTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void eachCaseAsDrawn_data();
  void eachCaseAsDrawn();
  void theTablesButtonDrawsTheChosenRow();
};

void FrameCasesTest::eachCaseAsDrawn_data() {
  QTest::addColumn<int>("index");
  const std::vector<support::FrameCase> cases = support::ReadFrameCases();
  for (std::size_t i = 0; i < cases.size(); ++i) QTest::newRow(cases[i].name.c_str()) << static_cast<int>(i);
}

void FrameCasesTest::eachCaseAsDrawn() {
  QFETCH(int, index);
  const support::FrameCase c = support::ReadFrameCases()[static_cast<std::size_t>(index)];
  support::CalculatorFixture f;
  f.Open();
  f.type(res::IDC_CRYSTAL, Q(c.crystal));
  f.type(res::IDC_CLKDIV, Q(c.divider));
  f.type(res::IDC_BRG, Q(c.brg));
  f.type(res::IDC_BAUD, Q(c.baud));
  bool seen = false;
  ModalWatch watch(
      [&](QWidget* modal) {
        auto* dialog = qobject_cast<ui::ViewDialog*>(modal);
        QVERIFY(dialog != nullptr);
        seen = true;
        // Closed however the checks end, so that a failure does not leave it waiting.
        const std::unique_ptr<void, std::function<void(void*)>> closing(dialog, [dialog](void*) {
          if (dialog->isVisible()) dialog->reject();
        });
        // The picture has the focus first, for a screen reader; Tab goes on to the inputs.
        QCOMPARE(dialog->focusWidget(), static_cast<QWidget*>(dialog->picture()));
        for (const support::TypedText& typed : c.typed) {
          QLineEdit* box = dialog->input(support::InputNamed(dialog->view(), typed.input));
          box->setFocus();
          box->selectAll();
          QTest::keyClicks(box, Q(typed.text));
        }
        const auto& view = dynamic_cast<const FrameTimingView&>(dialog->view());
        QVERIFY(view.timing().has_value());
        QCOMPARE(view.timing()->works, c.works);
        ui::DrawingWidget* picture = dialog->picture();
        QVERIFY(!picture->greyed());
        QStringList bands;
        for (const std::string& band : c.bands) bands << Q(band);
        QCOMPARE(picture->accessibleDescription(), bands.join(QLatin1Char('\n')));
        const std::vector<support::SampleMark> marks = support::SampleMarks(*view.timing(), *view.drawing());
        const std::vector<std::optional<PaintRole>> shown = RatingsShown(*picture, *view.timing(), *view.drawing());
        std::vector<std::size_t> outside(4, 0);
        for (std::size_t i = 0; i < marks.size(); ++i) {
          QVERIFY2(shown[i] == marks[i].role, ("sample " + std::to_string(i)).c_str());
          if (shown[i] == PaintRole::kBad) ++outside[marks[i].band];
        }
        QCOMPARE(outside, c.outside);
        // Every text at least the dialog's own size; a window made larger by its user makes the
        // picture larger with it.
        const int font = QFontInfo(dialog->font()).pixelSize();
        const auto smallest = [&] {
          int least = 1 << 20;
          for (const DrawShape& shape : view.drawing()->shapes) {
            if (shape.kind == DrawShape::Kind::kText) least = std::min(least, picture->TextPixels(shape));
          }
          return least;
        };
        QVERIFY2(smallest() >= font, std::to_string(smallest()).c_str());
        const QSize before = picture->size();
        dialog->resize(dialog->width() + 300, dialog->height() + 200);
        QTRY_VERIFY(picture->width() >= before.width() + 300 && picture->height() >= before.height() + 200);
        QVERIFY(smallest() > font);
        QTest::keyClick(dialog, Qt::Key_Escape);
      },
      &f.dialog());
  f.pressInWindowMenu(MenuLetter("timing"));
  QTRY_VERIFY(watch.fired());
  QVERIFY(seen);
  f.Close();
}

// 20 MHz in the table, the row of 115200 chosen, Alt+T: the frame of that row's best setting
// (divider 1, count 11), over the table; Esc back to the table.
// The table's 帧时序 draws the row chosen, even after the link is edited; what is typed in the
// frame's window comes back to the table, which keeps its row; and while a text is rejected,
// 帧时序 cannot be pressed.
void FrameCasesTest::theTablesButtonDrawsTheChosenRow() {
  support::CalculatorFixture f;
  f.Open();
  f.type(res::IDC_CRYSTAL, QStringLiteral("20000000"));
  std::string label;
  bool tableSeen = false;
  const auto retype = [](QWidget* window, Qt::Key access, const QString& text) {
    QTest::keyClick(window, access, Qt::AltModifier);
    QWidget* box = window->focusWidget();
    QVERIFY(qobject_cast<QLineEdit*>(box) != nullptr);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
  };
  ModalWatch table(
      [&](QWidget* modal) {
        auto* dialog = qobject_cast<ui::ViewDialog*>(modal);
        QVERIFY(dialog != nullptr);
        tableSeen = true;
        QTableWidget* list = dialog->list(0);
        const int row = static_cast<int>(std::find(std::begin(kCommonBaudRates), std::end(kCommonBaudRates), 115200.0) -
                                         std::begin(kCommonBaudRates));
        QCOMPARE(QApplication::focusWidget(), list);
        for (int r = 0; r < row; ++r) QTest::keyClick(list, Qt::Key_Down);
        retype(dialog, Qt::Key_E, QStringLiteral("3"));  // 对端误差(&E)
        QCOMPARE(list->currentRow(), row);
        ModalWatch frame(
            [&](QWidget* inner) {
              auto* timing = qobject_cast<ui::ViewDialog*>(inner);
              QVERIFY(timing != nullptr);
              label = timing->view().labels().front().text;
              // Under the picture, the times from the real rate.
              auto* times = qobject_cast<QLabel*>(timing->control(res::IDC_FRAME_TIMES));
              QVERIFY(times != nullptr);
              QCOMPARE(times->text(), QStringLiteral("字符时间 88.00 µs（10 位）；Modbus RTU 字符间隔 t1.5 750.00 µs，帧间隔 t3.5 1750.00 µs"));
              QCOMPARE(timing->input(support::At(BudgetInput::kPeerError))->text(), QStringLiteral("3"));
              retype(timing, Qt::Key_P, QStringLiteral("100"));  // 晶振容差(&P)
              QTest::keyClick(timing->focusWidget(), Qt::Key_Escape);
            },
            dialog);
        QTest::keyClick(list, Qt::Key_T, Qt::AltModifier);
        QTRY_VERIFY(frame.fired());
        QTRY_COMPARE(QApplication::activeModalWidget(), dialog);
        QCOMPARE(dialog->input(support::At(BudgetInput::kCrystalPpm))->text(), QStringLiteral("100"));
        QCOMPARE(list->currentRow(), row);
        QVERIFY(list->item(row, 6)->toolTip().contains(QStringLiteral("8N1")));

        retype(dialog, Qt::Key_F, QStringLiteral("8X1"));  // 帧格式(&F)
        QVERIFY(!dialog->control(res::IDC_TABLE_TIMING)->isEnabled());
        QTest::keyClick(dialog->focusWidget(), Qt::Key_T, Qt::AltModifier);
        QCOMPARE(QApplication::activeModalWidget(), dialog);  // nothing opened
        QTest::keyClick(dialog, Qt::Key_Escape);
      },
      &f.dialog());
  f.pressInWindowMenu(MenuLetter("table"));
  QTRY_VERIFY(table.fired());
  QVERIFY(tableSeen);
  QCOMPARE(Q(label), QStringLiteral("帧时序：8N1，20000000 Hz，分频 1，计数 11，113636.36 bit/s（-1.36 %）"));
  f.Close();
}

TOLMIRA_UI_TEST_MAIN(FrameCasesTest)
#include "frame_cases_test.moc"
