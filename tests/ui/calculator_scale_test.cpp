// The calculator drawn at the scale factor its CTest entry sets (QT_SCALE_FACTOR 1, 1.5 and 2):
// every box keeps its border on all four sides.
#include <QTest>

#include "res/resource.h"
#include "tests/support/qt/calculator_fixture.h"

using namespace tolmira;

namespace {

// How many places along each side of `rect` (device pixels of `image`) show a border line: a
// pixel darker than grey 200 within two pixels of the edge, where the box is white inside and the
// dialog light grey outside.
struct Sides {
  double left, top, right, bottom;
};

Sides BorderShown(const QImage& image, const QRect& rect) {
  const auto darkNear = [&](int x, int y, bool vertical) {
    for (int d = -2; d <= 2; ++d) {
      const int px = vertical ? x + d : x;
      const int py = vertical ? y : y + d;
      if (image.rect().contains(px, py) && qGray(image.pixel(px, py)) < 200) return true;
    }
    return false;
  };
  const auto share = [&](bool vertical, int fixed, int from, int to) {
    int shown = 0;
    int places = 0;
    for (int i = from + (to - from) / 10; i < to - (to - from) / 10; ++i, ++places) {
      shown += (vertical ? darkNear(fixed, i, true) : darkNear(i, fixed, false)) ? 1 : 0;
    }
    return places == 0 ? 0.0 : static_cast<double>(shown) / places;
  };
  return {share(true, rect.left(), rect.top(), rect.bottom()),
          share(false, rect.top(), rect.left(), rect.right()),
          share(true, rect.right(), rect.top(), rect.bottom()),
          share(false, rect.bottom(), rect.left(), rect.right())};
}

}  // namespace

class CalculatorScaleTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() { f_.Open(); }
  void cleanup() { f_.Close(); }
  void everyBoxKeepsItsBorder_data();
  void everyBoxKeepsItsBorder();

 private:
  support::CalculatorFixture f_;
};

void CalculatorScaleTest::everyBoxKeepsItsBorder_data() {
  QTest::addColumn<int>("box");
  QTest::newRow("code box") << int{res::IDC_CODE};
  QTest::newRow("crystal box") << int{res::IDC_CRYSTAL};
}

void CalculatorScaleTest::everyBoxKeepsItsBorder() {
  QFETCH(int, box);
  f_.dialog().setFocus();  // no focus frame on the box
  const QImage image = f_.dialog().grab().toImage();
  const qreal ratio = image.devicePixelRatio();
  const QRect logical = f_.dialog().control(box)->geometry();
  const QRect device(qRound(logical.x() * ratio), qRound(logical.y() * ratio),
                     qRound(logical.width() * ratio), qRound(logical.height() * ratio));
  const Sides shown = BorderShown(image, device);
  const QString seen = QStringLiteral("scale %1: left %2 top %3 right %4 bottom %5")
                           .arg(ratio).arg(shown.left).arg(shown.top).arg(shown.right).arg(shown.bottom);
  QVERIFY2(shown.left > 0.9 && shown.top > 0.9 && shown.right > 0.9 && shown.bottom > 0.9,
           qPrintable(seen));
}

TOLMIRA_UI_TEST_MAIN(CalculatorScaleTest)
#include "calculator_scale_test.moc"
