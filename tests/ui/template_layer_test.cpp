/*
 * Checks how a dialog template turns into Qt widgets: template units become pixels, a font gives
 * the base units, and the finished dialog has the template's geometry, text, focus order and
 * window frame. The unit arithmetic is tested first on plain numbers, and the dialog tests then
 * rely on it for the geometry they expect. Each test builds its own dialog or units and the class
 * holds no fields, so no test depends on another having run.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <cstdlib>

#include "res/dialog_templates.h"
#include "res/resource.h"
#include "tests/support/qt/modal_helpers.h"
#include "ui/dialog_units.h"
#include "ui/template_controls.h"
#include "ui/template_dialog.h"

using namespace tolmira;

class TemplateLayerTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void dialogUnitsScaleWithTheFont_data();
  void dialogUnitsScaleWithTheFont();
  void fontUnitsComeFromTheAlphabet();
  void controlsFollowTheTemplate();
  void tabPassesOverTheLabel();
  void buttonsAreNeverDefault();
  void windowIsFixedWithCloseBoxOnly();
};

// Qt Test pairs this with the slot of the same name without `_data` and runs that slot once per
// row. Horizontal values scale by baseX / 4 and vertical ones by baseY / 8.
void TemplateLayerTest::dialogUnitsScaleWithTheFont_data() {
  QTest::addColumn<int>("baseX");
  QTest::addColumn<int>("baseY");
  QTest::addColumn<QRect>("units");
  QTest::addColumn<QRect>("pixels");
  // 79 * 6 / 4 = 118.5 gives 119 and 17 * 12 / 8 = 25.5 gives 26. The width is rounded by itself,
  // not as the distance between rounded edges: 81 gives 121.5, so 122, although the right edge 160
  // would land on 240 and not on 119 + 122 = 241.
  QTest::newRow("6x12: crystal box, halves round up")
      << 6 << 12 << QRect(79, 17, 81, 18) << QRect(119, 26, 122, 27);
  QTest::newRow("6x12: client area") << 6 << 12 << QRect(0, 0, 332, 199) << QRect(0, 0, 498, 299);
  QTest::newRow("8x16: code box") << 8 << 16 << QRect(178, 6, 147, 186)
                                  << QRect(356, 12, 294, 372);
  // Fractions other than a half: 149 * 13 / 8 = 242.125 goes down to 242, and 25 * 13 / 8 = 40.625
  // goes up to 41.
  QTest::newRow("7x13: exit button") << 7 << 13 << QRect(18, 149, 60, 25)
                                     << QRect(32, 242, 105, 41);
}

void TemplateLayerTest::dialogUnitsScaleWithTheFont() {
  QFETCH(int, baseX);
  QFETCH(int, baseY);
  QFETCH(QRect, units);
  QFETCH(QRect, pixels);
  const ui::DialogUnits du(baseX, baseY);
  QCOMPARE(du.ToPixels(units.x(), units.y(), units.width(), units.height()), pixels);
}

void TemplateLayerTest::fontUnitsComeFromTheAlphabet() {
  QFont font(QStringLiteral("宋体"));
  font.setPointSize(9);
  const ui::DialogUnits du = ui::DialogUnits::ForFont(font);
  // The shaper's width of the whole alphabet, an independent measure of the same average.
  const QFontMetrics metrics(font);
  const int alphabet = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // baseX is a whole number of pixels per letter, so over 52 letters a tolerance of 52 lets it
  // differ from the measured average by at most one pixel.
  QVERIFY2(std::abs(du.baseX() * 52 - alphabet) <= 52, qPrintable(QString::number(alphabet)));
  QCOMPARE(du.baseY(), metrics.height());
  QVERIFY(du.baseX() > 0);
  // The substitution puts a Chinese Song face behind the template's font name.
  QVERIFY2(QFontInfo(font).family().startsWith(QStringLiteral("AR PL UMing")),
           qPrintable(QFontInfo(font).family()));
}

void TemplateLayerTest::controlsFollowTheTemplate() {
  const res::DialogTemplate& tpl = *res::FindDialogTemplate(res::IDD_CALCULATOR_DIALOG);
  // Fixed units keep the expected pixels independent of the fonts installed.
  ui::TemplateDialog dialog(tpl, ui::DialogUnits(6, 12));
  QCOMPARE(dialog.windowTitle(), QStringLiteral("Tolmira"));
  QCOMPARE(dialog.size(), QSize(498, 299));

  const QList<QWidget*>& widgets = dialog.controlsInOrder();
  // The loop below indexes both lists with the same i; QCOMPARE leaves the test on a mismatch, so
  // neither is read past its end.
  QCOMPARE(widgets.size(), static_cast<qsizetype>(tpl.controls.size()));
  for (qsizetype i = 0; i < widgets.size(); ++i) {
    const res::ControlTemplate& c = tpl.controls[static_cast<std::size_t>(i)];
    QWidget* w = widgets[i];
    QCOMPARE(w->property(ui::kControlIdProperty).toInt(), c.id);
    QCOMPARE(w->geometry(), ui::DialogUnits(6, 12).ToPixels(c.x, c.y, c.cx, c.cy));
    const QString text = QString::fromUtf8(c.text.data(), static_cast<qsizetype>(c.text.size()));
    if (auto* button = qobject_cast<QPushButton*>(w)) {
      QCOMPARE(button->text(), text);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
      QCOMPARE(label->text(), text);
      QCOMPARE(label->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
      QCOMPARE(label->frameShadow(), QFrame::Sunken);
    } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
      QCOMPARE(line->alignment(), Qt::AlignRight | Qt::AlignVCenter);
      QVERIFY(line->text().isEmpty());
    } else {
      // Whatever is not a button, label or line edit has to be the code box; a new kind of control
      // in this template fails here until it gets a branch.
      auto* code = qobject_cast<QPlainTextEdit*>(w);
      QVERIFY(code != nullptr);
      QCOMPARE(code->lineWrapMode(), QPlainTextEdit::WidgetWidth);
      QCOMPARE(code->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
      QVERIFY(code->tabChangesFocus());
    }
  }
  QCOMPARE(dialog.control(res::IDC_CODE), widgets[9]);
  QCOMPARE(dialog.control(res::IDC_STATIC), nullptr);
}

void TemplateLayerTest::tabPassesOverTheLabel() {
  ui::TemplateDialog dialog(res::IDD_CALCULATOR_DIALOG);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  // One full turn: ten stops, with IDCANCEL repeated at the end to show that Tab wraps round.
  const QList<int> order = {res::IDCANCEL,      res::IDC_CRYSTAL,    res::IDC_BAUD,
                            res::IDC_BRG,       res::IDC_CLKDIV,     res::IDC_SOLVE_BRG,
                            res::IDC_SOLVE_BAUD, res::IDC_SOLVE_CRYSTAL, res::IDC_CODE,
                            res::IDC_GENERATE,  res::IDCANCEL};
  QCOMPARE(dialog.focusWidget(), dialog.control(order[0]));
  for (qsizetype i = 1; i < order.size(); ++i) {
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
    QCOMPARE(dialog.focusWidget()->property(ui::kControlIdProperty).toInt(), order[i]);
  }
  // Focus already rests on the last entry, so the way back starts one before it and ends on
  // order[0].
  for (qsizetype i = order.size() - 2; i >= 0; --i) {
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(dialog.focusWidget()->property(ui::kControlIdProperty).toInt(), order[i]);
  }
  for (QWidget* w : dialog.controlsInOrder()) {
    if (qobject_cast<QLabel*>(w) != nullptr) QCOMPARE(w->focusPolicy(), Qt::NoFocus);
  }
}

void TemplateLayerTest::buttonsAreNeverDefault() {
  ui::TemplateDialog dialog(res::IDD_CALCULATOR_DIALOG);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
    QVERIFY(!button->isDefault());
    QVERIFY(!button->autoDefault());
    // In a QDialog, a push button with autoDefault becomes the default on gaining focus, so the
    // flag is read again afterwards.
    button->setFocus();
    QVERIFY(!button->isDefault());
  }
}

void TemplateLayerTest::windowIsFixedWithCloseBoxOnly() {
  ui::TemplateDialog dialog(res::IDD_ABOUTBOX);
  const Qt::WindowFlags flags = dialog.windowFlags();
  QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
  QVERIFY(flags.testFlag(Qt::WindowTitleHint));
  QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
  // Equal minimum and maximum sizes are what stop the user from resizing the window.
  QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
  QCOMPARE(dialog.windowTitle(), QStringLiteral("关于 Tolmira"));
}

TOLMIRA_UI_TEST_MAIN(TemplateLayerTest)
#include "template_layer_test.moc"
