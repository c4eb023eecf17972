// Opening the bit-rate table in Tolmira.exe's own window, under Wine, against its own template
// 103 run by an empty dialog procedure over the same window (what the list view and the other
// native controls cost Wine, whatever the program does), and for reference against the About box.
// The calculator runs in this process as the program runs it, and a second thread gives the
// window-menu command and stops the clock once the window that it opens is shown and painted,
// children and all. The three take turns, the order turned round each time; each ratio is the
// median of the turns' ratios, met only when the worse of the two interleaved halves meets it too.
//   table_open_win32 [RUNS]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "res/resource.h"
#include "win32/calculator_app.h"

namespace {

constexpr double kGoal = 1.15;  // against the table's own template under an empty procedure
// A command of this benchmark's own, which the calculator's window, subclassed here, answers by
// running template 103 under the empty procedure.
constexpr unsigned kEmptyTemplateCommand = 0x0E00;
const wchar_t kAboutCaption[] = L"\u5173\u4E8E Tolmira";                      // 关于 Tolmira
const wchar_t kTableCaption[] = L"\u6CE2\u7279\u7387\u8BEF\u5DEE\u8868";      // 波特率误差表

double Now() {
  static const double frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return static_cast<double>(f.QuadPart);
  }();
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return static_cast<double>(t.QuadPart) / frequency;
}

HWND VisibleDialog(const wchar_t* caption) {
  HWND window = FindWindowW(L"#32770", caption);
  return window != nullptr && IsWindowVisible(window) ? window : nullptr;
}

// Seconds from the command to its window shown and painted; negative if it never came.
double TimeOpening(HWND calculator, unsigned command, const wchar_t* caption) {
  const double start = Now();
  PostMessageW(calculator, WM_SYSCOMMAND, command, 0);
  HWND window = nullptr;
  // Looked for every millisecond: each look is a request to the Wine server, and a tighter loop
  // would slow the very window it waits for.
  for (const double deadline = start + 30; (window = VisibleDialog(caption)) == nullptr;) {
    if (Now() > deadline) return -1;
    Sleep(1);
  }
  // Sent to the window's thread and returned once it has painted whatever was still to paint.
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  const double opened = Now() - start;
  PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
  while (IsWindow(window)) Sleep(1);
  // Returns once the window's thread is back in its own loop, the closing wholly done, so that
  // none of it falls into the next opening's time.
  SendMessageW(calculator, WM_NULL, 0, 0);
  return opened;
}

// The table's template with nothing of the program's: initialised, and ended by 关闭 or Esc.
INT_PTR CALLBACK EmptyProc(HWND window, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) return TRUE;
  if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    EndDialog(window, LOWORD(wParam));
    return TRUE;
  }
  return FALSE;
}

WNDPROC calculatorProc = nullptr;

LRESULT CALLBACK WithEmptyTemplate(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == kEmptyTemplateCommand) {
    DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(tolmira::res::IDD_BAUD_TABLE), window, EmptyProc, 0);
    return 0;
  }
  return CallWindowProcW(calculatorProc, window, message, wParam, lParam);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(2, std::atoi(argv[1])) : 21;
  tolmira::win32::CCalculatorApp app;
  std::vector<double> about, table, empty;
  bool failed = false;
  std::thread driver([&] {
    HWND calculator = nullptr;
    for (const double deadline = Now() + 30; calculator == nullptr && Now() < deadline; Sleep(20)) {
      calculator = VisibleDialog(L"Tolmira");
    }
    if (calculator == nullptr) {
      failed = true;
      return;
    }
    calculatorProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(calculator, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WithEmptyTemplate)));
    // The calculator's box holds its default crystal; three warm-ups of each first.
    for (int i = -3; i < runs && !failed; ++i) {
      double a = 0, t = 0, e = 0;
      const auto open = [&](int which) {
        if (which == 0) a = TimeOpening(calculator, tolmira::res::IDM_ABOUTBOX, kAboutCaption);
        if (which == 1) t = TimeOpening(calculator, tolmira::res::IDM_BAUD_TABLE, kTableCaption);
        if (which == 2) e = TimeOpening(calculator, kEmptyTemplateCommand, kTableCaption);
      };
      for (int k = 0; k < 3; ++k) open((i & 1) == 0 ? k : 2 - k);
      if (a < 0 || t < 0 || e < 0) failed = true;
      if (i >= 0) {
        about.push_back(a);
        table.push_back(t);
        empty.push_back(e);
      }
    }
    PostMessageW(calculator, WM_COMMAND, IDCANCEL, 0);
  });
  app.InitInstance(GetModuleHandleW(nullptr));
  driver.join();
  if (failed || table.empty()) {
    std::fprintf(stderr, "table_open_win32: a window did not open within 30 s\n");
    return 1;
  }
  // The median of the turns' ratios of `table` to `against`, and the worse of its two halves.
  const auto ratios = [&](const std::vector<double>& against) {
    std::vector<double> all, halves[2];
    for (std::size_t i = 0; i < table.size(); ++i) {
      all.push_back(table[i] / against[i]);
      halves[i % 2].push_back(table[i] / against[i]);
    }
    return std::pair(all, std::max(Median(halves[0]), Median(halves[1])));
  };
  const auto [byEmpty, worse] = ratios(empty);
  const double ratio = Median(byEmpty);
  const bool met = ratio <= kGoal && worse <= kGoal;
  std::printf("opening the bit-rate table (median of %d turns): %.1f ms, its template under an empty dialog "
              "procedure %.1f ms, ratio %.3f x (turns %.2f to %.2f, worse half %.3f)  goal <= %.2f x  %s\n",
              runs, Median(table) * 1000, Median(empty) * 1000, ratio,
              *std::min_element(byEmpty.begin(), byEmpty.end()), *std::max_element(byEmpty.begin(), byEmpty.end()),
              worse, kGoal, met ? "met" : "missed");
  const auto [byAbout, worseAbout] = ratios(about);
  std::printf("  against the About box (for reference): %.1f ms, ratio %.3f x (worse half %.3f)\n",
              Median(about) * 1000, Median(byAbout), worseAbout);
  return 0;
}
