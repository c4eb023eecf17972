/*
 * Starts the program in a process of its own, works it from outside and reads back what it shows.
 * The constructor leaves the process handles and the calculator's window for the other methods,
 * which find further windows by process and caption. Input takes two ways: posted messages go to a
 * given window wherever it stands, while SendInput acts as the real keyboard and mouse and needs
 * the right window in front or under the pointer. After input comes a short pause, and what can be
 * observed is waited for by polling. WaitForExit records that the program ended; otherwise the
 * destructor ends it.
 */
#include "tests/windows/window_driver.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tolmira::support {
namespace {

// The question and the answer in one, since EnumWindows passes its callback a single LPARAM.
// `caption` is borrowed and must outlive the enumeration.
struct Search {
  DWORD process;
  const std::wstring* caption;
  HWND except;
  HWND found;
};

// TRUE goes on to the next window, FALSE stops at the first match. `except` keeps the calculator
// out, because its message boxes bear the same caption, "Tolmira".
BOOL CALLBACK Match(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<Search*>(data);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process != search->process || window == search->except || !IsWindowVisible(window)) return TRUE;
  // Holds 255 characters; a longer caption is cut and then matches no full one.
  wchar_t caption[256] = {};
  GetWindowTextW(window, caption, 256);
  if (*search->caption != caption) return TRUE;
  search->found = window;
  return FALSE;
}

}  // namespace

WindowDriver::WindowDriver(const std::wstring& program) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  // CreateProcessW may write into its command line, so it gets a modifiable copy with its own
  // terminator.
  std::vector<wchar_t> commandLine(program.begin(), program.end());
  commandLine.push_back(L'\0');
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &process_)) {
    throw std::runtime_error("cannot start the program");
  }
  WaitForInputIdle(process_.hProcess, 10000);
  calculator_ = WaitForWindow(L"Tolmira", 20000);
  if (calculator_ == nullptr) throw std::runtime_error("no calculator window");
}

WindowDriver::~WindowDriver() {
  if (!ended_ && WaitForSingleObject(process_.hProcess, 0) != WAIT_OBJECT_0) {
    // Termination is only begun by this call. The wait after it lets the process go, so that a
    // caller can then delete the program's file, as the help book's test does with its copy.
    TerminateProcess(process_.hProcess, 99);
    WaitForSingleObject(process_.hProcess, 5000);
  }
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

// Asks the program's first thread only. Null when that thread has no focus or the query fails.
HWND WindowDriver::Focus() const {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  return GetGUIThreadInfo(process_.dwThreadId, &info) ? info.hwndFocus : nullptr;
}

// Posted to `window`, or to the focused window when none is given, so the program need not be in
// front.
void WindowDriver::Key(WORD key, HWND window) const {
  HWND target = window != nullptr ? window : Focus();
  // The message's LPARAM has the repeat count in the low word, the scan code from bit 16 and, for
  // a release, bits 30 and 31. With scan code 0x1C, Enter goes down as 0x001C0001 and up as
  // 0xC01C0001.
  const UINT scan = MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
  // The program's own loop translates the key into its character, as for a real key.
  PostMessageW(target, WM_KEYDOWN, key, static_cast<LPARAM>(1 | scan << 16));
  PostMessageW(target, WM_KEYUP, key, static_cast<LPARAM>(1 | scan << 16 | 3U << 30));
  Settle(100);
}

// A real key press, which goes to whatever is in front; hence the calculator is brought there
// first. Use Key to reach one particular window.
void WindowDriver::PressKey(WORD key) const {
  SetForegroundWindow(calculator_);
  WaitFor("the calculator in front", [this] { return GetForegroundWindow() == calculator_; });
  INPUT inputs[2] = {};
  inputs[0].type = INPUT_KEYBOARD;
  inputs[0].ki.wVk = key;
  inputs[1] = inputs[0];
  inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, inputs, sizeof(INPUT));
  Settle();
}

void WindowDriver::PressChord(WORD modifier, WORD key, WORD next) const { PressChordIn(calculator_, modifier, key, next); }

// The modifier is held around `key` and released last. `next` follows on its own after a pause,
// when the menu that the chord opened can take it: Alt+Space, then T. A `next` of 0 presses
// nothing more.
void WindowDriver::PressChordIn(HWND window, WORD modifier, WORD key, WORD next) const {
  SetForegroundWindow(window);
  WaitFor("the window in front", [window] { return GetForegroundWindow() == window; });
  std::vector<INPUT> inputs;
  const auto press = [&inputs](WORD vk, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    inputs.push_back(input);
  };
  press(modifier, false);
  press(key, false);
  press(key, true);
  press(modifier, true);
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  Settle();
  if (next != 0) {
    inputs.clear();
    press(next, false);
    press(next, true);
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    Settle();
  }
}

void WindowDriver::Click(int id) const { Click(control(id)); }

