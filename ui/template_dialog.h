// A dialog built from one of the program's templates, with the keyboard behaviour of a classic
// dialog manager:
//   Enter on a push button presses it; elsewhere it presses the default button, and without one
//   it is the OK command from a single-line box and nothing from a multi-line box.
//   Esc, the close box and a button with id IDCANCEL are the Cancel command.
//   Tab follows template order and passes over controls without a tab stop.
#pragma once

#include <QDialog>
#include <QHash>

#include "res/dialog_templates.h"
#include "ui/dialog_units.h"

namespace tolmira::ui {

class TemplateDialog : public QDialog {
  Q_OBJECT

 public:
  // Builds the dialog from template `templateId`, with the units of its own font; `units`
  // replaces them where a test needs known metrics.
  explicit TemplateDialog(int templateId, QWidget* parent = nullptr);
  TemplateDialog(const res::DialogTemplate& dialogTemplate, const DialogUnits& units,
                 QWidget* parent = nullptr);

  // Runs the dialog modally; returns IDOK or IDCANCEL, as the dialog ended.
  int DoModal();

  // The control with this id, or nullptr. Controls without an id are not found.
  QWidget* control(int id) const { return controls_.value(id); }
  // Every control in template order.
  const QList<QWidget*>& controlsInOrder() const { return ordered_; }

  void reject() override;
  void accept() override;

 protected:
  // Runs once, before the dialog is first shown. Returning true puts the focus on the first tab
  // stop in template order.
  virtual bool OnInitDialog() { return true; }
  // The OK and Cancel commands.
  virtual void OnOK();
  virtual void OnCancel();

  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build(const res::DialogTemplate& dialogTemplate, const DialogUnits& units);
  QWidget* FirstTabStop() const;
  void PressEnter();

  int templateId_ = 0;
  bool initialised_ = false;
  QHash<int, QWidget*> controls_;
  QList<QWidget*> ordered_;
};

}  // namespace tolmira::ui
