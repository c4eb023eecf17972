// Opening the bit-rate table in Tolmira.exe's own window, under Wine, against its own template
// 103 run by a procedure that does only what any such table must (its eleven columns inserted with
// their captions and its 17 x 11 texts set, the list view drawing them its own way: no colours,
// tips or budget), over the same window; and for reference against the template under an empty
// procedure and the About box. The calculator runs in this process as the program runs it, and a
// second thread gives the window-menu command and stops the clock once the window that it opens is
// shown and painted, children and all. The four take turns, the order turned round each time;
// each ratio is the median of the turns' ratios, met only when the worse of the two interleaved
// halves meets it too.
//   table_open_win32 [RUNS]
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/baud_table_view.h"
#include "platform/windows/wide_text.h"
#include "res/resource.h"
#include "win32/calculator_app.h"

namespace {

constexpr double kGoal = 1.15;  // against the table's own template, filled by a bare procedure
// Commands of this benchmark's own, which the calculator's window, subclassed here, answers by
// running template 103 under the empty procedure and under the filling one.
constexpr unsigned kEmptyTemplateCommand = 0x0E00;
constexpr unsigned kFilledTemplateCommand = 0x0E10;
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

// The table's captions and texts for the calculator's crystal, worked out before any timing.
struct TableTexts {
  std::vector<std::wstring> captions;
  std::vector<std::vector<std::wstring>> rows;
};
TableTexts filling;

// The template with its columns and texts, as any list of them needs, and nothing more.
INT_PTR CALLBACK FilledProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_INITDIALOG) return EmptyProc(window, message, wParam, lParam);
  HWND list = GetDlgItem(window, tolmira::res::IDC_TABLE_LIST);
  for (std::size_t c = 0; c < filling.captions.size(); ++c) {
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_SUBITEM;
    column.pszText = filling.captions[c].data();
    column.iSubItem = static_cast<int>(c);
    SendMessageW(list, LVM_INSERTCOLUMNW, c, reinterpret_cast<LPARAM>(&column));
  }
  for (std::size_t r = 0; r < filling.rows.size(); ++r) {
    for (std::size_t c = 0; c < filling.rows[r].size(); ++c) {
      LVITEMW item{};
      item.mask = LVIF_TEXT;
      item.iItem = static_cast<int>(r);
      item.iSubItem = static_cast<int>(c);
      item.pszText = filling.rows[r][c].data();
      SendMessageW(list, c == 0 ? LVM_INSERTITEMW : LVM_SETITEMTEXTW, r, reinterpret_cast<LPARAM>(&item));
    }
  }
  // Each column as wide as its texts and caption, so that all of them show.
  for (std::size_t c = 0; c < filling.captions.size(); ++c) {
    SendMessageW(list, LVM_SETCOLUMNWIDTH, c, LVSCW_AUTOSIZE_USEHEADER);
  }
  return TRUE;
}

TableTexts TextsOfTheTable() {
  const tolmira::BaudTableView view(20000000);  // the calculator's crystal at start
  const tolmira::ViewList& list = view.lists()[0];
  const auto wide = [](const std::string& text) { return tolmira::platform::Utf8ToWide(text).value_or(L""); };
  TableTexts texts;
  for (const tolmira::TableColumn& column : list.columns) {
    std::wstring caption = wide(column.caption);
    std::replace(caption.begin(), caption.end(), L'\n', L' ');
    texts.captions.push_back(caption);
  }
  for (std::size_t r = 0; r < list.rowCount(); ++r) {
    std::vector<std::wstring> row;
    for (const tolmira::TableCell& cell : list.row(r)) row.push_back(wide(cell.text));
    texts.rows.push_back(row);
  }
  return texts;
}

WNDPROC calculatorProc = nullptr;

LRESULT CALLBACK WithEmptyTemplate(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SYSCOMMAND && ((wParam & 0xFFF0) == kEmptyTemplateCommand || (wParam & 0xFFF0) == kFilledTemplateCommand)) {
    DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(tolmira::res::IDD_BAUD_TABLE), window,
                    (wParam & 0xFFF0) == kEmptyTemplateCommand ? EmptyProc : FilledProc, 0);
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
  filling = TextsOfTheTable();
  tolmira::win32::CCalculatorApp app;
  std::vector<double> about, table, empty, filled;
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
      double a = 0, t = 0, e = 0, f = 0;
      const auto open = [&](int which) {
        if (which == 0) a = TimeOpening(calculator, tolmira::res::IDM_ABOUTBOX, kAboutCaption);
        if (which == 1) t = TimeOpening(calculator, tolmira::res::IDM_BAUD_TABLE, kTableCaption);
        if (which == 2) e = TimeOpening(calculator, kEmptyTemplateCommand, kTableCaption);
        if (which == 3) f = TimeOpening(calculator, kFilledTemplateCommand, kTableCaption);
      };
      for (int k = 0; k < 4; ++k) open((i & 1) == 0 ? k : 3 - k);
      if (a < 0 || t < 0 || e < 0 || f < 0) failed = true;
      if (i >= 0) {
        about.push_back(a);
        table.push_back(t);
        empty.push_back(e);
        filled.push_back(f);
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
  const auto [byFilled, worse] = ratios(filled);
  const double ratio = Median(byFilled);
  const bool met = ratio <= kGoal && worse <= kGoal;
  std::printf("opening the bit-rate table (median of %d turns): %.1f ms, its template with its columns and texts "
              "filled by a bare procedure %.1f ms, ratio %.3f x (turns %.2f to %.2f, worse half %.3f)  goal <= %.2f x  %s\n",
              runs, Median(table) * 1000, Median(filled) * 1000, ratio,
              *std::min_element(byFilled.begin(), byFilled.end()), *std::max_element(byFilled.begin(), byFilled.end()),
              worse, kGoal, met ? "met" : "missed");
  const auto [byEmpty, worseEmpty] = ratios(empty);
  std::printf("  against the empty template (for reference): %.1f ms, ratio %.3f x (worse half %.3f)\n",
              Median(empty) * 1000, Median(byEmpty), worseEmpty);
  const auto [byAbout, worseAbout] = ratios(about);
  std::printf("  against the About box (for reference): %.1f ms, ratio %.3f x (worse half %.3f)\n",
              Median(about) * 1000, Median(byAbout), worseAbout);
  return 0;
}
