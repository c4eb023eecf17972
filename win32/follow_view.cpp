/*
 * Keeps a dialog's controls and a WindowView in step. Init fills the controls from the view and
 * has to run before the other calls; after that OnCommand and OnMessage pass what the user types,
 * chooses or resizes on to the view, and Follow draws the result. Follow compares the view's
 * version numbers with the ones last drawn, so that texts, cells and layout are redone only when
 * they have changed. While drawing_ or fitting_ is set, the notifications raised by this code's
 * own changes are not taken for the user's.
 */
#include "win32/follow_view.h"

#include <algorithm>
#include <cstdlib>

#include "core/rating_marks.h"
#include "platform/windows/wide_text.h"
#include "res/resource.h"
#include "win32/baud_table_row.h"
#include "win32/clipboard.h"
#include "win32/list_columns.h"
#include "win32/picture_control.h"

namespace tolmira::win32 {
namespace {

std::wstring Wide(const std::string& utf8) { return platform::CoreToWide(utf8); }

std::wstring TextOf(HWND window) {
  // One place more than the length, for the terminator GetWindowTextW writes; the text is then cut
  // to the count really copied.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// The child's frame in its parent's client coordinates, the ones SetWindowPos expects for a child.
// The 2 maps the rectangle as its two corner points.
RECT ChildRect(HWND child) {
  RECT rect{};
  GetWindowRect(child, &rect);
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}


}  // namespace

ViewFollower::ViewFollower(DialogHost& host, WindowView& view, std::function<void()> activated)
    : view_(view), activated_(std::move(activated)), tips_(host, view) {}

ViewFollower::~ViewFollower() {
  if (rejected_ != nullptr) DeleteObject(rejected_);
}

void ViewFollower::Init(HWND dialog) {
  dialog_ = dialog;
  const CellColour bad = RatingColour(Rating::kBad);
  // Kept for the life of the follower, because WM_CTLCOLOREDIT hands it out again and again and
  // the system does not delete it.
  rejected_ = CreateSolidBrush(RGB(bad.red, bad.green, bad.blue));
  // This order is kept: Fit pairs controls_, template_ and the finished rectangles by index.
  for (HWND child = GetWindow(dialog_, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    controls_.push_back(child);
  }
  for (const ViewInput& input : view_.inputs()) {
    if (!input.choices.empty()) {
      for (const InputChoice& entry : input.choices) {
        SendDlgItemMessageW(dialog_, input.control, CB_ADDSTRING, 0,
                            reinterpret_cast<LPARAM>(Wide(std::string(entry.caption)).c_str()));
      }
      ShowChoice(input);
      continue;
    }
    SetDlgItemTextW(dialog_, input.control, Wide(input.text).c_str());
    SendDlgItemMessageW(dialog_, input.control, EM_LIMITTEXT, kViewInputLimit, 0);
  }
  for (const ViewList& list : view_.lists()) {
    HWND window = GetDlgItem(dialog_, list.control);
    const DWORD extended = LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER;
    // Mask and value are the same, so these two styles are switched on and the list's other
    // extended styles stay as they are.
    SendMessageW(window, LVM_SETEXTENDEDLISTVIEWSTYLE, extended, extended);
    lists_.push_back(window);
  }
  drawn_.resize(lists_.size());
  tips_.Watch(dialog_, lists_);
  if (!lists_.empty()) margin_ = CellMargin(lists_.front());
  // Set only now: the texts put in above raise EN_CHANGE, and OnCommand would otherwise write them
  // back to the view as if typed.
  ready_ = true;
  Follow();
}

// True where the command was the copy button's click or a change in one of the view's inputs,
// false where it is left to the caller. A change goes into the view first and Follow then shows
// all that came of it.
bool ViewFollower::OnCommand(int id, int notification) {
  for (const ViewButton& button : view_.buttons()) {
    if (button.action == ButtonAction::kCopy && id == button.control && notification == BN_CLICKED) {
      Copy();
      return true;
    }
  }
  for (std::size_t i = 0; i < view_.inputs().size(); ++i) {
    if (id != view_.inputs()[i].control) continue;
    if (const std::span<const InputChoice> entries = view_.inputs()[i].choices; !entries.empty()) {
      if (notification != CBN_SELCHANGE) return false;
      const auto chosen = static_cast<std::size_t>(SendDlgItemMessageW(dialog_, id, CB_GETCURSEL, 0, 0));
      // With no entry selected CB_GETCURSEL gives -1, which as a size_t is the largest value and
      // so fails the range test as well.
      if (!ready_ || drawing_ || chosen >= entries.size()) return true;
      view_.SetInputText(i, entries[chosen].name);
      Follow();
      return true;
    }
    if (notification != EN_CHANGE) return false;
    if (!ready_ || drawing_) return true;  // texts the view gave, not typing
    view_.SetInputText(i, platform::WideToUtf8(TextOf(GetDlgItem(dialog_, id))));
    Follow();
    return true;
  }
  return false;
}

// Brings the window up to the view's present state. The order matters: Draw sets the column widths
// and leaves the rows that Fit measures at the end, and Draw needs the old fittedColumns_ to see
// that the columns are new.
void ViewFollower::Follow() {
  if (drawnInputs_ != view_.inputsVersion()) {
    drawnInputs_ = view_.inputsVersion();
    drawing_ = true;
    for (const ViewInput& input : view_.inputs()) {
      if (!input.choices.empty()) {
        ShowChoice(input);
        continue;
      }
      // An equal text is left alone, since setting it again would send the caret back to the start
      // of a box being typed in.
      if (platform::WideToUtf8(TextOf(GetDlgItem(dialog_, input.control))) != input.text) {
        SetDlgItemTextW(dialog_, input.control, Wide(input.text).c_str());
      }
    }
    drawing_ = false;
  }
  SetDlgItemTextW(dialog_, view_.noteControl(), platform::WindowsLines(Wide(view_.note())).c_str());
  for (const WindowView::LabelText& label : view_.labels()) SetDlgItemTextW(dialog_, label.control, Wide(label.text).c_str());
  // Has each box ask for its colour again (WM_CTLCOLOREDIT), so that the background follows
  // `rejected` even where the text stayed the same.
  for (const ViewInput& input : view_.inputs()) InvalidateRect(GetDlgItem(dialog_, input.control), nullptr, TRUE);
  if (drawnCells_ != view_.cellsVersion()) {
    drawnCells_ = view_.cellsVersion();
    drawing_ = true;
    for (std::size_t l = 0; l < lists_.size(); ++l) Draw(l);
    drawing_ = false;
  }
  // Greyed (DrawTableRow), still to be scrolled and read, while they stand for the inputs last read.
  for (HWND list : lists_) InvalidateRect(list, nullptr, FALSE);
  EnableControls();
  if (HWND picture = GetDlgItem(dialog_, view_.drawingControl()); picture != nullptr && view_.drawingControl() != 0) {
    SetPicture(picture, view_.drawing(), view_.stale());
  }
  if (fittedColumns_ != view_.columnsVersion()) Fit({});
}

void ViewFollower::Enable(int control, bool enabled) {
  HWND window = GetDlgItem(dialog_, control);
  // A control disabled with the focus would leave the window without one: the focus moves on first.
  if (!enabled && GetFocus() == window) SendMessageW(dialog_, WM_NEXTDLGCTL, 0, FALSE);
  EnableWindow(window, enabled);
}

void ViewFollower::EnableControls() {
  for (const ViewButton& button : view_.buttons()) Enable(button.control, button.enabled);
  for (const ViewInput& input : view_.inputs()) Enable(input.control, input.counts);
}

void ViewFollower::ShowChoice(const ViewInput& input) {
  const auto at = std::find_if(input.choices.begin(), input.choices.end(),
                               [&](const InputChoice& entry) { return entry.name == input.text; });
  // A name no entry has shows no entry until one is chosen.
  const WPARAM index = at == input.choices.end() ? static_cast<WPARAM>(-1) : static_cast<WPARAM>(at - input.choices.begin());
  SendDlgItemMessageW(dialog_, input.control, CB_SETCURSEL, index, 0);
}

// Puts the view's cells into one list, with redrawing off until texts, widths and the focused row
// are all in place. The texts are then kept in drawn_, from which WM_DRAWITEM paints the rows.
void ViewFollower::Draw(std::size_t which) {
  HWND list = lists_[which];
  const ViewList& cells = view_.lists()[which];
  WideCells texts;
  for (std::size_t r = 0; r < cells.rowCount(); ++r) {
    std::vector<std::wstring> line;
    for (const TableCell& cell : cells.row(r)) line.push_back(Wide(cell.text));
    texts.push_back(std::move(line));
  }
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  const bool sameColumns = drawn_[which].columns == cells.columns.size() &&
                           SendMessageW(list, LVM_GETITEMCOUNT, 0, 0) == static_cast<LRESULT>(texts.size());
  // Fit records the column version only after Draw has run, so new columns still show as a
  // difference here and are rebuilt, even where their number is the same.
  if (sameColumns && fittedColumns_ == view_.columnsVersion()) {
    // The same columns and rows: the texts replaced, each column widened where a text needs it.
    std::vector<int> widths;
    for (std::size_t c = 0; c < cells.columns.size(); ++c) {
      widths.push_back(static_cast<int>(SendMessageW(list, LVM_GETCOLUMNWIDTH, c, 0)));
    }
    const std::vector<int> before = widths;
    WidenToCells(list, texts, cells.cells, margin_, widths);
    for (std::size_t c = 0; c < widths.size(); ++c) {
      // Only a width that really grew is sent, which spares the list a new layout for the others.
      if (widths[c] != before[c]) SendMessageW(list, LVM_SETCOLUMNWIDTH, c, widths[c]);
    }
    SetCells(list, texts, false);
  } else {
    SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
    ReplaceColumns(list, cells.columns, texts, cells.cells, margin_);
    SendMessageW(list, LVM_SETITEMCOUNT, texts.size(), 0);
    SetCells(list, texts, true);
  }
  // The view's chosen row, so that Enter uses it: the first list's from the start, another list's
  // once the user goes there. With nothing selected in the table, 复制 takes every row, so there
  // it only has the focus.
  const std::optional<std::size_t> chosen = view_.chosenRow(which);
  // It is -1 where no row has the focus, which differs from every chosen row, so the first drawing
  // sets it. A row already in focus is left alone, and the user's selection with it.
  const auto focused = SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED);
  if (chosen && (which == 0 || which == view_.chosenList()) && focused != static_cast<LRESULT>(*chosen)) {
    LVITEMW row{};
    row.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    row.state = view_.CanUse() ? LVIS_SELECTED | LVIS_FOCUSED : LVIS_FOCUSED;
    SendMessageW(list, LVM_SETITEMSTATE, *chosen, reinterpret_cast<LPARAM>(&row));
    SendMessageW(list, LVM_ENSUREVISIBLE, *chosen, FALSE);
  }
  drawn_[which] = {};
  drawn_[which].columns = cells.columns.size();
  for (auto& line : texts) {
    for (auto& text : line) drawn_[which].texts.push_back(std::move(text));
  }
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
}

// The outer size at which the list shows `rowsShown` rows and every column without scrolling
// sideways. With a header of 24, rows of 17 and 10 rows shown the inner height is 24 + 10 * 17 =
// 194; the border is added last. Fit has to measure rowHeight_ beforehand.
LayoutSize ViewFollower::WantedSize(std::size_t which) const {
  HWND list = lists_[which];
  const ViewList& cells = view_.lists()[which];
  int width = 0;
  for (std::size_t c = 0; c < cells.columns.size(); ++c) {
    width += static_cast<int>(SendMessageW(list, LVM_GETCOLUMNWIDTH, c, 0));
  }
  if (cells.rowCount() > cells.rowsShown) width += GetSystemMetrics(SM_CXVSCROLL);
  const RECT header = ChildRect(reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0)));
  const int height = (header.bottom - header.top) + static_cast<int>(cells.rowsShown) * rowHeight_;
  // The list's own border, without the scroll bars it may show at the template's size.
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(list, GWL_STYLE)) & ~DWORD{WS_HSCROLL | WS_VSCROLL};
  RECT outer{0, 0, width, height};
  AdjustWindowRectEx(&outer, style, FALSE, static_cast<DWORD>(GetWindowLongPtrW(list, GWL_EXSTYLE)));
  return {outer.right - outer.left, outer.bottom - outer.top};
}

