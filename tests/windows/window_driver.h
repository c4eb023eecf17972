// Drives Tolmira.exe from another process as a user's keys and clicks would: messages posted into
// its queue, so that its own dialog manager handles them, and its windows read back by message.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace tolmira::support {

class WindowDriver {
 public:
  // Starts the program and waits for its calculator window.
  explicit WindowDriver(const std::wstring& program);
  ~WindowDriver();
  WindowDriver(const WindowDriver&) = delete;
  WindowDriver& operator=(const WindowDriver&) = delete;

  HWND calculator() const { return calculator_; }
  HWND control(int id) const { return GetDlgItem(calculator_, id); }

  // The window of the program's thread that holds the keyboard focus.
  HWND Focus() const;
  // Each of the next four leaves the program the time to handle what it was given.
  // A key pressed and released where the focus is (or on `window`).
  void Key(WORD key, HWND window = nullptr) const;
  // A key pressed on the keyboard, as the system's input: the calculator brought to the front
  // first, so that the key reaches its focus.
  void PressKey(WORD key) const;
  // `modifier` held while `key` is pressed, then `next` pressed alone (0: none), as the
  // system's input, the calculator brought to the front first: Alt+Space, then a menu's letter.
  void PressChord(WORD modifier, WORD key, WORD next = 0) const;
  // The same with `window` (a top-level window of the program) in front instead.
  void PressChordIn(HWND window, WORD modifier, WORD key, WORD next = 0) const;
  // A button clicked, without waiting for what the click opens.
  void Click(int id) const;
  void Click(HWND button) const;
  std::wstring Text(HWND window) const;
  std::wstring Text(int id) const { return Text(control(id)); }
  // A box's text replaced, as a paste would.
  void SetText(int id, const std::wstring& text) const;
  // Replaces the text of the edit box `box` as a person does: all of it selected, then each
  // character typed.
  void TypeInto(HWND box, const std::wstring& text) const;
  // Moves the drop-down `list` to its entry `index` as a person does from the keyboard: Home,
  // then Down until it is there.
  void ChooseIn(HWND list, int index) const;

  // Leaves the program `ms` to handle what was posted to it.
  void Settle(DWORD ms = 200) const;
  // Waits until `condition` holds; false after `timeoutMs`, saying what it waited for.
  bool WaitFor(const char* what, const std::function<bool()>& condition,
               DWORD timeoutMs = 10000) const;

  // The first visible top-level window of the program, other than the calculator, captioned
  // `caption`, once the focus is in it; null after `timeoutMs`, naming the windows it saw.
  HWND WaitForWindow(const std::wstring& caption, DWORD timeoutMs = 10000) const;
  // A shown window of the program with that caption, the calculator aside, wherever the focus
  // is; null where there is none now.
  HWND ShownWindow(const std::wstring& caption) const;
  // Waits until `window` is gone; false after `timeoutMs`.
  bool WaitUntilClosed(HWND window, DWORD timeoutMs = 10000) const;
  // Waits for the program to end; its exit status, or -1 after `timeoutMs`.
  long WaitForExit(DWORD timeoutMs = 10000);

  // The captions of the program's shown windows, for a message of a test that gives up.
  std::string VisibleCaptions() const;

  // The text of a message box's message.
  std::wstring MessageText(HWND box) const;

  // A list view in report view read back as a screen reader reads it, through memory in the
  // program's own process: its column headers, and each row's cells.
  std::vector<std::wstring> ListHeaders(HWND list) const;
  std::vector<std::vector<std::wstring>> ListCells(HWND list) const;
  // Row `row` of the list selected alone, as a click on it would.
  void SelectListRow(HWND list, int row) const;
  // Each column's LVCFMT_ alignment bits.
  std::vector<int> ListColumnFormats(HWND list) const;
  // Where a cell of the list stands on the screen.
  RECT ListCellOnScreen(HWND list, int row, int column) const;

  // The pointer moved to `onScreen` as the system's input, as a mouse would.
  void MovePointer(POINT onScreen) const;
  // The left button clicked where the pointer is, twice for a double click, as the system's input.
  void ClickPointer(bool twice = false) const;
  // The colour on the screen at `onScreen`, as drawn.
  COLORREF ScreenPixel(POINT onScreen) const;
  // The text of the program's tooltip that is shown now; empty where none is.
  std::wstring ShownTip() const;

 private:

  PROCESS_INFORMATION process_{};
  HWND calculator_ = nullptr;
  bool ended_ = false;
};

// The Unicode text on the clipboard, or nothing.
std::wstring ClipboardText();

// An environment variable's value, or `fallback` when it is unset or empty.
std::wstring EnvironmentOr(const wchar_t* name, const std::wstring& fallback);

// The build's Tolmira.exe, or the one TOLMIRA_EXE names (the installer's check runs the
// installed program).
std::wstring ProgramUnderTest();

}  // namespace tolmira::support
