/*
 * Sets up the substitutes for the dialog face and builds fonts whose drawing style depends on
 * their size in device pixels.
 */
#include "ui/dialog_font.h"

#include <QGuiApplication>
#include <QScreen>

namespace tolmira::ui {

void InstallFontSubstitutes() {
  QFont::insertSubstitutions(QStringLiteral("宋体"),
                             {QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL UMing TW")});
}

QFont DialogFont(const QString& face, int pointSize) {
  QFont font(face);
  font.setPointSize(pointSize);
  font.setWeight(QFont::Normal);
  font.setItalic(false);
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen != nullptr ? screen->logicalDotsPerInch() : 96.0;
  const double ratio = screen != nullptr ? screen->devicePixelRatio() : 1.0;
  // At 96 dpi, 9 points are 12 pixels, drawn crisp; a pixel ratio of 2 makes them 24, left to the
  // default smoothing.
  const double devicePixels = pointSize * dpi / 72.0 * ratio;
  if (devicePixels < 16.0) {
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
  }
  return font;
}

}  // namespace tolmira::ui
