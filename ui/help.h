// F1 help. There is no help engine here: the help file beside the executable, or else the help
// book's page of the context, is handed to the desktop's opener; the context number is computed
// as a help engine would be asked for it.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace tolmira::ui {

// The help context a window answers with (core/help.h), kept as a property so that help
// requests can walk up from the focused widget.
inline constexpr char kHelpContextProperty[] = "tolmiraHelpContext";

// The help context of the window that holds `widget`: the first one up its parents that has one
// (0x20000 + template number for a dialog, 0x30000 + string number for a message); 0 for none.
unsigned HelpContextAt(const QWidget* widget);

// The help file beside the executable (help::FilePath).
QString HelpFilePath(const QString& executablePath);

// The folder of the help book for a program in `executableFolder`: help/html beside its folder
// in a build tree, share/doc/tolmira/html of its prefix once installed; empty where neither
// holds the book.
QString HelpBookFolder(const QString& executableFolder);
// The page of the book in `bookFolder` for a context (help::BookPage).
QString HelpBookPage(const QString& bookFolder, unsigned context);

// Opens a help file at a context; returns false where it could not be opened.
using HelpOpener = std::function<bool(const QString& path, unsigned context)>;

// The desktop's opener for the file, where the desktop knows a program for the file's type
// (xdg-mime); false where it knows none or the opener cannot start. The context has no reader on
// this platform.
bool OpenWithDesktop(const QString& path, unsigned context);

}  // namespace tolmira::ui
