// The calculator window. It owns the settings and the generated code, shows them in its five
// boxes through the field exchange, and turns each button press into one read-operate-show cycle.
#pragma once

#include <QIcon>

#include <string>

#include "core/window_session.h"
#include "core/field_host.h"
#include "res/window_list.h"
#include "ui/template_dialog.h"

class QMenu;

namespace tolmira::ui {

class CCalculatorDlg : public TemplateDialog, public FieldHost {
  Q_OBJECT

 public:
  explicit CCalculatorDlg(QWidget* parent = nullptr);

  const UartSettings& settings() const { return session_.calculator().settings(); }
  const std::string& codeText() const { return session_.calculator().codeText(); }

  // Window-menu commands: each opens its window of the list (res/window_list.h), or runs its
  // command (复制自检代码, the board's record, the review sheet).
  void OnSysCommand(unsigned id);

  // FieldHost over the five boxes.
  void SetFieldText(int box, std::string_view text) override;
  void ShowMessage(const Message& message) override;
  bool AskYesNo(const Message& question) override;
  void SelectField(int box) override;

 protected:
  std::string FieldText(int box, std::size_t limit) override;
  bool OnInitDialog() override;
  void OnOK() override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void OpenWindow(const res::WindowEntry& window);
  void RunMenuCommand(const res::MenuCommand& command);
  void ShowWindowMenu(const QPoint& globalPos, bool fromKeyboard);
  void ShowWindowMenuFromKeyboard();

  WindowSession session_{*this};  // the record is zero until the dialog initialises
  QIcon m_hIcon;
};

}  // namespace tolmira::ui
