/*
 * Keeps a window's inputs, lists, note and buttons in step, and leaves the meaning of the texts
 * and rows to the derived view. A text that is typed or taken from the shared link lands in
 * inputs_ and then passes through Follow, which calls the view's Read; Read fills the lists
 * through SetList, and Follow then works out the marks and the note and stores the texts back. The
 * stale_ flag set there governs what the buttons and UsedCrystal offer. The constructor only lays
 * out inputs and empty lists: Follow needs the pure virtual Read, so the derived view runs it once
 * constructed.
 */
#include "core/window_view.h"

#include <algorithm>

#include "core/text_arguments.h"
#include "res/dialog_templates.h"
#include "res/resource.h"
#include "res/table_texts.h"

namespace tolmira {
namespace {

// A list's header and rows as tab-separated lines; a caption's line break becomes a blank.
std::string CellsText(const ViewList& list, std::span<const int> rows) {
  const auto line = [](auto texts) {
    std::string out;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      if (i > 0) out += '\t';
      std::string text(texts[i]);
      std::replace(text.begin(), text.end(), '\n', ' ');
      out += text;
    }
    return out + '\n';
  };
  std::vector<std::string> captions;
  for (const TableColumn& column : list.columns) captions.push_back(column.caption);
  std::string out = line(captions);
  const auto addRow = [&](std::size_t r) {
    std::vector<std::string> texts;
    for (const TableCell& cell : list.row(r)) texts.push_back(cell.text);
    out += line(texts);
  };
  // No rows given means every row; otherwise the rows come out in the order given, and an index
  // that is negative or past the end is skipped.
  if (rows.empty()) {
    for (std::size_t r = 0; r < list.rowCount(); ++r) addRow(r);
  } else {
    for (const int r : rows) {
      if (r >= 0 && static_cast<std::size_t>(r) < list.rowCount()) addRow(static_cast<std::size_t>(r));
    }
  }
  return out;
}

}  // namespace

std::string_view ViewInput::Shown(std::string_view given) const {
  for (const InputChoice& choice : choices) {
    if (choice.name == given) return choice.caption;
  }
  return given;
}

std::string_view TableCell::Plain() const {
  std::string_view plain = text;
  if (!sign.empty() && plain.ends_with(sign)) {
    plain.remove_suffix(sign.size());
    if (plain.ends_with(' ')) plain.remove_suffix(1);
  }
  return plain;
}

WindowView::WindowView(int templateId, std::span<const int> controls, std::span<const std::string> texts,
                       std::span<const char* const> keys, int noteControl, int copyControl, std::size_t sharedFrom,
                       std::span<const ViewListPlace> lists, ViewKeeping keeping)
    : templateId_(templateId),
      noteControl_(noteControl),
      copyControl_(copyControl),
      sharedFrom_(sharedFrom),
      keeping_(keeping) {
  for (const ViewListPlace& place : lists) {
    ViewList& list = lists_.emplace_back();
    list.control = place.control;
    list.rowsShown = place.rowsShown;
  }
  // Both run parallel to lists_, which is why a check against lists_.size() is enough before
  // indexing either.
  chosen_.assign(lists_.size(), 0);
  chosenKeys_.assign(lists_.size(), {});
  // Kept texts are matched to controls by position alone, so a set of another size, such as an
  // empty one, is ignored as a whole.
  const bool kept = keeping_.kept != nullptr && keeping_.kept->size() == controls.size();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const bool shared = i >= sharedFrom && i < sharedFrom + kBudgetInputCount;
    std::string text = kept ? (*keeping_.kept)[i] : texts[i];
    // The link wins over the kept text, so a shared input opens with what the windows now share.
    if (shared && keeping_.link != nullptr) text = keeping_.link->texts()[i - sharedFrom];
    const std::span<const InputChoice> choices =
        shared ? BudgetChoices(static_cast<BudgetInput>(i - sharedFrom)) : std::span<const InputChoice>();
    inputs_.push_back({controls[i], InputLabel(templateId, controls[i]), text, text, false, shared, keys[i], choices, true});
  }
}