void ViewFollower::Fit(LayoutSize extra) {
  // Taken once, before anything has been moved. Each later layout starts from these rectangles and
  // not from the last result, so that repeated fits do not add up.
  if (template_.empty()) {
    for (HWND control : controls_) {
      const RECT r = ChildRect(control);
      wchar_t name[32] = {};
      GetClassNameW(control, name, 32);
      // A picture grows as a list does.
      const bool grows = std::wstring_view(name) == WC_LISTVIEWW || std::wstring_view(name) == kPictureClass;
      const LayoutRole role = grows                                  ? LayoutRole::kList
                              : std::wstring_view(name) == L"Button" ? LayoutRole::kButton
                                                                     : LayoutRole::kOther;
      template_.push_back({{r.left, r.top, r.right - r.left, r.bottom - r.top}, role});
    }
    RECT client{};
    GetClientRect(dialog_, &client);
    templateClient_ = {client.right, client.bottom};
  }
  fittedColumns_ = view_.columnsVersion();
  for (HWND list : lists_) {
    // LVM_GETITEMRECT reads from `left` which rectangle is wanted. An empty list has no row to
    // measure and goes by the largest height found so far.
    RECT item{LVIR_BOUNDS, 0, 0, 0};
    if (SendMessageW(list, LVM_GETITEMCOUNT, 0, 0) > 0 &&
        SendMessageW(list, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item)) != FALSE) {
      rowHeight_ = std::max(rowHeight_, static_cast<int>(item.bottom - item.top));
    }
  }
  std::vector<LayoutSize> wanted;
  std::size_t list = 0;
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    if (template_[i].role != LayoutRole::kList) continue;
    // `wanted` needs one entry for each control with the list role, in the order of controls_. The
    // lists are matched in turn, so the view has to name them in the order in which the dialog
    // holds them; a control that is not the next list is measured as the picture.
    if (list < lists_.size() && controls_[i] == lists_[list]) {
      wanted.push_back(WantedSize(list++));
      continue;
    }
    // The picture, its texts the dialog font's height.
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(dialog_, WM_GETFONT, 0, 0)), sizeof font, &font);
    wanted.push_back(PictureWanted(template_[i].rect, view_.drawing(), std::abs(font.lfHeight)));
  }
  const WindowLayout layout = LayOutAroundLists(template_, templateClient_, wanted, extra);
  // Resizing the dialog below sends WM_SIZE before SetWindowPos returns; without this mark
  // OnMessage would take it for the user's and start another Fit inside this one.
  fitting_ = true;
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    const LayoutRect& r = layout.rects[i];
    SetWindowPos(controls_[i], nullptr, r.x, r.y, r.width, r.height, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // The size later user sizes are measured against, and the smallest one WM_GETMINMAXINFO allows.
  fitted_ = layout.fitted;
  RECT frame{};
  RECT client{};
  GetWindowRect(dialog_, &frame);
  GetClientRect(dialog_, &client);
  if (client.right != layout.client.width || client.bottom != layout.client.height) {
    // SetWindowPos takes the outer size, so the frame's share is added to the client size wanted:
    // with a frame 516 wide around a client of 500, a client of 600 needs 600 + 516 - 500 = 616.
    SetWindowPos(dialog_, nullptr, 0, 0, layout.client.width + (frame.right - frame.left) - client.right,
                 layout.client.height + (frame.bottom - frame.top) - client.bottom,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  fitting_ = false;
  // Every control moved: the window and each child painted anew where they are now, or a
  // button keeps its old place's picture (Wine paints a moved child only when it is told).
  RedrawWindow(dialog_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
}

std::optional<std::size_t> ViewFollower::ListOf(HWND window) const {
  const auto at = std::find(lists_.begin(), lists_.end(), window);
  if (at == lists_.end()) return std::nullopt;
  return static_cast<std::size_t>(at - lists_.begin());
}

std::optional<INT_PTR> ViewFollower::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      // Asked first, because the tooltip is none of the lists and ListOf would turn its request
      // away.
      if (tips_.OnNotify(lParam)) return TRUE;
      const std::optional<std::size_t> which = ListOf(header->hwndFrom);
      if (!which) return std::nullopt;
      // The row that has the focus is the list's chosen one, and the list gone to the one chosen in.
      const auto focused = SendMessageW(header->hwndFrom, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED);
      // Draw moves the focus itself with drawing_ set; that is not a choice of the user's.
      if (header->code == LVN_ITEMCHANGED && !drawing_) {
        const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
        if (change->iItem >= 0 && (change->uNewState & LVIS_FOCUSED) != 0) {
          view_.Choose(*which, static_cast<std::size_t>(change->iItem));
          EnableControls();  // the row's openers follow the row
        }
      }
      // Going to a list or clicking the row already in focus changes no item, so the choice is
      // passed on here too. `focused` is -1 where no row has the focus.
      if ((header->code == NM_SETFOCUS || header->code == NM_CLICK || header->code == NM_DBLCLK) && focused >= 0) {
        view_.Choose(*which, static_cast<std::size_t>(focused));
      }
      // Comes after Choose, so that the callback finds the focused row already chosen.
      if (header->code == NM_DBLCLK && activated_) activated_();
      if (header->code == LVN_KEYDOWN) {
        const auto* key = reinterpret_cast<NMLVKEYDOWN*>(header);
        if (key->wVKey == 'C' && (GetKeyState(VK_CONTROL) & 0x8000) != 0) Copy();
      }
      // A dialog procedure answers WM_NOTIFY through DWLP_MSGRESULT; the TRUE returned only says
      // that the message was handled.
      SetWindowLongPtrW(dialog_, DWLP_MSGRESULT, 0);
      return TRUE;
    }
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      const std::optional<std::size_t> which = ListOf(item.hwndItem);
      if (!which) return std::nullopt;
      const ViewList& cells = view_.lists()[*which];
      const auto row = static_cast<std::size_t>(item.itemID);
      if (row < cells.rowCount() && drawn_[*which].columns == cells.columns.size()) {
        // The texts lie row after row in one vector: with 5 columns, row 3 is texts 15 to 19.
        const auto first = drawn_[*which].texts.begin() + static_cast<std::ptrdiff_t>(row * cells.columns.size());
        const std::vector<std::wstring> texts(first, first + static_cast<std::ptrdiff_t>(cells.columns.size()));
        DrawTableRow(item, item.hwndItem, texts, cells.row(row), cells.columns, margin_, view_.stale());
      }
      return TRUE;
    }
    case WM_CTLCOLOREDIT: {
      const HWND box = reinterpret_cast<HWND>(lParam);
      for (const ViewInput& input : view_.inputs()) {
        if (GetDlgItem(dialog_, input.control) != box || !input.rejected) continue;
        const CellColour bad = RatingColour(Rating::kBad);
        // This colours the ground behind the letters and the brush returned fills the rest of the
        // box, so both need the same colour.
        SetBkColor(reinterpret_cast<HDC>(wParam), RGB(bad.red, bad.green, bad.blue));
        return reinterpret_cast<INT_PTR>(rejected_);
      }
      return std::nullopt;
    }
    case WM_SIZE:
      // A size the user gave: what it adds to the fitted size goes to the lists.
      if (!fitting_ && !template_.empty() && wParam == SIZE_RESTORED) {
        // With a fitted client width of 600, a window pulled out to 640 gives 40 extra. A smaller
        // size would give a negative extra, which the limit set in WM_GETMINMAXINFO keeps the user
        // from reaching by dragging.
        Fit({LOWORD(lParam) - fitted_.width, HIWORD(lParam) - fitted_.height});
      }
      return std::nullopt;
    case WM_GETMINMAXINFO: {
      // The message also comes before the first Fit, when there is no fitted size to hold to.
      if (template_.empty()) return std::nullopt;
      RECT outer{0, 0, fitted_.width, fitted_.height};
      AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongPtrW(dialog_, GWL_STYLE)), FALSE,
                         static_cast<DWORD>(GetWindowLongPtrW(dialog_, GWL_EXSTYLE)));
      auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
      limits->ptMinTrackSize = {outer.right - outer.left, outer.bottom - outer.top};
      return TRUE;
    }
    default: return std::nullopt;
  }
}

// Hands the view the selected rows of each list, in the order of its lists, with an empty entry
// for a list where nothing is selected. What is copied for them is up to CopyText.
void ViewFollower::Copy() const {
  std::vector<std::vector<int>> selected;
  for (HWND list : lists_) {
    std::vector<int> rows;
    // The search starts after the row given, so -1 begins at row 0. With rows 2 and 5 selected,
    // `at` goes -1, 2, 5 and then -1 again, which ends the loop.
    for (int at = -1; (at = static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(at),
                                                            LVNI_SELECTED))) >= 0;) {
      rows.push_back(at);
    }
    selected.push_back(std::move(rows));
  }
  CopyToClipboard(dialog_, platform::WindowsLines(Wide(view_.CopyText(selected))));
}

}  // namespace tolmira::win32