// Posted, not sent: a click may open a modal dialog, and a sent message would not return until
// that dialog closed.
void WindowDriver::Click(HWND button) const {
  PostMessageW(button, BM_CLICK, 0, 0);
  Settle(100);
}

void WindowDriver::Settle(DWORD ms) const {
  // Nothing outside the program tells when its thread has emptied its queue (Wine signals
  // WaitForInputIdle only once, at start-up), so input is paced; every wait for a window, its
  // focus or its end is on its condition.
  Sleep(ms);
}

bool WindowDriver::WaitFor(const char* what, const std::function<bool()>& condition,
                           DWORD timeoutMs) const {
  // The condition is tried before the first sleep and once more at the limit: 100 ms means six
  // tries and five sleeps. Only the sleeps are counted, so a slow condition lengthens the wait.
  for (DWORD waited = 0;; waited += 20) {
    if (condition()) return true;
    if (waited >= timeoutMs) break;
    Sleep(20);
  }
  std::fprintf(stderr, "window driver: gave up after %lu ms waiting for %s\n",
               static_cast<unsigned long>(timeoutMs), what);
  return false;
}

// The system itself carries the text of WM_GETTEXT between processes, so no remote buffer is
// needed. The length leaves out the terminator, hence the extra unit. A program that hangs gives
// an empty text.
std::wstring WindowDriver::Text(HWND window) const {
  DWORD_PTR length = 0;
  SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length);
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                      SMTO_ABORTIFHUNG, 5000, &copied);
  text.resize(copied);
  return text;
}

// Replaces the whole text at once, without keystrokes; TypeInto goes character by character.
void WindowDriver::SetText(int id, const std::wstring& text) const {
  DWORD_PTR result = 0;
  SendMessageTimeoutW(control(id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()),
                      SMTO_ABORTIFHUNG, 5000, &result);
}

void WindowDriver::TypeInto(HWND box, const std::wstring& text) const {
  // Selects everything, so the first character replaces the old text and a lone backspace empties
  // the box.
  PostMessageW(box, EM_SETSEL, 0, -1);
  for (const wchar_t c : text) PostMessageW(box, WM_CHAR, c, 1);
  // Each key is handled, its change followed, before the box holds the last of them; under
  // load a fixed pause alone can end first.
  std::wstring typed;
  // Works out what the box should hold in the end: "12\b3" gives "13", and a backspace with
  // nothing typed before it leaves the text empty.
  for (const wchar_t c : text) {
    if (c != L'\b') typed += c;
    else if (!typed.empty()) typed.pop_back();
  }
  WaitFor("the box to hold what was typed", [&] { return Text(box) == typed; });
  Settle();
}

// `index` counts from 0. Home gives a known start whatever was chosen before, and each Down moves
// one entry: index 2 is Home, Down, Down.
void WindowDriver::ChooseIn(HWND list, int index) const {
  Key(VK_HOME, list);
  for (int i = 0; i < index; ++i) Key(VK_DOWN, list);
  WaitFor("the drop-down at its entry", [&] { return SendMessageW(list, CB_GETCURSEL, 0, 0) == index; });
  Settle();
}

// Looks once and does not wait; null when no such window is visible now. The calculator itself is
// never the answer.
HWND WindowDriver::ShownWindow(const std::wstring& caption) const {
  Search search{process_.dwProcessId, &caption, calculator_, nullptr};
  EnumWindows(Match, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND WindowDriver::WaitForWindow(const std::wstring& caption, DWORD timeoutMs) const {
  Search search{process_.dwProcessId, &caption, calculator_, nullptr};
  // Shown, then initialised: the keyboard focus is in it.
  const bool ready = WaitFor("a window with that caption, holding the focus", [&] {
    // Forgets the last try's window, which may have closed since; otherwise its handle could pass
    // for a new find.
    search.found = nullptr;
    EnumWindows(Match, reinterpret_cast<LPARAM>(&search));
    const HWND focus = Focus();
    return search.found != nullptr && (focus == search.found || IsChild(search.found, focus));
  }, timeoutMs);
  if (!ready) {
    std::fprintf(stderr, "window driver: seen: %s\n", VisibleCaptions().c_str());
    return nullptr;
  }
  return search.found;
}

// For the messages of failed waits. Unlike Match it keeps the calculator in, and it reads narrow
// text, so characters outside the system's code page are lost.
std::string WindowDriver::VisibleCaptions() const {
  std::pair<DWORD, std::string> captions{process_.dwProcessId, {}};
  EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        auto* seen = reinterpret_cast<std::pair<DWORD, std::string>*>(data);
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        if (process != seen->first || !IsWindowVisible(window)) return TRUE;
        char caption[256] = {};
        GetWindowTextA(window, caption, sizeof caption);
        seen->second += std::string(seen->second.empty() ? "" : ", ") + '"' + caption + '"';
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&captions));
  return captions.second.empty() ? "no visible window" : captions.second;
}

