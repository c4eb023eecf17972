// A window beyond the calculator as every front end shows it, and how it follows its inputs:
// the inputs as typed, each read or rejected; the line that names every rejected one and says,
// while one is, that the lists still stand for the inputs last read; the lists of rated cells
// under their columns; what 复制 copies and what 使用 takes. The views of the bit-rate table and
// of the crystal planner are such windows; each front end follows one through one helper of its
// own (ui/follow_view, win32/follow_view, web/page/follow_view.js) and never decides any of it.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/baud_table.h"
#include "core/drawing.h"
#include "core/link_budget_input.h"
#include "core/shared_link.h"

namespace tolmira {

enum class CellAlignment { kLeft, kRight };

struct TableColumn {
  std::string caption;  // "分频 1\n计数": two lines where the header has room for them
  CellAlignment alignment;  // of the caption and of every cell below it
  bool operator==(const TableColumn&) const = default;
};

struct TableCell {
  std::string text;              // the whole text, its rating's sign last: "+0.16 % ★"
  std::optional<Rating> rating;  // the colour behind it (RatingColour); none for the bit rate
  std::string tip;               // "" where it has none
  // The rating's sign at the end of `text` ("★", "✓", "!", "×"), which the windows draw in a slot
  // of its own so that the numbers above each other line up; "" where the text has none.
  std::string sign;
  // `text` without its sign (and the blank before it).
  std::string_view Plain() const;
};

// What a window's input holds at most, in UTF-16 units as the front ends' boxes count: more than
// any text the views read, little enough that a paste cannot flood the window.
inline constexpr std::size_t kViewInputLimit = 200;

struct ViewInput {
  int control;           // its box in the window's template
  std::string label;     // its name, from the label before it in the template: "晶振容差 ±ppm"
  std::string text;      // as typed
  std::string lastRead;  // the text the lists stand for
  bool rejected = false;
  bool shared = false;   // one of the link budget's, which the program's windows share
  std::string key;       // its name in the page's address: "frame", "rates"
  // Where it is chosen from a list rather than typed, the list: the windows show a drop-down of
  // the captions and hand back the chosen entry's name as the text.
  std::span<const InputChoice> choices;
  // Whether it counts under the others as they stand (the far end's ± error only for any
  // device): the windows grey out one that does not.
  bool counts = true;
  // What the windows and 复制 show for a text: a choice's caption, else the text itself.
  std::string_view Shown(std::string_view given) const;
};

struct ViewList {
  int control = 0;  // the list's control in the template
  std::vector<TableColumn> columns;
  std::vector<TableCell> cells;  // row after row
  // How many rows a window shows of it when it grows to it (it scrolls beyond them), whatever
  // the list holds now, so that a window keeps its size while the rows come and go.
  std::size_t rowsShown = 1;
  std::size_t rowCount() const { return columns.empty() ? 0 : cells.size() / columns.size(); }
  std::span<const TableCell> row(std::size_t r) const {
    return std::span<const TableCell>(cells).subspan(r * columns.size(), columns.size());
  }
};

// Where a list stands in its window's template, and how many rows the window shows of it.
struct ViewListPlace {
  int control = 0;
  std::size_t rowsShown = 1;
};

// A window's own inputs as last typed, which it starts from the next time it opens.
using KeptInputs = std::vector<std::string>;

// Where a view's inputs live beyond it while the program runs: the link budget's in the link the
// windows share, every one in the window's kept inputs. Without them a view starts from its
// starting texts and keeps nothing.
struct ViewKeeping {
  SharedLink* link = nullptr;
  KeptInputs* kept = nullptr;
};

enum class ButtonAction {
  kCopy,  // 复制: the view's CopyText of the rows chosen
  kUse,   // 使用: the window ends, handing back the chosen row's crystal
  kOpen,  // opens another window of the list for the chosen row's setting (the table's 帧时序)
};

struct ViewButton {
  int control;
  ButtonAction action;
  int opens = 0;  // the template kOpen opens
  bool enabled = true;
  bool operator==(const ViewButton&) const = default;
};

class WindowView {
 public:
  virtual ~WindowView() = default;

  int templateId() const { return templateId_; }
  int noteControl() const { return noteControl_; }
  int copyControl() const { return copyControl_; }
  std::span<const ViewInput> inputs() const { return inputs_; }
  const std::string& inputText(std::size_t which) const { return inputs_[which].text; }
  // The text of input `which` typed. Every input is read again: where all read, the view takes
  // them and its lists follow; otherwise each one that does not is marked rejected, note() says
  // what each accepts and what the lists still stand for, and the lists stay as they were.
  void SetInputText(std::size_t which, std::string_view text);
  // Moves whenever an input's text changes other than by SetInputText: the link taken up after a
  // window above this one closed. The front ends then put the texts into their boxes as they are,
  // without handing them back as typed.
  unsigned inputsVersion() const { return inputsVersion_; }
  // The shared link as another window left it: where it changed since this view last read it,
  // its inputs take it and everything follows; true where it did.
  bool TakeUpLink();

  // "" while every input reads. Otherwise what each rejected input accepts, then
  //   "列表仍按上次可读的输入：晶振容差 ±ppm 0"
  const std::string& note() const { return note_; }
  // Whether an input is rejected, so that the lists stand for the inputs last read: the windows
  // grey them out, and 使用 takes nothing.
  bool stale() const { return stale_; }

