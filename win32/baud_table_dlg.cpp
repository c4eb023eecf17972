#include "win32/baud_table_dlg.h"

#include <algorithm>
#include <span>
#include <string>

#include "core/baud_table_text.h"
#include "core/link_budget_input.h"
#include "platform/windows/wide_text.h"
#include "res/resource.h"
#include "win32/baud_table_layout.h"
#include "win32/baud_table_row.h"
#include "win32/calculator_app.h"
#include "win32/centre_window.h"
#include "win32/clipboard.h"
#include "win32/text_measure.h"

namespace tolmira::win32 {
namespace {

std::wstring Wide(const std::string& utf8) { return platform::Utf8ToWide(utf8).value_or(L""); }

int Rates(const std::vector<BaudTableRow>& rows) { return static_cast<int>(rows.size() / kTableDividerCount); }

// A cell's text; the first of a new row inserts the row.
void SetCell(HWND list, int rate, int column, std::wstring text, bool newRow) {
  LVITEMW item{};
  item.iItem = rate;
  item.iSubItem = column;
  item.pszText = text.data();
  if (column == 0 && newRow) {
    item.mask = LVIF_TEXT;
    SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
  } else {
    SendMessageW(list, LVM_SETITEMTEXTW, static_cast<WPARAM>(rate), reinterpret_cast<LPARAM>(&item));
  }
}

// The matrix's texts, row by row.
std::vector<std::vector<std::wstring>> RowTexts(const std::vector<BaudTableRow>& rows) {
  std::vector<std::vector<std::wstring>> cells;
  const std::span<const BaudTableRow> all(rows);
  for (int r = 0; r < Rates(rows); ++r) {
    const auto settings = all.subspan(static_cast<std::size_t>(r) * kTableDividerCount, kTableDividerCount);
    std::vector<std::wstring> line;
    for (const std::string& text : TableRowTexts(settings)) line.push_back(Wide(text));
    cells.push_back(std::move(line));
  }
  return cells;
}

std::wstring TextOf(HWND window, int id) {
  wchar_t text[64] = {};
  GetDlgItemTextW(window, id, text, 64);
  return text;
}

}  // namespace

CBaudTableDlg::CBaudTableDlg(double crystalHz)
    : crystalHz_(crystalHz), rows_(BaudTable(crystalHz, kCommonBaudRates)) {}

INT_PTR CBaudTableDlg::DoModal(HWND owner) {
  return DialogBoxParamW(CCalculatorApp::Get().Instance(), MAKEINTRESOURCEW(res::IDD_BAUD_TABLE), owner,
                         DialogProc, reinterpret_cast<LPARAM>(this));
}

INT_PTR CALLBACK CBaudTableDlg::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrW(window, DWLP_USER, lParam);
    reinterpret_cast<CBaudTableDlg*>(lParam)->window_ = window;
  }
  auto* dialog = reinterpret_cast<CBaudTableDlg*>(GetWindowLongPtrW(window, DWLP_USER));
  return dialog != nullptr ? dialog->Handle(message, wParam, lParam) : FALSE;
}

INT_PTR CBaudTableDlg::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: return OnInitDialog();
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case res::IDC_TABLE_COPY: Copy(); return TRUE;
        case res::IDC_TABLE_FRAME:
        case res::IDC_TABLE_PPM:
        case res::IDC_TABLE_PEER:
          if (HIWORD(wParam) != EN_CHANGE) return FALSE;
          OnBudgetEdited();
          return TRUE;
        case IDOK:
        case IDCANCEL: EndDialog(window_, IDCANCEL); return TRUE;
        default: return FALSE;
      }
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      if (header->idFrom != static_cast<UINT_PTR>(res::IDC_TABLE_LIST)) return FALSE;
      // A dialog procedure answers a notification through DWLP_MSGRESULT.
      SetWindowLongPtrW(window_, DWLP_MSGRESULT, OnListNotify(header));
      return TRUE;
    }
    case WM_DRAWITEM:
      if (wParam != static_cast<WPARAM>(res::IDC_TABLE_LIST)) return FALSE;
      OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_HELP: CCalculatorApp::Get().OnDialogHelp(window_, res::IDD_BAUD_TABLE); return TRUE;
    default: return FALSE;
  }
}

