// Opening the bit-rate table against opening the About box in Tolmira.exe's own window, under
// Wine: the calculator runs in this process as the program runs it, and a second thread gives the
// window-menu command and stops the clock once the window that it opens is shown and painted,
// children and all. The two take turns (ABBA); the ratio is the median of the turns' ratios, met
// only when the worse of the two interleaved halves meets it too.
//   table_open_win32 [RUNS]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "res/resource.h"
#include "win32/calculator_app.h"

namespace {

constexpr double kGoal = 1.3;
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

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(2, std::atoi(argv[1])) : 21;
  tolmira::win32::CCalculatorApp app;
  std::vector<double> about, table;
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
    // The calculator's box holds its default crystal; three warm-ups of each first.
    for (int i = -3; i < runs && !failed; ++i) {
      const bool aboutFirst = (i & 1) == 0;
      double a = 0, t = 0;
      if (aboutFirst) a = TimeOpening(calculator, tolmira::res::IDM_ABOUTBOX, kAboutCaption);
      t = TimeOpening(calculator, tolmira::res::IDM_BAUD_TABLE, kTableCaption);
      if (!aboutFirst) a = TimeOpening(calculator, tolmira::res::IDM_ABOUTBOX, kAboutCaption);
      if (a < 0 || t < 0) failed = true;
      if (i >= 0) {
        about.push_back(a);
        table.push_back(t);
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
  std::vector<double> ratios, halves[2];
  for (std::size_t i = 0; i < table.size(); ++i) {
    ratios.push_back(table[i] / about[i]);
    halves[i % 2].push_back(table[i] / about[i]);
  }
  const double ratio = Median(ratios);
  const double worse = std::max(Median(halves[0]), Median(halves[1]));
  const bool met = ratio <= kGoal && worse <= kGoal;
  std::printf("opening the bit-rate table (median of %d turns): %.1f ms, About box %.1f ms, ratio %.3f x "
              "(turns %.2f to %.2f, worse half %.3f)  goal <= %.1f x  %s\n",
              runs, Median(table) * 1000, Median(about) * 1000, ratio,
              *std::min_element(ratios.begin(), ratios.end()), *std::max_element(ratios.begin(), ratios.end()),
              worse, kGoal, met ? "met" : "missed");
  return 0;
}
