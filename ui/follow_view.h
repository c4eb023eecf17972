// A dialog over one of the core's window views, following it the one way every such window does
// (core/window_view.h): each text typed into an input, or entry chosen, handed to the view; the note below the
// inputs, each rejected box marked; the lists drawn from the view, greyed while they stand for
// the inputs last read; the window grown to its lists (core/list_layout.h) when first shown and
// whenever their columns change, and what the user adds by resizing it given to them; 复制 and
// Ctrl+C giving the view's copy of what is shown; and 使用 taking the chosen row's crystal.
#pragma once

#include <QObject>
#include <QRect>
#include <QSize>

#include <cstddef>
#include <vector>

#include "core/list_layout.h"
#include "core/window_view.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace tolmira::ui {

class TemplateDialog;

class ViewFollower : public QObject {
  Q_OBJECT

 public:
  // Follows `view` in `dialog` from now on; `used` runs for 使用 where it takes a crystal.
  ViewFollower(TemplateDialog& dialog, WindowView& view);

  QTableWidget* list(std::size_t which) const;
  // An input's box, where it is typed; nullptr for one chosen from a list.
  QLineEdit* input(std::size_t which) const;
  // An input's drop-down, where it is chosen from a list; nullptr for a typed one.
  QComboBox* choice(std::size_t which) const;
  QWidget* inputControl(std::size_t which) const;
  QLabel* note() const;

  // The view's copy of what the lists show, the rows selected in each (every row where none is).
  QString CopyText() const;
  void Copy() const;

  // Draws the view anew after a change that did not come from this window's boxes (the link
  // taken up after a window above it closed).
  void Refresh() { Follow(); }

 Q_SIGNALS:
  // A double click on a row: the dialog's 使用.
  void rowActivated();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Follow();
  void Fit(LayoutSize extra);
  void ShowChoice(std::size_t which);  // the drop-down at the view's entry

  TemplateDialog& dialog_;
  WindowView& view_;
  unsigned drawnCells_ = ~0U;
  unsigned drawnInputs_ = 0;
  unsigned fittedColumns_ = ~0U;
  bool filling_ = false;  // the rows being drawn, so that Qt's highlight moving is not a choice
  std::vector<LayoutControl> template_;  // the controls as first placed
  LayoutSize templateClient_;
  LayoutSize fitted_;
  bool fitting_ = false;
};

}  // namespace tolmira::ui