BOOL CBaudTableDlg::OnInitDialog() {
  list_ = GetDlgItem(window_, res::IDC_TABLE_LIST);
  SetDlgItemTextW(window_, res::IDC_TABLE_CRYSTAL, Wide(TableCrystalLine(crystalHz_)).c_str());
  const DWORD extended = LVS_EX_FULLROWSELECT | LVS_EX_INFOTIP | LVS_EX_DOUBLEBUFFER;
  SendMessageW(list_, LVM_SETEXTENDEDLISTVIEWSTYLE, extended, extended);
  SetDlgItemTextW(window_, res::IDC_TABLE_FRAME, Wide(FrameName(budget_.frame)).c_str());
  SetDlgItemTextW(window_, res::IDC_TABLE_PPM, L"0");
  SetDlgItemTextW(window_, res::IDC_TABLE_PEER, L"0");
  for (const int input : {res::IDC_TABLE_FRAME, res::IDC_TABLE_PPM, res::IDC_TABLE_PEER}) {
    SendDlgItemMessageW(window_, input, EM_LIMITTEXT, 16, 0);
  }
  Fill();
  FitTableToList(window_, list_);
  CentreWindow(window_, GetWindow(window_, GW_OWNER));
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
  std::vector<std::wstring> headers;
  for (const std::string& header : TableHeaders()) {
    // A list view's header has one line: the divider and the field side by side.
    std::wstring text = Wide(header);
    std::replace(text.begin(), text.end(), L'\n', L' ');
    headers.push_back(text);
  }
  cells_ = RowTexts(rows_);

  // Each column as wide as the wider of its header and its widest cell, with the header's
  // margin on either side of the text.
  HWND header = reinterpret_cast<HWND>(SendMessageW(list_, LVM_GETHEADER, 0, 0));
  margin_ = static_cast<int>(SendMessageW(header, HDM_GETBITMAPMARGIN, 0, 0));
  std::vector<int> widths;
  {
    const TextMeasure inHeader(header);
    for (const std::wstring& text : headers) widths.push_back(inHeader.Width(text) + 4 * margin_);
  }
  WidenToCells(widths);

  // Filled before it is ever shown, without the list view redrawing after each cell.
  SendMessageW(list_, WM_SETREDRAW, FALSE, 0);
  for (std::size_t c = 0; c < headers.size(); ++c) {
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_FMT | LVCF_SUBITEM | LVCF_WIDTH;
    column.fmt = TableColumnRightAligned(c, headers.size()) ? LVCFMT_RIGHT : LVCFMT_LEFT;
    column.cx = widths[c];
    column.pszText = headers[c].data();
    column.iSubItem = static_cast<int>(c);
    SendMessageW(list_, LVM_INSERTCOLUMNW, c, reinterpret_cast<LPARAM>(&column));
  }
  SendMessageW(list_, LVM_SETITEMCOUNT, cells_.size(), 0);
  SetCells(true);
  SendMessageW(list_, WM_SETREDRAW, TRUE, 0);
  filled_ = true;
}

void CBaudTableDlg::Refill() {
  cells_ = RowTexts(rows_);
  std::vector<int> widths;
  for (std::size_t c = 0; c < kTableColumnCount; ++c) {
    widths.push_back(static_cast<int>(SendMessageW(list_, LVM_GETCOLUMNWIDTH, c, 0)));
  }
  const std::vector<int> before = widths;
  WidenToCells(widths);
  SendMessageW(list_, WM_SETREDRAW, FALSE, 0);
  for (std::size_t c = 0; c < widths.size(); ++c) {
    if (widths[c] != before[c]) SendMessageW(list_, LVM_SETCOLUMNWIDTH, c, widths[c]);
  }
  SetCells(false);
  SendMessageW(list_, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list_, nullptr, FALSE);
  if (widths != before) FitTableToList(window_, list_);
}

