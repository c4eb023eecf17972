#include "win32/crystal_planner_dlg.h"

#include <algorithm>
#include <utility>

#include "platform/windows/wide_text.h"
#include "res/resource.h"
#include "win32/baud_table_row.h"
#include "win32/clipboard.h"
#include "win32/text_measure.h"

namespace tolmira::win32 {
namespace {

std::wstring Wide(const std::string& utf8) { return platform::Utf8ToWide(utf8).value_or(L""); }

constexpr std::pair<PlanInput, int> kInputs[] = {
    {PlanInput::kRates, res::IDC_PLAN_RATES}, {PlanInput::kFrame, res::IDC_PLAN_FRAME},
    {PlanInput::kCrystalPpm, res::IDC_PLAN_PPM}, {PlanInput::kPeerError, res::IDC_PLAN_PEER},
    {PlanInput::kFrom, res::IDC_PLAN_FROM}, {PlanInput::kTo, res::IDC_PLAN_TO},
};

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
  margin_ = static_cast<int>(
      SendMessageW(reinterpret_cast<HWND>(SendMessageW(list_, LVM_GETHEADER, 0, 0)), HDM_GETBITMAPMARGIN, 0, 0));
  for (const auto& [input, id] : kInputs) {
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
  for (const auto& [input, inputId] : kInputs) {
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
  cells_.clear();
  for (std::size_t r = 0; r < view_.rowCount(); ++r) {
    std::vector<std::wstring> line;
    for (const TableCell& cell : view_.row(r)) line.push_back(Wide(cell.text));
    cells_.push_back(std::move(line));
  }
  std::vector<std::wstring> headers;
  for (const TableColumn& column : view_.columns()) {
    std::wstring text = Wide(column.caption);
    std::replace(text.begin(), text.end(), L'\n', L' ');  // a list view's header has one line
    headers.push_back(text);
  }
  std::vector<int> widths;
  {
    const TextMeasure inHeader(reinterpret_cast<HWND>(SendMessageW(list_, LVM_GETHEADER, 0, 0)));
    for (const std::wstring& text : headers) widths.push_back(inHeader.Width(text) + 4 * margin_);
  }
  {
    const TextMeasure inList(list_);
    for (const auto& line : cells_) {
      for (std::size_t c = 0; c < line.size() && c < widths.size(); ++c) {
        widths[c] = std::max(widths[c], inList.Width(line[c]) + 2 * margin_);
      }
    }
  }
  SendMessageW(list_, WM_SETREDRAW, FALSE, 0);
  SendMessageW(list_, LVM_DELETEALLITEMS, 0, 0);
  while (SendMessageW(list_, LVM_DELETECOLUMN, 0, 0) != FALSE) {
  }
  for (std::size_t c = 0; c < headers.size(); ++c) {
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_FMT | LVCF_SUBITEM | LVCF_WIDTH;
    column.fmt = view_.columns()[c].alignment == CellAlignment::kRight ? LVCFMT_RIGHT : LVCFMT_LEFT;
    column.cx = widths[c];
    column.pszText = headers[c].data();
    column.iSubItem = static_cast<int>(c);
    SendMessageW(list_, LVM_INSERTCOLUMNW, c, reinterpret_cast<LPARAM>(&column));
  }
  for (std::size_t r = 0; r < cells_.size(); ++r) {
    for (std::size_t c = 0; c < cells_[r].size(); ++c) {
      LVITEMW item{};
      item.iItem = static_cast<int>(r);
      item.iSubItem = static_cast<int>(c);
      item.pszText = cells_[r][c].data();
      if (c == 0) {
        item.mask = LVIF_TEXT;
        SendMessageW(list_, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
      } else {
        SendMessageW(list_, LVM_SETITEMTEXTW, r, reinterpret_cast<LPARAM>(&item));
      }
    }
  }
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
