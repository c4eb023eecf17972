// The driver's reading of a list view in the program's process: its messages point at memory,
// so their structures and texts go through a buffer allocated there.
#include "tests/windows/window_driver.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace tolmira::support {
namespace {

// Memory in another process, for the messages whose arguments point at memory: what is written
// there is read back after the message.
class RemoteBuffer {
 public:
  // The buffer borrows `process`, so the handle must stay open until the destructor has run. Both
  // sides must agree on the layout of the structures, pointers included.
  RemoteBuffer(HANDLE process, std::size_t size)
      : process_(process), size_(size),
        at_(VirtualAllocEx(process, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE)) {
    if (at_ == nullptr) throw std::runtime_error("no memory in the program's process");
  }
  // MEM_RELEASE gives back the whole reservation and takes a size of 0 for it.
  ~RemoteBuffer() { VirtualFreeEx(process_, at_, 0, MEM_RELEASE); }
  // One allocation has one owner; a copy would free it twice.
  RemoteBuffer(const RemoteBuffer&) = delete;
  RemoteBuffer& operator=(const RemoteBuffer&) = delete;

  // An address in the program's process: good for its messages and for Read and Write, not to be
  // dereferenced here.
  char* at(std::size_t offset = 0) const { return static_cast<char*>(at_) + offset; }
  // Offsets and sizes are in bytes. A range past the end or a failed copy throws, so a test stops
  // there and does not compare leftovers.
  void Write(std::size_t offset, const void* data, std::size_t size) const {
    if (offset + size > size_ || !WriteProcessMemory(process_, at(offset), data, size, nullptr)) {
      throw std::runtime_error("cannot write into the program's process");
    }
  }
  void Read(std::size_t offset, void* data, std::size_t size) const {
    if (offset + size > size_ || !ReadProcessMemory(process_, at(offset), data, size, nullptr)) {
      throw std::runtime_error("cannot read from the program's process");
    }
  }

 private:
  HANDLE process_;
  std::size_t size_;
  void* at_;
};

// In wchar_t, the terminator included: a longer text arrives cut to 511 characters.
constexpr int kTextUnits = 512;

// Waits at most 5 seconds; a program that hangs gives 0, the same as a message that answers 0.
LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  DWORD_PTR result = 0;
  SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, 5000, &result);
  return static_cast<LRESULT>(result);
}

// A text the message wrote into the remote buffer after the structure at its start.
std::wstring RemoteText(const RemoteBuffer& buffer, std::size_t offset) {
  // Reads all 512 units, so the buffer must have that much room after `offset`; the text then ends
  // at its first null.
  std::wstring text(kTextUnits, L'\0');
  buffer.Read(offset, text.data(), text.size() * sizeof(wchar_t));
  text.resize(std::wcslen(text.c_str()));
  return text;
}

}  // namespace

std::vector<std::wstring> WindowDriver::ListHeaders(HWND list) const {
  const auto columns = static_cast<int>(Send(reinterpret_cast<HWND>(Send(list, LVM_GETHEADER, 0, 0)),
                                             HDM_GETITEMCOUNT, 0, 0));
  // One buffer serves every column: the structure first, its text straight after it.
  RemoteBuffer buffer(process_.hProcess, sizeof(LVCOLUMNW) + kTextUnits * sizeof(wchar_t));
  std::vector<std::wstring> headers;
  for (int c = 0; c < columns; ++c) {
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT;
    column.pszText = reinterpret_cast<wchar_t*>(buffer.at(sizeof column));
    column.cchTextMax = kTextUnits;
    buffer.Write(0, &column, sizeof column);
    // An empty text goes in first, so a column whose message fails reads as empty and not as the
    // header before it.
    const wchar_t nothing = L'\0';
    buffer.Write(sizeof column, &nothing, sizeof nothing);
    Send(list, LVM_GETCOLUMNW, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(buffer.at()));
    headers.push_back(RemoteText(buffer, sizeof column));
  }
  return headers;
}