void CBaudTableDlg::WidenToCells(std::vector<int>& widths) const {
  const TextMeasure inList(list_);
  for (const auto& line : cells_) {
    for (std::size_t c = 0; c < line.size() && c < widths.size(); ++c) {
      widths[c] = std::max(widths[c], inList.Width(line[c]) + 2 * margin_);
    }
  }
}

void CBaudTableDlg::SetCells(bool newRows) const {
  for (std::size_t r = 0; r < cells_.size(); ++r) {
    for (std::size_t c = 0; c < cells_[r].size(); ++c) {
      SetCell(list_, static_cast<int>(r), static_cast<int>(c), cells_[r][c], newRows);
    }
  }
}

void CBaudTableDlg::OnBudgetEdited() {
  if (!filled_) return;  // the inputs' first texts, set before the list is
  const BudgetReading reading =
      ReadBudget(platform::WideToUtf8(TextOf(window_, res::IDC_TABLE_FRAME)),
                 platform::WideToUtf8(TextOf(window_, res::IDC_TABLE_PPM)),
                 platform::WideToUtf8(TextOf(window_, res::IDC_TABLE_PEER)));
  // A text out of range is named with what the input accepts; the table stays as it was.
  SetDlgItemTextW(window_, res::IDC_TABLE_NOTE, reading.budget ? L"" : Wide(reading.message).c_str());
  if (!reading.budget) return;
  budget_ = *reading.budget;
  rows_ = BaudTable(crystalHz_, kCommonBaudRates, kClockDividers, budget_);
  Refill();
}

LRESULT CBaudTableDlg::OnListNotify(NMHDR* header) {
  switch (header->code) {
    case LVN_GETINFOTIPW: {
      // Over a row: the real bit rate of each divider that reaches it.
      auto* tip = reinterpret_cast<NMLVGETINFOTIPW*>(header);
      const std::size_t first = static_cast<std::size_t>(tip->iItem) * kTableDividerCount;
      if (first >= rows_.size()) return 0;
      const std::wstring text =
          WindowsLines(Wide(TableRowTip(std::span<const BaudTableRow>(rows_).subspan(first, kTableDividerCount), budget_.frame)));
      if (tip->cchTextMax > 0) {
        const std::size_t length = std::min(text.size(), static_cast<std::size_t>(tip->cchTextMax) - 1);
        std::copy_n(text.begin(), length, tip->pszText);
        tip->pszText[length] = L'\0';
      }
      return 0;
    }
    case LVN_KEYDOWN: {
      const auto* key = reinterpret_cast<NMLVKEYDOWN*>(header);
      if (key->wVKey == 'C' && (GetKeyState(VK_CONTROL) & 0x8000) != 0) Copy();
      return 0;
    }
    default: return 0;
  }
}

void CBaudTableDlg::OnDrawItem(const DRAWITEMSTRUCT& item) const {
  const auto row = static_cast<std::size_t>(item.itemID);
  if (row >= cells_.size()) return;
  DrawTableRow(item, list_, cells_[row],
               std::span<const BaudTableRow>(rows_).subspan(row * kTableDividerCount, kTableDividerCount), margin_);
}

void CBaudTableDlg::Copy() const {
  std::vector<int> selected;
  for (int at = -1; (at = static_cast<int>(SendMessageW(list_, LVM_GETNEXTITEM, static_cast<WPARAM>(at),
                                                          LVNI_SELECTED))) >= 0;) {
    selected.push_back(at);
  }
  CopyToClipboard(window_, WindowsLines(Wide(TableCopyText(rows_, selected, budget_.frame))));
}

}  // namespace tolmira::win32
