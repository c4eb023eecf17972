#include "ui/help.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QVariant>
#include <QWidget>

namespace tolmira::ui {

unsigned HelpContextAt(const QWidget* widget) {
  for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    const QVariant context = w->property(kHelpContextProperty);
    if (context.isValid()) return context.toUInt();
  }
  return 0;
}

QString HelpFilePath(const QString& executablePath) {
  const QFileInfo info(executablePath);
  const QString name = info.fileName();
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  const QString stem = dot > 0 ? name.left(dot) : name;
  return info.dir().filePath(stem + QStringLiteral(".HLP"));
}

bool OpenWithDesktop(const QString& path, unsigned /*context*/) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace tolmira::ui
