#include "tests/windows/window_driver.h"

#include <stdexcept>
#include <vector>

namespace tolmira::support {
namespace {

struct Search {
  DWORD process;
  const std::wstring* caption;
  HWND except;
  HWND found;
};

BOOL CALLBACK Match(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<Search*>(data);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process != search->process || window == search->except || !IsWindowVisible(window)) return TRUE;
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
    TerminateProcess(process_.hProcess, 99);
    WaitForSingleObject(process_.hProcess, 5000);
  }
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

HWND WindowDriver::Focus() const {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  return GetGUIThreadInfo(process_.dwThreadId, &info) ? info.hwndFocus : nullptr;
}

void WindowDriver::Key(WORD key, HWND window) const {
  HWND target = window != nullptr ? window : Focus();
  const UINT scan = MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
  // The program's own loop translates the key into its character, as for a real key.
  PostMessageW(target, WM_KEYDOWN, key, static_cast<LPARAM>(1 | scan << 16));
  PostMessageW(target, WM_KEYUP, key, static_cast<LPARAM>(1 | scan << 16 | 3U << 30));
  Sleep(100);
}

void WindowDriver::PressKey(WORD key) const {
  SetForegroundWindow(calculator_);
  Sleep(200);
  INPUT inputs[2] = {};
  inputs[0].type = INPUT_KEYBOARD;
  inputs[0].ki.wVk = key;
  inputs[1] = inputs[0];
  inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, inputs, sizeof(INPUT));
  Sleep(200);
}

void WindowDriver::Click(int id) const { Click(control(id)); }

void WindowDriver::Click(HWND button) const {
  PostMessageW(button, BM_CLICK, 0, 0);
  Sleep(100);
}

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

void WindowDriver::SetText(int id, const std::wstring& text) const {
  DWORD_PTR result = 0;
  SendMessageTimeoutW(control(id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()),
                      SMTO_ABORTIFHUNG, 5000, &result);
}

HWND WindowDriver::WaitForWindow(const std::wstring& caption, DWORD timeoutMs) const {
  for (DWORD waited = 0; waited <= timeoutMs; waited += 50) {
    Search search{process_.dwProcessId, &caption, calculator_, nullptr};
    EnumWindows(Match, reinterpret_cast<LPARAM>(&search));
    if (search.found != nullptr) {
      Sleep(200);  // let it settle: initialised, focused
      return search.found;
    }
    Sleep(50);
  }
  return nullptr;
}

bool WindowDriver::WaitUntilClosed(HWND window, DWORD timeoutMs) const {
  for (DWORD waited = 0; waited <= timeoutMs; waited += 50) {
    if (!IsWindow(window) || !IsWindowVisible(window)) return true;
    Sleep(50);
  }
  return false;
}

long WindowDriver::WaitForExit(DWORD timeoutMs) {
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
    if (std::wstring(className) == L"Static" && (GetWindowLongW(child, GWL_STYLE) & SS_ICON) != SS_ICON) {
      const std::wstring candidate = Text(child);
      if (!candidate.empty()) text = candidate;
    }
  }
  return text;
}

std::wstring EnvironmentOr(const wchar_t* name, const std::wstring& fallback) {
  const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
  if (size <= 1) return fallback;
  std::wstring value(size, L'\0');
  value.resize(GetEnvironmentVariableW(name, value.data(), size));
  return value;
}

std::wstring ProgramUnderTest() { return EnvironmentOr(L"TOLMIRA_EXE", L"" TOLMIRA_EXE); }

}  // namespace tolmira::support
