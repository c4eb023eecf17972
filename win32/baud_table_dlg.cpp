#include "win32/baud_table_dlg.h"

#include <windowsx.h>

#include <algorithm>
#include <span>
#include <string>

#include "platform/windows/wide_text.h"
#include "res/resource.h"
#include "win32/baud_table_layout.h"
#include "win32/baud_table_row.h"
#include "win32/calculator_app.h"
#include "win32/clipboard.h"
#include "win32/list_columns.h"

namespace tolmira::win32 {
namespace {

std::wstring Wide(const std::string& utf8) { return platform::Utf8ToWide(utf8).value_or(L""); }

std::wstring TextOf(HWND window, int id) {
  wchar_t text[64] = {};
  GetDlgItemTextW(window, id, text, 64);
  return text;
}

}  // namespace

CBaudTableDlg::CBaudTableDlg(double crystalHz) : CModalDialog(res::IDD_BAUD_TABLE), view_(crystalHz) {}

bool CBaudTableDlg::OnCommand(int id, int notification) {
  if (id == res::IDC_TABLE_COPY) {
    Copy();
    return true;
  }
  for (const auto& [input, inputId] : kBudgetInputControls) {
    if (id != inputId) continue;
    if (notification != EN_CHANGE) return false;
    OnBudgetEdited(input, id);
    return true;
  }
  return false;
}

std::optional<INT_PTR> CBaudTableDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      if (header->hwndFrom == tip_ && header->code == TTN_GETDISPINFOW) {
        reinterpret_cast<NMTTDISPINFOW*>(lParam)->lpszText = tipText_.data();
        return TRUE;
      }
      if (header->idFrom != static_cast<UINT_PTR>(res::IDC_TABLE_LIST)) return std::nullopt;
      SetMessageResult(OnListNotify(header));
      return TRUE;
    }
    case WM_DRAWITEM:
      if (wParam != static_cast<WPARAM>(res::IDC_TABLE_LIST)) return std::nullopt;
      OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    default: return std::nullopt;
  }
}

BOOL CBaudTableDlg::OnInitDialog() {
  list_ = GetDlgItem(window(), res::IDC_TABLE_LIST);
  SetDlgItemTextW(window(), res::IDC_TABLE_CRYSTAL, Wide(view_.heading()).c_str());
  const DWORD extended = LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER;
  SendMessageW(list_, LVM_SETEXTENDEDLISTVIEWSTYLE, extended, extended);
  for (const auto& [input, id] : kBudgetInputControls) {
    SetDlgItemTextW(window(), id, Wide(view_.budgetText(input)).c_str());
    SendDlgItemMessageW(window(), id, EM_LIMITTEXT, 16, 0);
  }
  Fill();
  FitTableToList(window(), list_);
  // The tip is made once the pointer first moves over the list: under Wine, making it costs
  // the opening several milliseconds.
  SetWindowSubclass(list_, ListProc, 0, reinterpret_cast<DWORD_PTR>(this));
  CModalDialog::OnInitDialog();  // centred over the calculator
  // The arrows start at the first row; with nothing selected, Copy takes every row.
  LVITEMW focused{};
  focused.stateMask = LVIS_FOCUSED;
  focused.state = LVIS_FOCUSED;
  SendMessageW(list_, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&focused));
  // The focus to the list, so that the arrows reach the rows first; the budget's inputs are a
  // Shift+Tab or their label's letter away.
  SetFocus(list_);
  return FALSE;
}

void CBaudTableDlg::Fill() {
  cells_ = CellTexts(view_);
  margin_ = CellMargin(list_);
  // Filled before it is ever shown, without the list view redrawing after each cell.
  SendMessageW(list_, WM_SETREDRAW, FALSE, 0);
  InsertColumns(list_, view_.columns(), cells_, margin_);
  SendMessageW(list_, LVM_SETITEMCOUNT, cells_.size(), 0);
  SetCells(list_, cells_, true);
  SendMessageW(list_, WM_SETREDRAW, TRUE, 0);
  filled_ = true;
}

void CBaudTableDlg::Refill() {
  cells_ = CellTexts(view_);
  std::vector<int> widths;
  for (std::size_t c = 0; c < view_.columns().size(); ++c) {
    widths.push_back(static_cast<int>(SendMessageW(list_, LVM_GETCOLUMNWIDTH, c, 0)));
  }
  const std::vector<int> before = widths;
  WidenToCells(list_, cells_, margin_, widths);
  SendMessageW(list_, WM_SETREDRAW, FALSE, 0);
  for (std::size_t c = 0; c < widths.size(); ++c) {
    if (widths[c] != before[c]) SendMessageW(list_, LVM_SETCOLUMNWIDTH, c, widths[c]);
  }
  SetCells(list_, cells_, false);
  SendMessageW(list_, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list_, nullptr, FALSE);
  if (widths != before) FitTableToList(window(), list_);
}

