// Dialog units: positions in a template scale with the dialog font. A horizontal unit is a quarter
// of the font's average character width, a vertical unit an eighth of its height.
#pragma once

#include <QRect>

class QFont;

namespace tolmira::ui {

class DialogUnits {
 public:
  // baseX: the average character width, baseY: the character height, both in pixels.
  DialogUnits(int baseX, int baseY) : baseX_(baseX), baseY_(baseY) {}

  // The average width is that of the 52 letters of the alphabet, as the platform measures it:
  // (width / 26 + 1) / 2; the height is the font's line height.
  static DialogUnits ForFont(const QFont& font);

  int baseX() const { return baseX_; }
  int baseY() const { return baseY_; }

  // Rounded to the nearest pixel, halves away from zero.
  //   with baseX 6, baseY 12: ToPixels(79, 17, 81, 18) -> QRect(119, 26, 122, 27)
  int ToPixelsX(int x) const { return Scale(x, baseX_, 4); }
  int ToPixelsY(int y) const { return Scale(y, baseY_, 8); }
  QRect ToPixels(int x, int y, int cx, int cy) const {
    return {ToPixelsX(x), ToPixelsY(y), ToPixelsX(cx), ToPixelsY(cy)};
  }

 private:
  static int Scale(int value, int numerator, int denominator);

  int baseX_;
  int baseY_;
};

}  // namespace tolmira::ui