bool WindowDriver::WaitUntilClosed(HWND window, DWORD timeoutMs) const {
  // Hidden counts as closed, as does a handle that is no longer a window.
  return WaitFor("the window to close",
                 [window] { return !IsWindow(window) || !IsWindowVisible(window); }, timeoutMs);
}

long WindowDriver::WaitForExit(DWORD timeoutMs) {
  // -1 means still running at the timeout. `ended_` then stays as it was, and the destructor
  // terminates the program.
  if (WaitForSingleObject(process_.hProcess, timeoutMs) != WAIT_OBJECT_0) return -1;
  DWORD status = 0;
  GetExitCodeProcess(process_.hProcess, &status);
  ended_ = true;
  return static_cast<long>(status);
}

std::wstring WindowDriver::MessageText(HWND box) const {
  // The message stands in the box's one static text that is not its icon.
  std::wstring text;
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    wchar_t className[32] = {};
    GetClassNameW(child, className, 32);
    // SS_ICON is 3, two bits that SS_CENTER (1) and SS_RIGHT (2) each share in part, so the masked
    // style must equal it and not merely be non-zero.
    if (std::wstring(className) == L"Static" && (GetWindowLongW(child, GWL_STYLE) & SS_ICON) != SS_ICON) {
      const std::wstring candidate = Text(child);
      if (!candidate.empty()) text = candidate;
    }
  }
  return text;
}

void WindowDriver::MovePointer(POINT onScreen) const {
  // Absolute positions are in 65536ths of the primary screen.
  INPUT input{};
  input.type = INPUT_MOUSE;
  // The added 1 makes up for rounding when the system scales back to pixels. On a screen 1920
  // wide, x = 100 gives 3413, which scales back to 99.99 and so to pixel 99; 3414 gives 100.02 and
  // lands on 100.
  input.mi.dx = MulDiv(onScreen.x, 65536, GetSystemMetrics(SM_CXSCREEN)) + 1;
  input.mi.dy = MulDiv(onScreen.y, 65536, GetSystemMetrics(SM_CYSCREEN)) + 1;
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  SendInput(1, &input, sizeof input);
  Settle(50);
}

// Clicks where the pointer already is, so MovePointer comes first. All four events are prepared,
// but a single click sends only the first two; sending a double click in one call keeps its halves
// close in time.
void WindowDriver::ClickPointer(bool twice) const {
  INPUT inputs[4] = {};
  for (INPUT& input : inputs) input.type = INPUT_MOUSE;
  inputs[0].mi.dwFlags = inputs[2].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  inputs[1].mi.dwFlags = inputs[3].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(twice ? 4 : 2, inputs, sizeof(INPUT));
  Settle(150);
}

// Reads the screen, not the window: anything lying over the point is what gets read.
COLORREF WindowDriver::ScreenPixel(POINT onScreen) const {
  HDC screen = GetDC(nullptr);
  const COLORREF colour = GetPixel(screen, onScreen.x, onScreen.y);
  ReleaseDC(nullptr, screen);
  return colour;
}

std::wstring WindowDriver::ShownTip() const {
  std::pair<DWORD, HWND> tip{process_.dwProcessId, nullptr};
  EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        auto* seen = reinterpret_cast<std::pair<DWORD, HWND>*>(data);
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        wchar_t className[32] = {};
        GetClassNameW(window, className, 32);
        // Tooltips are top-level windows without a useful caption, so they are known by their
        // class. The first visible one of the program is taken; with none, the result is empty.
        if (process == seen->first && IsWindowVisible(window) && std::wstring(className) == TOOLTIPS_CLASSW) {
          seen->second = window;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&tip));
  return tip.second != nullptr ? Text(tip.second) : std::wstring();
}

std::wstring ClipboardText() {
  std::wstring text;
  if (!OpenClipboard(nullptr)) return text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* units = static_cast<const wchar_t*>(GlobalLock(data))) {
      // The memory belongs to the clipboard, so the text is copied before it is unlocked and the
      // clipboard closed.
      text = units;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

std::wstring EnvironmentOr(const wchar_t* name, const std::wstring& fallback) {
  // Asked without a buffer, the call gives the size with its terminator: 0 when unset, 1 when
  // empty, and both take the fallback. The second call gives the length without it: "192" is 4,
  // then 3.
  const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
  if (size <= 1) return fallback;
  std::wstring value(size, L'\0');
  value.resize(GetEnvironmentVariableW(name, value.data(), size));
  return value;
}

// The environment can point the tests at another program, such as an installed one; the build's
// own is the default.
std::wstring ProgramUnderTest() { return EnvironmentOr(L"TOLMIRA_EXE", L"" TOLMIRA_EXE); }

}  // namespace tolmira::support