void CBaudTableDlg::OnBudgetEdited(BudgetInput input, int id) {
  if (!filled_) return;  // the inputs' first texts, set before the list is
  view_.SetBudgetText(input, platform::WideToUtf8(TextOf(window(), id)));
  // A text out of range is named with what the input accepts; the table stays as it was.
  SetDlgItemTextW(window(), res::IDC_TABLE_NOTE, Wide(view_.note()).c_str());
  Refill();
}

LRESULT CBaudTableDlg::OnListNotify(NMHDR* header) {
  if (header->code == LVN_KEYDOWN) {
    const auto* key = reinterpret_cast<NMLVKEYDOWN*>(header);
    if (key->wVKey == 'C' && (GetKeyState(VK_CONTROL) & 0x8000) != 0) Copy();
  }
  return 0;
}

void CBaudTableDlg::OnDrawItem(const DRAWITEMSTRUCT& item) const {
  const auto row = static_cast<std::size_t>(item.itemID);
  if (row >= cells_.size()) return;
  DrawTableRow(item, list_, cells_[row], view_.row(row), view_.columns(), margin_);
}

void CBaudTableDlg::Copy() const {
  std::vector<int> selected;
  for (int at = -1; (at = static_cast<int>(SendMessageW(list_, LVM_GETNEXTITEM, static_cast<WPARAM>(at),
                                                          LVNI_SELECTED))) >= 0;) {
    selected.push_back(at);
  }
  CopyToClipboard(window(), WindowsLines(Wide(view_.CopyText(selected))));
}

void CBaudTableDlg::MakeCellTip() {
  tip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                         CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window(), nullptr,
                         CCalculatorApp::Get().Instance(), nullptr);
  if (tip_ == nullptr) return;
  TOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.uFlags = TTF_IDISHWND;  // the list's mouse messages relayed by ListProc, after the text
  tool.hwnd = window();
  tool.uId = reinterpret_cast<UINT_PTR>(list_);
  tool.lpszText = LPSTR_TEXTCALLBACKW;
  SendMessageW(tip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  // A width makes the tip break its text at the line ends: the real bit rate, then the margin.
  SendMessageW(tip_, TTM_SETMAXTIPWIDTH, 0, 600);
}

LRESULT CALLBACK CBaudTableDlg::ListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                         DWORD_PTR dialog) {
  auto* self = reinterpret_cast<CBaudTableDlg*>(dialog);
  if (message == WM_MOUSEMOVE) self->OnListMouseMove(lParam);
  // The tip sees the pointer once it has the text of the cell under it.
  if (self->tip_ != nullptr && message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) {
    MSG relayed{list, message, wParam, lParam, static_cast<DWORD>(GetMessageTime()), {}};
    const DWORD at = GetMessagePos();
    relayed.pt = {GET_X_LPARAM(at), GET_Y_LPARAM(at)};
    SendMessageW(self->tip_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
  }
  if (message == WM_NCDESTROY) RemoveWindowSubclass(list, ListProc, 0);
  return DefSubclassProc(list, message, wParam, lParam);
}

void CBaudTableDlg::OnListMouseMove(LPARAM position) {
  if (tip_ == nullptr) MakeCellTip();
  if (tip_ == nullptr) return;
  const std::wstring text = CellTipAt({GET_X_LPARAM(position), GET_Y_LPARAM(position)});
  if (text == tipText_) return;
  // Another cell: the tip taken down, and shown again with that cell's text once the pointer
  // rests; nothing over a cell without one.
  tipText_ = text;
  SendMessageW(tip_, TTM_POP, 0, 0);
  SendMessageW(tip_, TTM_ACTIVATE, !tipText_.empty(), 0);
}

std::wstring CBaudTableDlg::CellTipAt(POINT inList) const {
  LVHITTESTINFO hit{};
  hit.pt = inList;
  if (SendMessageW(list_, LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit)) < 0 || hit.iItem < 0 ||
      static_cast<std::size_t>(hit.iItem) >= view_.rowCount() || hit.iSubItem < 0 ||
      static_cast<std::size_t>(hit.iSubItem) >= view_.columns().size()) {
    return {};
  }
  return WindowsLines(Wide(view_.row(static_cast<std::size_t>(hit.iItem))[static_cast<std::size_t>(hit.iSubItem)].tip));
}

}  // namespace tolmira::win32
