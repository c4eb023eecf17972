#include "app_icon.h"

#include "resource.h"

namespace tolmira::ui {

QIcon LoadIcon(int id) {
  if (id != res::IDR_MAINFRAME) return {};
  QIcon icon;
  for (int size : {16, 32, 48}) {
    icon.addFile(QStringLiteral(":/icons/tolmira-%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

}  // namespace tolmira::ui
