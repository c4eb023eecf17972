// Any window of the list that has a view in the core (core/window_session.h), drawn from its
// template and followed as every such window is (ui/follow_view.h): the focus where the view
// puts it, each button doing what the view says it does, 使用 (Enter, a double click) ending
// the window with the chosen row, and a row's opener (the table's 帧时序) opening its window
// over this one, which takes up the link as that one left it.
#pragma once

#include <QObject>

#include <cstddef>
#include <memory>
#include <optional>

#include "core/window_session.h"
#include "ui/follow_view.h"
#include "ui/template_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace tolmira::ui {

class DrawingWidget;

class ViewDialog : public TemplateDialog {
  Q_OBJECT

 public:
  ViewDialog(WindowSession& session, std::unique_ptr<WindowView> view, QWidget* parent = nullptr);

  // Runs `view`'s window modally over `parent`, then closes it through the session.
  static void Run(WindowSession& session, std::unique_ptr<WindowView> view, QWidget* parent);

  const WindowView& view() const { return *view_; }
  QTableWidget* list(std::size_t which) const { return follower_.list(which); }
  QLineEdit* input(std::size_t which) const { return follower_.input(which); }
  QComboBox* choice(std::size_t which) const { return follower_.choice(which); }
  QLabel* note() const { return follower_.note(); }
  DrawingWidget* picture() const;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void OpenFor(int control);

  WindowSession& session_;
  std::unique_ptr<WindowView> view_;
  ViewFollower follower_;
};

}  // namespace tolmira::ui