BudgetTexts WindowView::LinkTexts() const {
  // Slots for which the window has no input keep their starting text, so the result is complete
  // even where the loop ends early.
  BudgetTexts texts = StartingBudgetTexts();
  for (std::size_t i = 0; i < kBudgetInputCount && sharedFrom_ + i < inputs_.size(); ++i) {
    texts[i] = inputs_[sharedFrom_ + i].text;
  }
  return texts;
}

bool WindowView::TakeUpLink() {
  if (keeping_.link == nullptr || keeping_.link->version() == linkSeen_) return false;
  bool changed = false;
  for (std::size_t i = 0; i < kBudgetInputCount && sharedFrom_ + i < inputs_.size(); ++i) {
    std::string& text = inputs_[sharedFrom_ + i].text;
    if (text != keeping_.link->texts()[i]) {
      text = keeping_.link->texts()[i];
      changed = true;
    }
  }
  // Noted even where no text differs, so that the next call returns at once until the link's
  // version moves again.
  linkSeen_ = keeping_.link->version();
  if (!changed) return false;
  ++inputsVersion_;
  Follow();
  return true;
}

void WindowView::SetInputText(std::size_t which, std::string_view text) {
  if (which >= inputs_.size()) return;
  inputs_[which].text = std::string(text);
  Follow();
}

void WindowView::Follow() {
  const std::vector<std::string> refusals = Read();
  stale_ = std::any_of(refusals.begin(), refusals.end(), [](const std::string& r) { return !r.empty(); });
  note_.clear();
  std::string standing;
  for (std::size_t i = 0; i < inputs_.size(); ++i) {
    ViewInput& input = inputs_[i];
    input.rejected = i < refusals.size() && !refusals[i].empty();
    // One rejected input holds back lastRead for all of them, since the lists then still stand for
    // the earlier set as a whole.
    if (!stale_) input.lastRead = input.text;
    if (!input.rejected) continue;
    // Two inputs that accept the same (the two ends of a range) say it once.
    if (note_.find(refusals[i]) == std::string::npos) note_ += refusals[i];
    standing += (standing.empty() ? "" : "，") + input.label + " " + std::string(input.Shown(input.lastRead));
  }
  if (sharedFrom_ < inputs_.size()) {
    const BudgetTexts link = LinkTexts();
    for (std::size_t i = 0; i < kBudgetInputCount && sharedFrom_ + i < inputs_.size(); ++i) {
      // Worked out again for each shared input, because one input's text can decide whether
      // another counts.
      inputs_[sharedFrom_ + i].counts = BudgetInputCounts(link, static_cast<BudgetInput>(i));
    }
  }
  if (stale_) note_ += "\n" + WithArgument(res::kStaleLists, standing);
  if (keeping_.link != nullptr && sharedFrom_ < inputs_.size()) {
    keeping_.link->Set(LinkTexts());
    // Read back after Set, so that TakeUpLink does not take this view's own write for a change
    // made by another window.
    linkSeen_ = keeping_.link->version();
  }
  if (keeping_.kept != nullptr) {
    keeping_.kept->clear();
    // Rejected texts are kept too, so a window opens again with exactly what was typed.
    for (const ViewInput& input : inputs_) keeping_.kept->push_back(input.text);
  }
}

void WindowView::SetList(std::size_t which, std::vector<TableColumn> columns, std::vector<TableCell> cells) {
  if (which >= lists_.size()) return;  // a list the window does not have
  ViewList& list = lists_[which];
  // Compared before the move below replaces the old columns; cellsVersion_ moves on every call,
  // even for equal cells.
  if (list.columns != columns) ++columnsVersion_;
  list.columns = std::move(columns);
  list.cells = std::move(cells);
  ++cellsVersion_;
  // The row the user chose, found again by its first cell; else the first, which follows nothing.
  chosen_[which] = 0;
  bool found = false;
  for (std::size_t r = 0; r < list.rowCount() && !chosenKeys_[which].empty(); ++r) {
    if (list.row(r).front().Plain() == chosenKeys_[which]) {
      chosen_[which] = r;
      found = true;
      break;
    }
  }
  // Forgetting the key makes the fall back to the first row final: if the lost row returns in a
  // later read, it is not chosen again.
  if (!found) chosenKeys_[which].clear();
}

