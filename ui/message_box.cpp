/*
 * Shows the program's messages and questions as modal boxes. Each box lives on the stack, is
 * dressed by DressBox and then blocks in exec until it is answered.
 */
#include "ui/message_box.h"

#include <QCoreApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

#include "core/help.h"
#include "res/board_texts.h"
#include "res/string_table.h"
#include "ui/centring.h"
#include "ui/core_text.h"
#include "ui/help.h"

namespace tolmira::ui {

namespace {

// The look of the program's own dialogs: a caption with the close box only, plain buttons.
void DressBox(QMessageBox& box, QWidget* owner, const Message& message) {
  // Lets HelpContextAt find this message's help number from any widget inside the box.
  box.setProperty(kHelpContextProperty, help::MessageContext(message.stringId));
  box.setWindowModality(Qt::ApplicationModal);
  box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                     Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                     Qt::MSWindowsFixedSizeDialogHint);
  // Reaches only buttons already present, so callers add theirs before dressing the box.
  for (QAbstractButton* button : box.buttons()) button->setIcon(QIcon());
  KeepCentred(&box, owner);
}

}  // namespace

void ShowMessageBox(QWidget* owner, const Message& message) {
  const QMessageBox::Icon icon = message.kind == MessageKind::kNotice ? QMessageBox::Information : QMessageBox::Warning;
  QMessageBox box(icon, QCoreApplication::applicationName(),
                  FromCore(message.text), QMessageBox::Ok, owner);
  DressBox(box, owner, message);
  box.exec();
}

bool AskYesNoBox(QWidget* owner, const Message& question) {
  QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(), FromCore(question.text),
                  QMessageBox::Yes | QMessageBox::No, owner);
  box.button(QMessageBox::Yes)->setText(FromCore(res::kYesButton));
  box.button(QMessageBox::No)->setText(FromCore(res::kNoButton));
  box.setDefaultButton(QMessageBox::No);
  // With No as both default and escape button, Enter on opening, Esc and the close box all give
  // false.
  box.setEscapeButton(QMessageBox::No);
  DressBox(box, owner, question);
  return box.exec() == QMessageBox::Yes;
}

void ShowMessageBox(QWidget* owner, int stringId) {
  // The message keeps its default kind, as only the number and text are given.
  ShowMessageBox(owner, Message{stringId, res::StringResource(stringId)});
}

}  // namespace tolmira::ui
