#include "ui/calculator_app.h"

#include <QFileInfo>
#include <QFont>
#include <QKeyEvent>
#include <QLibraryInfo>

#include "res/resource.h"
#include "res/string_table.h"
#include "res/version.h"
#include "ui/app_icon.h"
#include "ui/calculator_dlg.h"
#include "ui/dialog_font.h"
#include "ui/message_box.h"

namespace tolmira::ui {

void InstallQtTranslations(QTranslator& translator) {
  if (translator.load(QStringLiteral("qtbase_zh_CN"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&translator);
  }
}

int& CCalculatorApp::ArgumentCount() {
  static int count = 1;
  return count;
}

CCalculatorApp::CCalculatorApp(int argc, char** argv)
    : QApplication(ArgumentCount() = argc > 0 ? 1 : 0, argv) {
  // The application name is the executable's name without its extension: message boxes carry it.
  setApplicationName(QFileInfo(applicationFilePath()).completeBaseName());
  setApplicationVersion(QString::fromUtf8(res::kVersion.data(),
                                          static_cast<qsizetype>(res::kVersion.size())));
  InstallFontSubstitutes();
  setFont(DialogFont(QStringLiteral("宋体"), 9));
  InstallQtTranslations(qtTranslator_);
  setWindowIcon(LoadIcon(res::IDR_MAINFRAME));
  installEventFilter(this);
}

CCalculatorApp* CCalculatorApp::instance() {
  return static_cast<CCalculatorApp*>(QCoreApplication::instance());
}

bool CCalculatorApp::InitInstance() {
  CCalculatorDlg dialog;
  dialog.DoModal();
  return false;
}

unsigned CCalculatorApp::CurrentHelpContext() const {
  QWidget* front = focusWidget();
  if (front == nullptr) front = activeModalWidget();
  if (front == nullptr) front = activeWindow();
  return HelpContextAt(front);
}

void CCalculatorApp::OnHelp() {
  const unsigned context = CurrentHelpContext();
  const QString path = HelpFilePath(applicationFilePath());
  if (QFileInfo::exists(path) && helpOpener_ && helpOpener_(path, context)) return;
  // No help file of the old kind: the book's page for the window in front.
  const QString book = helpBook_.isNull() ? HelpBookFolder(applicationDirPath()) : helpBook_;
  if (!book.isEmpty()) {
    const QString page = HelpBookPage(book, context);
    if (QFileInfo::exists(page) && helpOpener_ && helpOpener_(page, context)) return;
  }
  QWidget* owner = activeModalWidget() != nullptr ? activeModalWidget() : activeWindow();
  ShowWarning(owner, res::AFX_IDP_FAILED_TO_LAUNCH_HELP);
}

bool CCalculatorApp::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
      OnHelp();
      return true;
    }
  }
  return QApplication::eventFilter(watched, event);
}

}  // namespace tolmira::ui