std::optional<std::size_t> WindowView::chosenRow(std::size_t list) const {
  // In an empty list chosen_ is 0 and so is the row count, which gives nothing.
  if (list >= lists_.size() || chosen_[list] >= lists_[list].rowCount()) return std::nullopt;
  return chosen_[list];
}

void WindowView::Choose(std::size_t list, std::size_t row) {
  if (list >= lists_.size() || row >= lists_[list].rowCount()) return;
  chosenList_ = list;
  chosen_[list] = row;
  // The key leaves out the rating's sign, so a row whose rating changes is still found by SetList.
  chosenKeys_[list] = std::string(lists_[list].row(row).front().Plain());
}

std::vector<ViewButton> WindowView::buttons() const {
  std::vector<ViewButton> out;
  if (copyControl_ != 0) out.push_back({copyControl_, ButtonAction::kCopy, 0, true});
  if (CanUse()) out.push_back({res::IDOK, ButtonAction::kUse, 0, !stale_});
  const std::optional<std::size_t> row = chosenRow(chosenList_);
  for (const RowOpener& opener : rowOpeners()) {
    // An opener needs a row in the list chosen in last, and a setting for that row from the view.
    const bool can = !stale_ && row && RowSetting(chosenList_, *row).has_value();
    out.push_back({opener.control, ButtonAction::kOpen, opener.templateId, can});
  }
  return out;
}

std::optional<double> WindowView::Handed() const {
  const std::optional<std::size_t> row = chosenRow(chosenList_);
  return row ? UsedCrystal(chosenList_, *row) : std::nullopt;
}

bool WindowView::CanUse() const {
  const res::DialogTemplate* dialog = res::FindDialogTemplate(templateId_);
  if (dialog == nullptr) return false;
  return std::any_of(dialog->controls.begin(), dialog->controls.end(),
                     [](const res::ControlTemplate& c) { return c.id == res::IDOK; });
}

std::optional<double> WindowView::UsedCrystal(std::size_t list, std::size_t row) const {
  if (stale_ || list >= lists_.size() || row >= lists_[list].rowCount()) return std::nullopt;
  return RowCrystal(list, row);
}

std::string WindowView::CopyText(std::span<const std::vector<int>> selected) const {
  std::string out = CopyPreamble();
  for (const ViewInput& input : inputs_) {
    // Uses lastRead rather than the typed text, so that the copied inputs match the lists copied
    // below them.
    if (input.counts) out += input.label + "\t" + std::string(input.Shown(input.lastRead)) + "\n";
  }
  for (std::size_t l = 0; l < lists_.size(); ++l) {
    // A list beyond the end of `selected` gets an empty span, which stands for all its rows.
    const std::span<const int> rows = l < selected.size() ? std::span<const int>(selected[l]) : std::span<const int>();
    out += "\n";
    const std::optional<std::string> own = ListCopyText(l, rows);
    out += own ? *own : CellsText(lists_[l], rows);
  }
  return out;
}

std::string InputLabel(int templateId, int control) {
  const res::DialogTemplate* dialog = res::FindDialogTemplate(templateId);
  if (dialog == nullptr) return {};
  const auto at = std::find_if(dialog->controls.begin(), dialog->controls.end(),
                               [control](const res::ControlTemplate& c) { return c.id == control; });
  // The label is taken to be the entry just before the box, so the template's order matters; a box
  // that is missing or comes first has no name.
  if (at == dialog->controls.begin() || at == dialog->controls.end()) return {};
  std::string label((at - 1)->text);
  const std::size_t key = label.find("(&");
  // An access key is exactly four characters, "(&P)": the closing bracket must stand at key + 3,
  // and the size check keeps that index inside the label. Anything else stays in the name.
  if (key != std::string::npos && label.size() > key + 3 && label[key + 3] == ')') label.erase(key, 4);
  if (label.ends_with("：")) label.resize(label.size() - std::string_view("：").size());
  return label;
}

}  // namespace tolmira
