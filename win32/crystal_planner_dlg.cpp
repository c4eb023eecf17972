#include "win32/crystal_planner_dlg.h"

#include <utility>

#include "platform/windows/wide_text.h"
#include "res/resource.h"
#include "win32/baud_table_row.h"
#include "win32/clipboard.h"
#include "win32/list_columns.h"

namespace tolmira::win32 {
namespace {

std::wstring Wide(const std::string& utf8) { return platform::Utf8ToWide(utf8).value_or(L""); }

std::wstring TextOf(HWND window, int id) {
  wchar_t text[256] = {};
  GetDlgItemTextW(window, id, text, 256);
  return text;
}

}  // namespace

CCrystalPlannerDlg::CCrystalPlannerDlg() : CModalDialog(res::IDD_CRYSTAL_PLANNER) {}

BOOL CCrystalPlannerDlg::OnInitDialog() {
  list_ = GetDlgItem(window(), res::IDC_PLAN_LIST);
  const DWORD extended = LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER;
  SendMessageW(list_, LVM_SETEXTENDEDLISTVIEWSTYLE, extended, extended);
  margin_ = CellMargin(list_);
  for (const auto& [input, id] : kPlanInputControls) {
    SetDlgItemTextW(window(), id, Wide(view_.inputText(input)).c_str());
    SendDlgItemMessageW(window(), id, EM_LIMITTEXT, 200, 0);
  }
  Draw();
  filled_ = true;
  CModalDialog::OnInitDialog();  // centred over the calculator
  // The rates first, all of them selected, ready to be typed over.
  HWND rates = GetDlgItem(window(), res::IDC_PLAN_RATES);
  SetFocus(rates);
  SendMessageW(rates, EM_SETSEL, 0, -1);
  return FALSE;
}

bool CCrystalPlannerDlg::OnCommand(int id, int notification) {
  for (const auto& [input, inputId] : kPlanInputControls) {
    if (id != inputId) continue;
    if (notification != EN_CHANGE) return false;
    if (!filled_) return true;  // the inputs' first texts, set before the list is
    view_.SetInputText(input, platform::WideToUtf8(TextOf(window(), id)));
    SetDlgItemTextW(window(), res::IDC_PLAN_NOTE, Wide(view_.note()).c_str());
    if (view_.note().empty()) Draw();  // otherwise the list stays as it was
    return true;
  }
  return false;
}

std::optional<INT_PTR> CCrystalPlannerDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      if (header->idFrom == static_cast<UINT_PTR>(res::IDC_PLAN_LIST) && header->code == NM_DBLCLK) {
        OnOK();
        return TRUE;
      }
      return std::nullopt;
    }
    case WM_DRAWITEM: {
      if (wParam != static_cast<WPARAM>(res::IDC_PLAN_LIST)) return std::nullopt;
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      const auto row = static_cast<std::size_t>(item.itemID);
      if (row < cells_.size()) DrawTableRow(item, list_, cells_[row], view_.row(row), view_.columns(), margin_);
      return TRUE;
    }
    default: return std::nullopt;
  }
}

void CCrystalPlannerDlg::Draw() {
  cells_ = CellTexts(view_);
  SendMessageW(list_, WM_SETREDRAW, FALSE, 0);
  SendMessageW(list_, LVM_DELETEALLITEMS, 0, 0);
  while (SendMessageW(list_, LVM_DELETECOLUMN, 0, 0) != FALSE) {
  }
  InsertColumns(list_, view_.columns(), cells_, margin_);
  SetCells(list_, cells_, true);
  // The best crystal chosen to begin with, so that Enter uses it.
  if (!cells_.empty()) {
    LVITEMW first{};
    first.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    first.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(list_, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&first));
  }
  SendMessageW(list_, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list_, nullptr, TRUE);
  SetDlgItemTextW(window(), res::IDC_PLAN_EXACT, WindowsLines(Wide(view_.exactText())).c_str());
}

void CCrystalPlannerDlg::OnOK() {
  const auto row = static_cast<int>(SendMessageW(list_, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
  if (row < 0 || static_cast<std::size_t>(row) >= view_.rowCount()) return;
  chosen_ = view_.crystalHz(static_cast<std::size_t>(row));
  EndDialog(window(), IDOK);
}

}  // namespace tolmira::win32
