#include "ui/help.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QVariant>
#include <QWidget>

#include <string>

#include "core/help.h"

namespace tolmira::ui {

unsigned HelpContextAt(const QWidget* widget) {
  for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    const QVariant context = w->property(kHelpContextProperty);
    if (context.isValid()) return context.toUInt();
  }
  return 0;
}

QString HelpFilePath(const QString& executablePath) {
  const std::u16string path = executablePath.toStdU16String();
  return QString::fromStdU16String(help::FilePath<char16_t>(path, u"/"));
}

QString HelpBookFolder(const QString& executableFolder) {
  const QDir beside(executableFolder);
  for (const QString& relative : {QStringLiteral("../help/html"), QStringLiteral("../share/doc/tolmira/html")}) {
    const QString folder = QDir::cleanPath(beside.filePath(relative));
    if (QFileInfo::exists(folder + QStringLiteral("/index.html"))) return folder;
  }
  return {};
}

QString HelpBookPage(const QString& bookFolder, unsigned context) {
  const std::string_view page = help::BookPage(context);
  return bookFolder + QLatin1Char('/') + QString::fromLatin1(page.data(), static_cast<qsizetype>(page.size()));
}

namespace {

// What xdg-mime answers, or a null string where it cannot be run.
QString AskXdgMime(const QStringList& args) {
  const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (program.isEmpty()) return {};
  QProcess query;
  query.start(program, args);
  if (!query.waitForFinished(5000) || query.exitStatus() != QProcess::NormalExit) return {};
  return QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
}

}  // namespace

bool OpenWithDesktop(const QString& path, unsigned /*context*/) {
  // The desktop's opener reports success as soon as it has started, whether or not anything can
  // show the file; asking first for a program that handles its type tells the two apart.
  if (!QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty()) {
    const QString type = AskXdgMime({QStringLiteral("query"), QStringLiteral("filetype"), path});
    if (type.isEmpty()) return false;
    if (AskXdgMime({QStringLiteral("query"), QStringLiteral("default"), type}).isEmpty()) return false;
  }
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace tolmira::ui
