#include "ui/calculator_dlg.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextDocument>
#include <QTimer>

#include <optional>

#include "res/resource.h"
#include "res/string_table.h"
#include "res/window_list.h"
#include "ui/about_dlg.h"
#include "ui/app_icon.h"
#include "ui/board_files.h"
#include "ui/core_text.h"
#include "ui/message_box.h"
#include "ui/tolerance_dlg.h"
#include "ui/view_dialog.h"

namespace tolmira::ui {
namespace {

// The code box holds lines as paragraphs; the core's text ends its lines with "\r\n".
QString CodeBoxText(const QPlainTextEdit* edit) {
  QString text = edit->document()->toRawText();
  text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
  return text;
}

void SetCodeBoxText(QPlainTextEdit* edit, QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  edit->setPlainText(text);
}

}  // namespace

CCalculatorDlg::CCalculatorDlg(QWidget* parent)
    : TemplateDialog(res::IDD_CALCULATOR_DIALOG, parent), m_hIcon(LoadIcon(res::IDR_MAINFRAME)) {
  for (const int id :
       {res::IDC_SOLVE_CRYSTAL, res::IDC_SOLVE_BAUD, res::IDC_SOLVE_BRG, res::IDC_GENERATE}) {
    connect(qobject_cast<QPushButton*>(control(id)), &QPushButton::clicked, this,
            [this, id] { session_.calculator().RunCommand(id); });
  }
  for (const QKeySequence& keys : {QKeySequence(Qt::ALT | Qt::Key_Space), QKeySequence(Qt::Key_F10)}) {
    auto* shortcut = new QShortcut(keys, this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, &CCalculatorDlg::ShowWindowMenuFromKeyboard);
  }
}

bool CCalculatorDlg::OnInitDialog() {
  setWindowIcon(m_hIcon);
  session_.Begin();
  return true;
}

void CCalculatorDlg::OnOK() {
  if (session_.calculator().Accept()) done(res::IDOK);
}

void CCalculatorDlg::OnSysCommand(unsigned id) {
  if (const res::WindowEntry* window = res::WindowForCommand(id)) OpenWindow(*window);
  if (const res::MenuCommand* command = res::MenuCommandFor(id)) RunMenuCommand(*command);
}

void CCalculatorDlg::RunMenuCommand(const res::MenuCommand& command) {
  switch (command.command) {
    case res::IDM_COPY_SELF_CHECK:
      if (session_.SelfCheckTakesTolerance()) {
        CToleranceDlg ask(session_, this);
        if (ask.DoModal() != res::IDOK) break;
      }
      if (const std::optional<std::string> code = session_.SelfCheckCode()) {
        QGuiApplication::clipboard()->setText(FromCore(*code));
        session_.calculator().ConfirmCopy();
      }
      break;
    case res::IDM_SAVE_BOARD: SaveBoard(this, session_); break;
    case res::IDM_OPEN_BOARD: OpenBoard(this, session_); break;
    case res::IDM_EXPORT_REVIEW: ExportReviewSheet(this, session_); break;
    default: break;
  }
}

// Each window of the list over the calculator: About as it always was, any other as the
// session opens it.
void CCalculatorDlg::OpenWindow(const res::WindowEntry& window) {
  if (window.templateId == res::IDD_ABOUTBOX) {
    CAboutDlg about(this);
    about.DoModal();
    return;
  }
  ViewDialog::Run(session_, session_.Open(window.templateId), this);
}

// The platform has no window menu for programs; its entries, one for each of the list of
// windows, live in the window's own menu instead, reached by a right click outside the edit
// boxes or from the keyboard. Opened from the keyboard, its first entry is highlighted, so that
// Enter chooses it at once.
void CCalculatorDlg::ShowWindowMenu(const QPoint& globalPos, bool fromKeyboard) {
  QMenu menu(this);
  for (const res::WindowEntry& window : res::kWindows) {
    const QString text = FromCore(window.menuString != 0 ? res::StringResource(window.menuString) : window.menuText);
    if (text.isEmpty()) continue;
    menu.addAction(text, this, [this, command = window.command] { OnSysCommand(command); });
  }
  for (const res::MenuCommand& entry : res::kMenuCommands) {
    menu.addAction(FromCore(entry.menuText), this, [this, command = entry.command] { OnSysCommand(command); });
  }
  if (fromKeyboard) {
    QTimer::singleShot(0, &menu, [&menu] { menu.setActiveAction(menu.actions().constFirst()); });
  }
  menu.exec(globalPos);
}

// Alt+Space and F10, from anywhere in the window: the menu opens where a window menu does, at
// the top left of the window.
void CCalculatorDlg::ShowWindowMenuFromKeyboard() {
  ShowWindowMenu(mapToGlobal(QPoint(0, 0)), true);
}

void CCalculatorDlg::contextMenuEvent(QContextMenuEvent* event) {
  QPoint globalPos = event->globalPos();
  const bool fromKeyboard = event->reason() == QContextMenuEvent::Keyboard;
  if (fromKeyboard) {
    const QWidget* anchor = focusWidget() != nullptr ? focusWidget() : this;
    globalPos = anchor->mapToGlobal(anchor->rect().center());
  }
  ShowWindowMenu(globalPos, fromKeyboard);
}

void CCalculatorDlg::keyPressEvent(QKeyEvent* event) {
  // Shift+F10 asks for the context menu of the focused control; the xcb platform turns the Menu
  // key into such a request by itself, others do not.
  const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
  const bool menuKey =
      event->key() == Qt::Key_Menu && QGuiApplication::platformName() != QLatin1String("xcb");
  if (shiftF10 || menuKey) {
    QWidget* target = focusWidget() != nullptr ? focusWidget() : this;
    const QPoint center = target->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, center, target->mapToGlobal(center));
    QCoreApplication::sendEvent(target, &request);
    return;
  }
  TemplateDialog::keyPressEvent(event);
}

std::string CCalculatorDlg::FieldText(int box, std::size_t) {
  QWidget* widget = control(box);
  std::string text;
  if (auto* line = qobject_cast<QLineEdit*>(widget)) {
    text = ToCore(line->text());
  } else if (auto* code = qobject_cast<QPlainTextEdit*>(widget)) {
    text = ToCore(CodeBoxText(code));
  }
  return text;
}

void CCalculatorDlg::SetFieldText(int box, std::string_view text) {
  QWidget* widget = control(box);
  if (auto* line = qobject_cast<QLineEdit*>(widget)) {
    line->setText(FromCore(text));
    // The caret to the start, so that a text wider than the box shows its leading digits (the
    // right-aligned box would otherwise show its end).
    line->setCursorPosition(0);
  } else if (auto* code = qobject_cast<QPlainTextEdit*>(widget)) {
    SetCodeBoxText(code, FromCore(text));
  }
}

void CCalculatorDlg::ShowMessage(const Message& message) { ShowMessageBox(this, message); }

bool CCalculatorDlg::AskYesNo(const Message& question) { return AskYesNoBox(this, question); }

void CCalculatorDlg::SelectField(int box) {
  QWidget* widget = control(box);
  if (widget == nullptr) return;
  widget->setFocus(Qt::OtherFocusReason);
  if (auto* line = qobject_cast<QLineEdit*>(widget)) {
    line->selectAll();
  } else if (auto* code = qobject_cast<QPlainTextEdit*>(widget)) {
    code->selectAll();
  }
}

}  // namespace tolmira::ui