std::vector<std::vector<std::wstring>> WindowDriver::ListCells(HWND list) const {
  // The header control knows the column count; the list's own messages below give only the rows.
  const std::size_t columns = ListHeaders(list).size();
  const auto rows = static_cast<int>(Send(list, LVM_GETITEMCOUNT, 0, 0));
  RemoteBuffer buffer(process_.hProcess, sizeof(LVITEMW) + kTextUnits * sizeof(wchar_t));
  std::vector<std::vector<std::wstring>> cells(static_cast<std::size_t>(rows));
  for (int r = 0; r < rows; ++r) {
    for (std::size_t c = 0; c < columns; ++c) {
      LVITEMW item{};
      item.iSubItem = static_cast<int>(c);
      item.pszText = reinterpret_cast<wchar_t*>(buffer.at(sizeof item));
      item.cchTextMax = kTextUnits;
      buffer.Write(0, &item, sizeof item);
      // The answer is the length of the text. Cutting to it drops what an earlier cell left in the
      // buffer: after "9600", an answer of 0 gives an empty cell.
      const auto length = Send(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(r), reinterpret_cast<LPARAM>(buffer.at()));
      std::wstring text = RemoteText(buffer, sizeof item);
      text.resize(std::min(text.size(), static_cast<std::size_t>(length)));
      cells[static_cast<std::size_t>(r)].push_back(text);
    }
  }
  return cells;
}

void WindowDriver::SelectListRow(HWND list, int row) const {
  RemoteBuffer buffer(process_.hProcess, sizeof(LVITEMW));
  LVITEMW item{};
  item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  item.state = 0;
  buffer.Write(0, &item, sizeof item);
  // Row -1 means every row: selection and focus are cleared everywhere first, so only `row` holds
  // them afterwards, in a list of multiple selection too.
  Send(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(buffer.at()));
  item.state = LVIS_SELECTED | LVIS_FOCUSED;
  buffer.Write(0, &item, sizeof item);
  Send(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(buffer.at()));
}

std::vector<int> WindowDriver::ListColumnFormats(HWND list) const {
  const auto columns = static_cast<int>(Send(reinterpret_cast<HWND>(Send(list, LVM_GETHEADER, 0, 0)),
                                             HDM_GETITEMCOUNT, 0, 0));
  RemoteBuffer buffer(process_.hProcess, sizeof(LVCOLUMNW));
  std::vector<int> formats;
  for (int c = 0; c < columns; ++c) {
    LVCOLUMNW column{};
    // Only the format is asked for, so no text buffer is needed and the structure alone is read
    // back.
    column.mask = LVCF_FMT;
    buffer.Write(0, &column, sizeof column);
    Send(list, LVM_GETCOLUMNW, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(buffer.at()));
    buffer.Read(0, &column, sizeof column);
    // Drops the other format flags, so a result compares directly with LVCFMT_LEFT, LVCFMT_RIGHT
    // or LVCFMT_CENTER.
    formats.push_back(column.fmt & LVCFMT_JUSTIFYMASK);
  }
  return formats;
}

// For column 0, LVIR_BOUNDS covers the whole row, not the first cell; a caller that needs that
// cell's right edge takes the left edge of column 1.
RECT WindowDriver::ListCellOnScreen(HWND list, int row, int column) const {
  RemoteBuffer buffer(process_.hProcess, sizeof(RECT));
  RECT cell{LVIR_BOUNDS, column, 0, 0};  // the sub-item's index in `top`, as the message takes it
  buffer.Write(0, &cell, sizeof cell);
  Send(list, LVM_GETSUBITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(buffer.at()));
  buffer.Read(0, &cell, sizeof cell);
  // The message answers in the list's client coordinates. The RECT is mapped as its two corner
  // points, into the screen coordinates that ScreenPixel and MovePointer take.
  MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&cell), 2);
  return cell;
}

}  // namespace tolmira::support
