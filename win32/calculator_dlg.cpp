#include "win32/calculator_dlg.h"

#include <optional>

#include "platform/windows/wide_text.h"
#include "res/resource.h"
#include "res/window_list.h"
#include "win32/about_dlg.h"
#include "win32/board_files.h"
#include "win32/clipboard.h"
#include "win32/message_box.h"
#include "win32/tolerance_dlg.h"
#include "win32/view_dialog.h"

namespace tolmira::win32 {
namespace {

std::wstring WindowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

}  // namespace

CCalculatorDlg::CCalculatorDlg(DialogHost& host)
    : CModalDialog(host, res::IDD_CALCULATOR_DIALOG),
      m_hIcon(LoadIconW(host.Instance(), MAKEINTRESOURCEW(res::IDR_MAINFRAME))) {}

std::optional<INT_PTR> CCalculatorDlg::OnMessage(UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_SYSCOMMAND: return OnSysCommand(wParam) ? TRUE : FALSE;
    case WM_PAINT: return OnPaint() ? TRUE : FALSE;
    case WM_QUERYDRAGICON: return reinterpret_cast<INT_PTR>(OnQueryDragIcon());
    default: return std::nullopt;
  }
}

BOOL CCalculatorDlg::OnInitDialog() {
  // Below the system's own items, one for each of the list of windows.
  if (HMENU menu = GetSystemMenu(window(), FALSE)) {
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    for (const res::WindowEntry& entry : res::kWindows) {
      std::wstring text;
      if (entry.menuString != 0) {
        wchar_t loaded[128] = {};
        if (LoadStringW(host().Instance(), static_cast<UINT>(entry.menuString), loaded, 128) > 0) text = loaded;
      } else {
        text = platform::CoreToWide(entry.menuText);
      }
      if (!text.empty()) AppendMenuW(menu, MF_STRING, entry.command, text.c_str());
    }
    for (const res::MenuCommand& entry : res::kMenuCommands) {
      AppendMenuW(menu, MF_STRING, entry.command, platform::CoreToWide(entry.menuText).c_str());
    }
  }
  SendMessageW(window(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
  SendMessageW(window(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
  session_.Begin();
  CModalDialog::OnInitDialog();  // centred on the work area
  return TRUE;  // the focus to the first tab stop: 退出
}

bool CCalculatorDlg::OnSysCommand(WPARAM id) {
  if (const res::WindowEntry* entry = res::WindowForCommand(static_cast<unsigned>(id))) {
    OpenWindow(*entry);
    return true;
  }
  if (const res::MenuCommand* command = res::MenuCommandFor(static_cast<unsigned>(id))) {
    switch (command->command) {
      case res::IDM_COPY_SELF_CHECK:
        if (session_.SelfCheckTakesTolerance() && CToleranceDlg(host(), session_).DoModal(window()) != IDOK) break;
        // 已复制。 only once the clipboard has taken it.
        if (const std::optional<std::string> code = session_.SelfCheckCode()) {
          if (CopyToClipboard(window(), platform::CoreToWide(*code))) session_.calculator().ConfirmCopy();
        }
        break;
      case res::IDM_SAVE_BOARD: SaveBoard(window(), session_); break;
      case res::IDM_OPEN_BOARD: OpenBoard(window(), session_); break;
      case res::IDM_EXPORT_REVIEW: ExportReviewSheet(window(), session_); break;
      default: break;
    }
    return true;
  }
  return false;  // the system's own
}

// Each window of the list over the calculator: About as it always was, any other as the
// session opens it.
void CCalculatorDlg::OpenWindow(const res::WindowEntry& entry) {
  if (entry.templateId == res::IDD_ABOUTBOX) {
    CAboutDlg(host()).DoModal(window());
    return;
  }
  CViewDialog::Run(host(), session_, session_.Open(entry.templateId), window());
}

bool CCalculatorDlg::OnPaint() {
  if (!IsIconic(window())) return false;
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window(), &paint);
  SendMessageW(window(), WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  const int cx = GetSystemMetrics(SM_CXICON);
  const int cy = GetSystemMetrics(SM_CYICON);
  RECT client;
  GetClientRect(window(), &client);
  const int x = (client.right - client.left - cx + 1) / 2;
  const int y = (client.bottom - client.top - cy + 1) / 2;
  DrawIcon(dc, x, y, m_hIcon);
  EndPaint(window(), &paint);
  return true;
}

bool CCalculatorDlg::OnCommand(int id, int) { return session_.calculator().RunCommand(id); }

void CCalculatorDlg::OnOK() {
  if (session_.calculator().Accept()) EndDialog(window(), IDOK);
}

std::string CCalculatorDlg::FieldText(int box, std::size_t) {
  return platform::WideToUtf8(WindowText(GetDlgItem(window(), box)));
}

void CCalculatorDlg::SetFieldText(int box, std::string_view text) {
  SetDlgItemTextW(window(), box, platform::CoreToWide(text).c_str());
}

void CCalculatorDlg::ShowMessage(const Message& message) { ShowMessageBox(host(), window(), message); }

bool CCalculatorDlg::AskYesNo(const Message& question) { return AskYesNoBox(host(), window(), question); }

void CCalculatorDlg::SelectField(int box) {
  HWND control = GetDlgItem(window(), box);
  SetFocus(control);
  SendMessageW(control, EM_SETSEL, 0, -1);
  // The message box that came just before hands the activation back to the dialog afterwards,
  // and the dialog manager would then put back the focus it had before; asked through the
  // dialog manager too, the box keeps it.
  PostMessageW(window(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
}

}  // namespace tolmira::win32
