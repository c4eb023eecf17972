/*
 * Sets up the application object, runs the calculator as a modal dialog and answers F1. The
 * constructor installs the font substitutes before it sets the default font, and makes the object
 * its own event filter, through which a plain F1 in a widget reaches OnHelp. That builds a
 * short-lived DesktopHelp, which gives the help routing a help file, a book page and a failure
 * message to work with.
 */
#include "ui/calculator_app.h"

#include <QFileInfo>
#include <QFont>
#include <QKeyEvent>
#include <QLibraryInfo>

#include "core/help.h"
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

// A static and not a member, because the base class takes the reference before this class's
// members exist.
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

// Tries the focused widget first, then the modal window, then the active one; with none of them,
// HelpContextAt is passed null.
unsigned CCalculatorApp::CurrentHelpContext() const {
  QWidget* front = focusWidget();
  if (front == nullptr) front = activeModalWidget();
  if (front == nullptr) front = activeWindow();
  return HelpContextAt(front);
}

namespace {

// The desktop's opener over the help file beside the program and the help book's folder.
class DesktopHelp : public help::HelpEngines {
 public:
  DesktopHelp(const HelpOpener& opener, QString helpFile, QString book)
      : opener_(opener), helpFile_(std::move(helpFile)), book_(std::move(book)) {}

  // False stands for a missing file, an unset opener or an opener that failed; the opener is
  // called only for a file that exists.
  bool OpenHelpFile(unsigned context) override {
    return QFileInfo::exists(helpFile_) && opener_ && opener_(helpFile_, context);
  }
  bool OpenBookPage(std::string_view page, unsigned context) override {
    // Without this test an empty folder would turn the page "a.html" into "/a.html", a path at the
    // root.
    if (book_.isEmpty()) return false;
    const QString path = book_ + QLatin1Char('/') + QString::fromLatin1(page.data(), static_cast<qsizetype>(page.size()));
    return QFileInfo::exists(path) && opener_ && opener_(path, context);
  }
  void ShowHelpFailed() override {
    QWidget* owner = QApplication::activeModalWidget() != nullptr ? QApplication::activeModalWidget()
                                                                  : QApplication::activeWindow();
    ShowMessageBox(owner, res::AFX_IDP_FAILED_TO_LAUNCH_HELP);
  }

 private:
  const HelpOpener& opener_;
  QString helpFile_;
  QString book_;
};

}  // namespace

void CCalculatorApp::OnHelp() {
  // Null, not empty, selects the default place, so the empty folder that SetHelpBook stores still
  // means no book.
  DesktopHelp engines(helpOpener_, helpFile_.isNull() ? HelpFilePath(applicationFilePath()) : helpFile_,
                      helpBook_.isNull() ? HelpBookFolder(applicationDirPath()) : helpBook_);
  help::RouteHelp(engines, CurrentHelpContext());
}

bool CCalculatorApp::eventFilter(QObject* watched, QEvent* event) {
  // Qt hands a key to the native window's object before the widget; the widget test lets that
  // first delivery pass.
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
