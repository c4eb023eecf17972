/*
 * Sizes the table's window from the inside out: the column widths and the last row's bottom give
 * the list's size, the list's edges place the crystal line and the buttons, and their edges give
 * the window's size. Positions are read back in the parent's client coordinates, as moving a child
 * needs them.
 */
#include "win32/baud_table_layout.h"

#include <commctrl.h>

#include "core/baud_table_text.h"
#include "res/resource.h"

namespace tolmira::win32 {
namespace {

RECT ChildRect(HWND child) {
  RECT rect{};
  GetWindowRect(child, &rect);
  // The RECT is passed as two points, its corners, turned from screen to parent coordinates.
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

void Place(HWND child, int x, int y, int width, int height) {
  SetWindowPos(child, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

void FitTableToList(HWND window, HWND list) {
  int width = 0;
  for (int c = 0; c < static_cast<int>(kTableColumnCount); ++c) {
    width += static_cast<int>(SendMessageW(list, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(c), 0));
  }
  // The last row's bottom, seen from the top of the list with the header above the rows.
  SendMessageW(list, LVM_ENSUREVISIBLE, 0, FALSE);
  // LVM_GETITEMRECT reads which part is wanted from `left` before it overwrites the rectangle. The
  // row asked for is count - 1, so the list must already be filled.
  RECT last{LVIR_BOUNDS, 0, 0, 0};
  SendMessageW(list, LVM_GETITEMRECT, static_cast<WPARAM>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0) - 1), reinterpret_cast<LPARAM>(&last));
  const int height = last.bottom;

  // The list's own border, without the scroll bars it may show at the template's size.
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(list, GWL_STYLE)) & ~DWORD{WS_HSCROLL | WS_VSCROLL};
  RECT outer{0, 0, width, height};
  // The rectangle grows outwards from 0,0: a 2-pixel border round a width of 500 gives left -2 and
  // right 502, hence the differences below, here 504.
  AdjustWindowRectEx(&outer, style, FALSE, static_cast<DWORD>(GetWindowLongPtrW(list, GWL_EXSTYLE)));

  RECT margin{7, 7, 7, 7};
  // Turns 7 dialog units into pixels, which may differ across and down.
  MapDialogRect(window, &margin);
  const RECT listAt = ChildRect(list);
  const int listWidth = outer.right - outer.left;
  const int listHeight = outer.bottom - outer.top;
  Place(list, listAt.left, listAt.top, listWidth, listHeight);

  HWND crystal = GetDlgItem(window, res::IDC_TABLE_CRYSTAL);
  const RECT crystalAt = ChildRect(crystal);
  Place(crystal, crystalAt.left, crystalAt.top, listWidth, crystalAt.bottom - crystalAt.top);

  HWND copy = GetDlgItem(window, res::IDC_TABLE_COPY);
  HWND close = GetDlgItem(window, IDCANCEL);
  const RECT button = ChildRect(close);
  const int buttonWidth = button.right - button.left;
  const int buttonHeight = button.bottom - button.top;
  const int right = listAt.left + listWidth;
  const int top = listAt.top + listHeight + margin.top;
  Place(close, right - buttonWidth, top, buttonWidth, buttonHeight);
  // With right 500, buttons 75 wide and a margin of 10, 关闭 starts at 425 and 复制 at 340, ending 10
  // short of it.
  Place(copy, right - 2 * buttonWidth - margin.left, top, buttonWidth, buttonHeight);

  RECT frame{};
  RECT client{};
  GetWindowRect(window, &frame);
  GetClientRect(window, &client);
  const int clientWidth = right + margin.right;
  const int clientHeight = top + buttonHeight + margin.bottom;
  // Frame less client is what the borders and caption take: a frame of 416 round a client of 400
  // adds 16.
  SetWindowPos(window, nullptr, 0, 0, clientWidth + (frame.right - frame.left) - client.right,
               clientHeight + (frame.bottom - frame.top) - client.bottom,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace tolmira::win32
