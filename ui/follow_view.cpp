/*
 * Keeps a dialog's controls and a window view in step. Edits and choices go into the view through
 * SetInputText, and Follow then brings the result back into the controls; row choices go through
 * Choose. Version numbers from the view tell Follow when inputs, cells or column widths need
 * redoing, so unchanged parts are left alone. Signal blockers and the filling_ and fitting_ flags
 * keep the follower's own updates from coming back as user actions. Fit places the controls, and
 * the event filter adds showing, resizing, focus and copying.
 */
#include "ui/follow_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFontInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>

#include <algorithm>

#include "core/rating_marks.h"
#include "res/resource.h"
#include "ui/drawing_widget.h"
#include "ui/template_dialog.h"
#include "ui/view_list.h"

namespace tolmira::ui {
namespace {

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

// The light red of a bad rating behind a box whose text is rejected.
void MarkRejected(QWidget& box, bool rejected, const QString& why) {
  // Starting from the parent's palette, not the box's own, is what removes the red once the text
  // is accepted again.
  QPalette palette = box.parentWidget()->palette();
  if (rejected) {
    const CellColour bad = RatingColour(Rating::kBad);
    palette.setColor(QPalette::Base, QColor(bad.red, bad.green, bad.blue));
  }
  box.setPalette(palette);
  box.setAccessibleDescription(rejected ? why : QString());
  box.setProperty("rejected", rejected);
}

// What a list asks for: its columns across, its rows shown down (a scroll bar beside them where
// it holds more).
LayoutSize WantedSize(const QTableWidget& list, std::size_t rowsShown) {
  // Row 0 stands for the height of all rows; an empty list falls back to the header's default.
  const int rowHeight = list.rowCount() > 0 ? list.rowHeight(0) : list.verticalHeader()->defaultSectionSize();
  int width = list.horizontalHeader()->length() + 2 * list.frameWidth();
  // With columns of 300, a frame of 1 and a scroll bar of 15, the width is 317 when rows overflow
  // and 302 when they fit.
  if (static_cast<std::size_t>(list.rowCount()) > rowsShown) width += list.verticalScrollBar()->sizeHint().width();
  const int height = list.horizontalHeader()->sizeHint().height() + static_cast<int>(rowsShown) * rowHeight +
                     2 * list.frameWidth();
  return {width, height};
}

}  // namespace

// Fills each control before connecting its signals, so the starting values are not sent back to
// the view as edits. The follower is a child of the dialog in Qt's ownership, and holds references
// to both dialog and view, which must stay alive while it is in use.
ViewFollower::ViewFollower(TemplateDialog& dialog, WindowView& view)
    : QObject(&dialog), dialog_(dialog), view_(view) {
  for (std::size_t i = 0; i < view_.inputs().size(); ++i) {
    if (QComboBox* list = choice(i)) {
      for (const InputChoice& entry : view_.inputs()[i].choices) list->addItem(Q(std::string(entry.caption)));
      // Adding the first entry makes Qt select it, so the view's own entry is put back here.
      ShowChoice(i);
      connect(list, &QComboBox::currentIndexChanged, this, [this, i](int index) {
        const std::span<const InputChoice> entries = view_.inputs()[i].choices;
        // Index -1 means no entry is selected, which leaves the view's text unchanged.
        if (index < 0 || static_cast<std::size_t>(index) >= entries.size()) return;
        // The view gets the entry's name, not the caption shown to the user.
        view_.SetInputText(i, entries[static_cast<std::size_t>(index)].name);
        Follow();
      });
      continue;
    }
    QLineEdit* box = input(i);
    // The limit comes first, so the starting text is held to it as well.
    box->setMaxLength(static_cast<int>(kViewInputLimit));
    box->setText(Q(view_.inputs()[i].text));
    connect(box, &QLineEdit::textChanged, this, [this, i](const QString& text) {
      view_.SetInputText(i, text.toStdString());
      Follow();
    });
  }
  for (std::size_t l = 0; l < view_.lists().size(); ++l) {
    QTableWidget* table = list(l);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab leaves the list for the next control, as in any dialog; the arrows move inside it.
    table->setTabKeyNavigation(false);
    table->verticalHeader()->setVisible(false);
    // Focus and keys arrive at the table, but mouse presses arrive at its viewport, so both are
    // watched.
    table->installEventFilter(this);
    table->viewport()->installEventFilter(this);
    connect(table, &QTableWidget::currentCellChanged, this, [this, l](int row, int, int, int) {
      // Moving the highlight with the arrows or the mouse counts as choosing the row, except while
      // Follow is refilling the lists.
      if (!filling_ && row >= 0) view_.Choose(l, static_cast<std::size_t>(row));
    });
    connect(table, &QTableWidget::cellDoubleClicked, this, [this, l](int row, int) {
      // The row is chosen before the signal goes out, so whoever receives it finds the view
      // already on that row.
      if (row >= 0) view_.Choose(l, static_cast<std::size_t>(row));
      Q_EMIT rowActivated();
    });
  }
  for (const ViewButton& button : view_.buttons()) {
    // Only copy buttons are connected here; Follow still sets the enabled state of the others.
    if (button.action != ButtonAction::kCopy) continue;
    if (auto* copy = qobject_cast<QAbstractButton*>(dialog_.control(button.control))) {
      connect(copy, &QAbstractButton::clicked, this, &ViewFollower::Copy);
    }
  }
  if (auto* label = note()) {
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  dialog_.installEventFilter(this);
  // First drawing. A dialog not yet visible is not fitted here; its Show event does that.
  Follow();
}

QTableWidget* ViewFollower::list(std::size_t which) const {
  return qobject_cast<QTableWidget*>(dialog_.control(view_.lists()[which].control));
}

QLineEdit* ViewFollower::input(std::size_t which) const {
  return qobject_cast<QLineEdit*>(dialog_.control(view_.inputs()[which].control));
}

QComboBox* ViewFollower::choice(std::size_t which) const {
  return qobject_cast<QComboBox*>(dialog_.control(view_.inputs()[which].control));
}

QWidget* ViewFollower::inputControl(std::size_t which) const { return dialog_.control(view_.inputs()[which].control); }

void ViewFollower::ShowChoice(std::size_t which) {
  const ViewInput& shown = view_.inputs()[which];
  const auto at = std::find_if(shown.choices.begin(), shown.choices.end(),
                               [&](const InputChoice& entry) { return entry.name == shown.text; });
  // A name no entry has (an old address's) shows no entry until one is chosen.
  const int index = at == shown.choices.end() ? -1 : static_cast<int>(at - shown.choices.begin());
  // Without the blocker, setting the index would call SetInputText and then Follow again from
  // inside Follow.
  const QSignalBlocker quiet(choice(which));  // a notice, not a choice: nothing goes back to the view
  if (choice(which)->currentIndex() != index) choice(which)->setCurrentIndex(index);
}

QLabel* ViewFollower::note() const { return qobject_cast<QLabel*>(dialog_.control(view_.noteControl())); }

// Brings all controls up to the view's present state. Inputs and cells are redrawn only when their
// version has moved; notes, labels, marks, greying and button states are set on each call.
void ViewFollower::Follow() {
  if (drawnInputs_ != view_.inputsVersion()) {
    drawnInputs_ = view_.inputsVersion();
    for (std::size_t i = 0; i < view_.inputs().size(); ++i) {
      if (choice(i) != nullptr) {
        ShowChoice(i);
        continue;
      }
      const QSignalBlocker quiet(input(i));  // a notice, not typing: nothing goes back to the view
      // Setting equal text would still move the cursor to the end, so it is skipped while the user
      // types.
      if (input(i)->text() != Q(view_.inputs()[i].text)) input(i)->setText(Q(view_.inputs()[i].text));
    }
  }
  if (QLabel* label = note()) label->setText(Q(view_.note()));
  for (const WindowView::LabelText& label : view_.labels()) {
    if (auto* shown = qobject_cast<QLabel*>(dialog_.control(label.control))) shown->setText(Q(label.text));
  }
  // Not tied to the inputs' version: whether an input counts or is rejected is refreshed each
  // time.
  for (std::size_t i = 0; i < view_.inputs().size(); ++i) {
    inputControl(i)->setEnabled(view_.inputs()[i].counts);
    MarkRejected(*inputControl(i), view_.inputs()[i].rejected, Q(view_.note()));
  }
  if (drawnCells_ != view_.cellsVersion()) {
    drawnCells_ = view_.cellsVersion();
    // Filling and setCurrentCell can both move the current cell, and that must not reach Choose.
    filling_ = true;
    for (std::size_t l = 0; l < view_.lists().size(); ++l) {
      QTableWidget* table = list(l);
      FillList(*table, view_.lists()[l]);
      // The view's chosen row highlighted: the first list's from the start, for Enter; another
      // list's once the user has gone there.
      const std::optional<std::size_t> row = view_.chosenRow(l);
      if (row && (l == 0 || l == view_.chosenList())) table->setCurrentCell(static_cast<int>(*row), 0);
    }
    filling_ = false;
  }
  // Greyed, still to be scrolled and read, while they stand for the inputs last read.
  for (std::size_t l = 0; l < view_.lists().size(); ++l) SetGreyed(*list(l), view_.stale());
  if (auto* picture = qobject_cast<DrawingWidget*>(dialog_.control(view_.drawingControl()))) {
    picture->SetDrawing(view_.drawing());
    picture->SetGreyed(view_.stale());
  }
  for (const ViewButton& button : view_.buttons()) {
    if (auto* shown = qobject_cast<QAbstractButton*>(dialog_.control(button.control))) shown->setEnabled(button.enabled);
  }
  // A hidden dialog keeps its old fittedColumns_, which makes the Show event fit it later.
  if (fittedColumns_ != view_.columnsVersion() && dialog_.isVisible()) Fit({});
}

// Lays the controls out from their first positions, with `extra` as the room the user added beyond
// the fitted size. Working from the saved template each time, not from the current geometry, keeps
// repeated resizes from adding up.
void ViewFollower::Fit(LayoutSize extra) {
  const QList<QWidget*>& controls = dialog_.controlsInOrder();
  // Runs once, before any control has been moved; the roles mark tables and pictures as the ones
  // that grow.
  if (template_.empty()) {
    for (QWidget* widget : controls) {
      const bool grows = qobject_cast<QTableWidget*>(widget) != nullptr || qobject_cast<DrawingWidget*>(widget) != nullptr;
      const LayoutRole role = grows                                           ? LayoutRole::kList
                              : qobject_cast<QPushButton*>(widget) != nullptr ? LayoutRole::kButton
                                                                               : LayoutRole::kOther;
      const QRect r = widget->geometry();
      template_.push_back({{r.x(), r.y(), r.width(), r.height()}, role});
    }
    templateClient_ = {dialog_.width(), dialog_.height()};
  }
  fittedColumns_ = view_.columnsVersion();
  std::vector<LayoutSize> wanted;
  // One size per table or picture, in control order and without an index, so this loop has to pick
  // the same controls as the kList role above: table, button, picture give two sizes.
  for (qsizetype i = 0; i < controls.size(); ++i) {
    QWidget* widget = controls[i];
    if (qobject_cast<DrawingWidget*>(widget) != nullptr) {
      wanted.push_back(PictureWanted(template_[static_cast<std::size_t>(i)].rect, view_.drawing(),
                                     QFontInfo(dialog_.font()).pixelSize()));
      continue;
    }
    auto* table = qobject_cast<QTableWidget*>(widget);
    if (table == nullptr) continue;
    const auto at = std::find_if(view_.lists().begin(), view_.lists().end(),
                                 [&](const ViewList& l) { return dialog_.control(l.control) == table; });
    // A table the view does not list asks for one row.
    wanted.push_back(WantedSize(*table, at != view_.lists().end() ? at->rowsShown : 1));
  }
  const WindowLayout layout = LayOutAroundLists(template_, templateClient_, wanted, extra);
  // Resizing the dialog below raises Resize events; the flag stops the event filter from calling
  // Fit again.
  fitting_ = true;
  for (qsizetype i = 0; i < controls.size(); ++i) {
    const LayoutRect& r = layout.rects[static_cast<std::size_t>(i)];
    controls[i]->setGeometry(r.x, r.y, r.width, r.height);
  }
  fitted_ = layout.fitted;
  // The user can enlarge the window but not make it smaller than its fitted size.
  dialog_.setMinimumSize(fitted_.width, fitted_.height);
  if (dialog_.size() != QSize(layout.client.width, layout.client.height)) {
    dialog_.resize(layout.client.width, layout.client.height);
  }
  fitting_ = false;
}

QString ViewFollower::CopyText() const {
  std::vector<std::vector<int>> selected;
  for (std::size_t l = 0; l < view_.lists().size(); ++l) {
    std::vector<int> rows;
    for (const QModelIndex& index : list(l)->selectionModel()->selectedRows()) rows.push_back(index.row());
    // Qt does not promise selected rows in row order, so they are sorted. A list without a
    // selection still adds an empty entry, keeping positions matched to the view's lists.
    std::sort(rows.begin(), rows.end());
    selected.push_back(rows);
  }
  return Q(view_.CopyText(selected));
}

void ViewFollower::Copy() const { QApplication::clipboard()->setText(CopyText()); }

bool ViewFollower::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &dialog_) {
    // Covers columns that changed while the dialog was hidden, as well as the first showing.
    if (event->type() == QEvent::Show && fittedColumns_ != view_.columnsVersion()) Fit({});
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
      Copy();
      return true;
    }
    // A size the user gave: what it adds to the fitted size goes to the lists.
    if (event->type() == QEvent::Resize && !fitting_ && !template_.empty()) {
      // With a fitted size of 600 x 400, dragging to 700 x 450 passes 100 x 50. Before the first
      // fit there is no template, so such resizes are ignored.
      Fit({dialog_.width() - fitted_.width, dialog_.height() - fitted_.height});
    }
    return false;
  }
  for (std::size_t l = 0; l < view_.lists().size(); ++l) {
    QTableWidget* table = list(l);
    if (watched != table && watched != table->viewport()) continue;
    // The list gone to is the one chosen in, at its highlighted row.
    if ((event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress) && table->currentRow() >= 0) {
      view_.Choose(l, static_cast<std::size_t>(table->currentRow()));
    }
    // The list's own Ctrl+C copies one cell; here it copies what 复制 does.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
      if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        // ShortcutOverride is only accepted, so that the key then arrives as a KeyPress; copying
        // on both would copy twice.
        if (event->type() == QEvent::KeyPress) Copy();
        event->accept();
        return true;
      }
    }
  }
  return false;
}

}  // namespace tolmira::ui
