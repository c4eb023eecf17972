// The application: one object for the process. It sets up fonts, translations and the icon, runs
// the calculator as the main window and answers F1 in every window.
#pragma once

#include <QApplication>
#include <QTranslator>

#include "ui/help.h"

namespace tolmira::ui {

class CCalculatorApp : public QApplication {
 public:
  // The command line is not read: Qt sees the program's name alone.
  CCalculatorApp(int argc, char** argv);

  // Runs the calculator modally and returns false: there is nothing left to run after it.
  bool InitInstance();

  // F1: the help file beside the executable at the context of the window in front, or else the
  // help book's page for it; string 61703 where neither can be opened.
  void OnHelp();
  unsigned CurrentHelpContext() const;

  // Replaces how the help file is opened (tests).
  void SetHelpOpener(HelpOpener opener) { helpOpener_ = std::move(opener); }
  // Replaces where the help file is looked for (tests, each with a folder of its own); null for
  // the one beside the executable.
  void SetHelpFile(const QString& path) { helpFile_ = path; }
  // Replaces where the help book is looked for (tests); empty for none.
  void SetHelpBook(const QString& folder) { helpBook_ = folder.isNull() ? QStringLiteral("") : folder; }

  static CCalculatorApp* instance();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Holds the one argument Qt is shown; QApplication keeps a reference to the count.
  static int& ArgumentCount();

  QTranslator qtTranslator_;
  HelpOpener helpOpener_ = OpenWithDesktop;
  QString helpFile_;  // null: HelpFilePath of the executable
  QString helpBook_;  // null: found by HelpBookFolder
};

// Qt's own Simplified Chinese texts (message-box buttons, the edit boxes' context menus).
void InstallQtTranslations(QTranslator& translator);

}  // namespace tolmira::ui
