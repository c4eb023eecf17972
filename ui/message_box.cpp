#include "ui/message_box.h"

#include <QCoreApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

#include "core/help.h"
#include "res/string_table.h"
#include "ui/centring.h"
#include "ui/core_text.h"
#include "ui/help.h"

namespace tolmira::ui {

void ShowMessageBox(QWidget* owner, const Message& message) {
  const QMessageBox::Icon icon = message.kind == MessageKind::kNotice ? QMessageBox::Information : QMessageBox::Warning;
  QMessageBox box(icon, QCoreApplication::applicationName(),
                  FromCore(message.text), QMessageBox::Ok, owner);
  box.setProperty(kHelpContextProperty, help::MessageContext(message.stringId));
  box.setWindowModality(Qt::ApplicationModal);
  // The look of the program's own dialogs: a caption with the close box only, a plain 确定.
  box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                     Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                     Qt::MSWindowsFixedSizeDialogHint);
  box.button(QMessageBox::Ok)->setIcon(QIcon());
  KeepCentred(&box, owner);
  box.exec();
}

void ShowMessageBox(QWidget* owner, int stringId) {
  ShowMessageBox(owner, Message{stringId, res::StringResource(stringId)});
}

}  // namespace tolmira::ui
