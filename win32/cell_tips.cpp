#include "win32/cell_tips.h"

#include <windowsx.h>

#include <algorithm>
#include <optional>

#include "platform/windows/wide_text.h"

namespace tolmira::win32 {

void CellTips::Watch(HWND dialog, const std::vector<HWND>& lists) {
  dialog_ = dialog;
  lists_ = lists;
  for (HWND list : lists_) SetWindowSubclass(list, ListProc, 0, reinterpret_cast<DWORD_PTR>(this));
}

bool CellTips::OnNotify(LPARAM lParam) {
  auto* header = reinterpret_cast<NMHDR*>(lParam);
  if (tip_ == nullptr || header->hwndFrom != tip_ || header->code != TTN_GETDISPINFOW) return false;
  reinterpret_cast<NMTTDISPINFOW*>(lParam)->lpszText = tipText_.data();
  return true;
}

void CellTips::MakeCellTip() {
  tip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                         CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, dialog_, nullptr,
                         host_.Instance(), nullptr);
  if (tip_ == nullptr) return;
  for (HWND list : lists_) {
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND;  // the list's mouse messages relayed by ListProc, after the text
    tool.hwnd = dialog_;
    tool.uId = reinterpret_cast<UINT_PTR>(list);
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    SendMessageW(tip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
  // A width makes the tip break its text at the line ends: the real bit rate, then the margin.
  SendMessageW(tip_, TTM_SETMAXTIPWIDTH, 0, 600);
}

LRESULT CALLBACK CellTips::ListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                        DWORD_PTR tips) {
  auto* self = reinterpret_cast<CellTips*>(tips);
  if (message == WM_MOUSEMOVE) self->OnListMouseMove(list, lParam);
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

void CellTips::OnListMouseMove(HWND list, LPARAM position) {
  if (tip_ == nullptr) MakeCellTip();
  if (tip_ == nullptr) return;
  const auto at = std::find(lists_.begin(), lists_.end(), list);
  const std::optional<std::size_t> which =
      at != lists_.end() ? std::optional(static_cast<std::size_t>(at - lists_.begin())) : std::nullopt;
  const std::wstring text = which ? CellTipAt(*which, {GET_X_LPARAM(position), GET_Y_LPARAM(position)}) : L"";
  if (text == tipText_) return;
  // Another cell: the tip taken down, and shown again with that cell's text once the pointer
  // rests; nothing over a cell without one.
  tipText_ = text;
  SendMessageW(tip_, TTM_POP, 0, 0);
  SendMessageW(tip_, TTM_ACTIVATE, !tipText_.empty(), 0);
}

std::wstring CellTips::CellTipAt(std::size_t which, POINT inList) const {
  const ViewList& cells = view_.lists()[which];
  LVHITTESTINFO hit{};
  hit.pt = inList;
  if (SendMessageW(lists_[which], LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit)) < 0 || hit.iItem < 0 ||
      static_cast<std::size_t>(hit.iItem) >= cells.rowCount() || hit.iSubItem < 0 ||
      static_cast<std::size_t>(hit.iSubItem) >= cells.columns.size()) {
    return {};
  }
  const TableCell& cell = cells.row(static_cast<std::size_t>(hit.iItem))[static_cast<std::size_t>(hit.iSubItem)];
  return platform::WindowsLines(platform::CoreToWide(cell.tip));
}

}  // namespace tolmira::win32
