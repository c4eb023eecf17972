#include "ui/dialog_units.h"

#include <QFontMetrics>

#include <cstdlib>

namespace tolmira::ui {

DialogUnits DialogUnits::ForFont(const QFont& font) {
  // The letters' advances added up, without kerning, as the platform's rule measures the
  // alphabet; it also spares shaping a whole string before the first window exists.
  const QFontMetrics metrics(font);
  int alphabet = 0;
  for (char c = 'A'; c <= 'Z'; ++c) {
    alphabet += metrics.horizontalAdvance(QLatin1Char(c)) +
                metrics.horizontalAdvance(QLatin1Char(static_cast<char>(c - 'A' + 'a')));
  }
  return {(alphabet / 26 + 1) / 2, metrics.height()};
}

int DialogUnits::Scale(int value, int numerator, int denominator) {
  const long long product = static_cast<long long>(value) * numerator;
  const long long half = denominator / 2;
  const long long rounded = product >= 0 ? (product + half) / denominator
                                         : -((-product + half) / denominator);
  return static_cast<int>(rounded);
}

}  // namespace tolmira::ui
