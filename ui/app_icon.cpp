#include "ui/app_icon.h"

#include <QFile>
#include <QImage>
#include <QPixmap>

#include "res/resource.h"

namespace tolmira::ui {
namespace {

constexpr int kStandardSize = 32;

// The 32-pixel image as raw RGBA bytes (rendered from the same source as the PNGs): no image
// decoder, and so no search for image plug-ins, before the first window.
QIcon StandardIcon() {
  QFile file(QStringLiteral(":/icons/tolmira-32.rgba"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray pixels = file.readAll();
  if (pixels.size() != kStandardSize * kStandardSize * 4) return {};
  const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), kStandardSize,
                     kStandardSize, kStandardSize * 4, QImage::Format_RGBA8888);
  return QIcon(QPixmap::fromImage(image.copy()));
}

}  // namespace

QIcon LoadIcon(int id) {
  if (id != res::IDR_MAINFRAME) return {};
  // The windows show the image of the standard icon size, large and small alike; the other sizes
  // serve the desktop's icon theme. Made once for the whole program.
  static const QIcon icon = StandardIcon();
  return icon;
}

}  // namespace tolmira::ui
