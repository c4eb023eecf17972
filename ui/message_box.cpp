#include "ui/message_box.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "res/string_table.h"
#include "ui/gbk_text.h"
#include "ui/help.h"

namespace tolmira::ui {

void ShowWarning(QWidget* owner, const Message& message) {
  QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(),
                  FromGbk(message.text), QMessageBox::Ok, owner);
  box.setProperty(kHelpContextProperty, kMessageHelpBase + static_cast<unsigned>(message.stringId));
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

void ShowWarning(QWidget* owner, int stringId) {
  ShowWarning(owner, Message{stringId, res::LoadString(stringId)});
}

}  // namespace tolmira::ui