  std::span<const ViewList> lists() const { return lists_; }
  // The texts the window shows in its labels beside the note: the table's crystal line.
  struct LabelText {
    int control;
    std::string text;
  };
  virtual std::vector<LabelText> labels() const { return {}; }
  // A button of the window that opens another window of the list for the chosen row's setting
  // (the table's 帧时序), and that setting.
  struct RowOpener {
    int control;
    int templateId;
  };
  virtual std::vector<RowOpener> rowOpeners() const { return {}; }
  virtual std::optional<BaudQuality> RowSetting(std::size_t /*list*/, std::size_t /*row*/) const { return std::nullopt; }

  // The picture the window shows in its picture control (the frame's timing), or nothing.
  virtual const Drawing* drawing() const { return nullptr; }
  virtual int drawingControl() const { return 0; }
  // The chosen row of each list and the list chosen in last, which 使用, 帧时序 and the front
  // ends' highlight go by. A row the user chose stays chosen across every change of the inputs
  // after which a row of the same first cell (the table's bit rate, the planner's crystal) is
  // still there; otherwise the first row is. Nothing where the list has no rows.
  std::size_t chosenList() const { return chosenList_; }
  std::optional<std::size_t> chosenRow(std::size_t list) const;
  void Choose(std::size_t list, std::size_t row);

  // The window's buttons beyond 关闭: what each does, and whether it can now. 使用 and the row's
  // openers are disabled while the lists stand for the inputs last read.
  std::vector<ViewButton> buttons() const;
  // What the window hands back when it ends by 使用: the chosen row's crystal, where it has one.
  std::optional<double> Handed() const;

  // The control that has the focus when the window opens: its first input, or (the table) its list.
  virtual int focusControl() const { return inputs_.empty() ? 0 : inputs_.front().control; }
  // Changes whenever a list's columns change or the picture's size does, and only then: a window
  // grows to its lists and its picture once for each such change, never for a text typed that
  // changes only the cells.
  unsigned columnsVersion() const { return columnsVersion_; }
  // Changes whenever any list's cells change.
  unsigned cellsVersion() const { return cellsVersion_; }

  // The crystal 使用 takes from row `row` of list `list`; nothing where that row holds none or
  // the lists are stale.
  std::optional<double> UsedCrystal(std::size_t list, std::size_t row) const;
  bool CanUse() const;  // whether the window has 使用 at all

  // What 复制 gives, as text a spreadsheet takes: the inputs the lists stand for, a line each
  // ("帧格式\t8N1"), then each list with its header, cells tab-separated and '\n' ended; only
  // the rows given of a list where some are (`selected[list]`), every row where none are.
  std::string CopyText(std::span<const std::vector<int>> selected = {}) const;

 protected:
  // The inputs are the template's boxes `controls` in order, starting from `texts`.
  // `noteControl` shows note(), `copyControl` is 复制; inputs `sharedFrom` to `sharedFrom` +
  // kBudgetInputCount are the link budget's, in the order of BudgetInput. The lists exist from here on, empty until a read fills them, so that a
  // window whose inputs do not read when it opens still has every list to show greyed.
  // Each input starts from `keeping`'s texts where it has them (a shared one from the link, any
  // other from the kept inputs), else from `texts`.
  WindowView(int templateId, std::span<const int> controls, std::span<const std::string> texts,
             std::span<const char* const> keys, int noteControl, int copyControl, std::size_t sharedFrom,
             std::span<const ViewListPlace> lists, ViewKeeping keeping);

  // Reads every input's text (inputs()[i].text): for each, "" where it reads, or else what it
  // accepts. Where every one reads, it takes them and sets its lists.
  virtual std::vector<std::string> Read() = 0;
  // The crystal a row of a list stands for, where it stands for one.
  virtual std::optional<double> RowCrystal(std::size_t /*list*/, std::size_t /*row*/) const { return std::nullopt; }
  // A line or more that 复制 gives before the inputs ('\n' ended), where the window has one.
  virtual std::string CopyPreamble() const { return {}; }
  // The long form of a list for 复制 where it differs from its cells (the table's).
  virtual std::optional<std::string> ListCopyText(std::size_t /*list*/, std::span<const int> /*rows*/) const {
    return std::nullopt;
  }

  // Sets list `which`, one of those the constructor was given; counts a change of its columns.
  void SetList(std::size_t which, std::vector<TableColumn> columns, std::vector<TableCell> cells);
  // Runs Read on the inputs as they stand, for a view to call once constructed; what they hold
  // then goes to the link and the kept inputs.
  void Follow();
  // The link budget's texts as the inputs hold them.
  BudgetTexts LinkTexts() const;
  // The picture changed: counted with the cells, and with the columns where its size changed.
  void Redrawn(bool resized) {
    ++cellsVersion_;
    if (resized) ++columnsVersion_;
  }

 private:
  int templateId_;
  int noteControl_;
  int copyControl_;
  std::size_t sharedFrom_;
  ViewKeeping keeping_;
  unsigned linkSeen_ = 0;
  unsigned inputsVersion_ = 0;
  std::vector<ViewInput> inputs_;
  std::string note_;
  bool stale_ = false;
  std::vector<ViewList> lists_;
  std::vector<std::size_t> chosen_;       // a row each list
  std::vector<std::string> chosenKeys_;   // that row's first cell
  std::size_t chosenList_ = 0;
  unsigned columnsVersion_ = 0;
  unsigned cellsVersion_ = 0;
};

// The name of box `control` in template `templateId`: the label before it, without its access
// key and colon. "晶振容差(&P) ±ppm：" -> "晶振容差 ±ppm"
std::string InputLabel(int templateId, int control);

}  // namespace tolmira
