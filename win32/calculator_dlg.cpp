#include "win32/calculator_dlg.h"

#include <optional>

#include "platform/windows/wide_text.h"
#include "res/resource.h"
#include "res/table_texts.h"
#include "win32/about_dlg.h"
#include "win32/baud_table_dlg.h"
#include "win32/calculator_app.h"
#include "win32/centre_window.h"
#include "win32/message_box.h"

namespace tolmira::win32 {
namespace {

std::wstring WindowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

}  // namespace

CCalculatorDlg::CCalculatorDlg()
    : m_hIcon(LoadIconW(CCalculatorApp::Get().Instance(), MAKEINTRESOURCEW(res::IDR_MAINFRAME))) {}

INT_PTR CCalculatorDlg::DoModal() {
  return DialogBoxParamW(CCalculatorApp::Get().Instance(),
                         MAKEINTRESOURCEW(res::IDD_CALCULATOR_DIALOG), nullptr, DialogProc,
                         reinterpret_cast<LPARAM>(this));
}

INT_PTR CALLBACK CCalculatorDlg::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrW(window, DWLP_USER, lParam);
    reinterpret_cast<CCalculatorDlg*>(lParam)->window_ = window;
  }
  auto* dialog = reinterpret_cast<CCalculatorDlg*>(GetWindowLongPtrW(window, DWLP_USER));
  return dialog != nullptr ? dialog->Handle(message, wParam, lParam) : FALSE;
}

INT_PTR CCalculatorDlg::Handle(UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: return OnInitDialog();
    case WM_SYSCOMMAND: return OnSysCommand(wParam) ? TRUE : FALSE;
    case WM_PAINT: return OnPaint() ? TRUE : FALSE;
    case WM_QUERYDRAGICON: return reinterpret_cast<INT_PTR>(OnQueryDragIcon());
    case WM_COMMAND: return OnCommand(LOWORD(wParam)) ? TRUE : FALSE;
    case WM_HELP:
      // A message box open over the calculator hands its help request to its owner.
      CCalculatorApp::Get().OnDialogHelp(window_, res::IDD_CALCULATOR_DIALOG);
      return TRUE;
    default: return FALSE;
  }
}

BOOL CCalculatorDlg::OnInitDialog() {
  if (HMENU menu = GetSystemMenu(window_, FALSE)) {
    wchar_t about[128] = {};
    if (LoadStringW(CCalculatorApp::Get().Instance(), res::IDS_ABOUTBOX, about, 128) > 0) {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
      AppendMenuW(menu, MF_STRING, res::IDM_ABOUTBOX, about);
    }
    AppendMenuW(menu, MF_STRING, res::IDM_BAUD_TABLE,
                platform::Utf8ToWide(res::kTableMenuEntry).value_or(L"").c_str());
  }
  SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
  SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
  calculator_.Open();
  CentreWindow(window_, nullptr);
  return TRUE;  // the focus to the first tab stop: 退出
}

bool CCalculatorDlg::OnSysCommand(WPARAM id) {
  const auto command = static_cast<unsigned>(id);
  if (Calculator::IsAboutCommand(command)) {
    CAboutDlg::DoModal(window_);
    return true;
  }
  if (Calculator::IsTableCommand(command)) {
    if (const std::optional<double> crystal = calculator_.ReadTableCrystal()) {
      CBaudTableDlg(*crystal).DoModal(window_);
    }
    return true;
  }
  return false;  // the system's own
}

bool CCalculatorDlg::OnPaint() {
  if (!IsIconic(window_)) return false;
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window_, &paint);
  SendMessageW(window_, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  const int cx = GetSystemMetrics(SM_CXICON);
  const int cy = GetSystemMetrics(SM_CYICON);
  RECT client;
  GetClientRect(window_, &client);
  const int x = (client.right - client.left - cx + 1) / 2;
  const int y = (client.bottom - client.top - cy + 1) / 2;
  DrawIcon(dc, x, y, m_hIcon);
  EndPaint(window_, &paint);
  return true;
}

bool CCalculatorDlg::OnCommand(int id) {
  if (calculator_.RunCommand(id)) return true;
  switch (id) {
    case IDOK: OnOK(); return true;
    case IDCANCEL: EndDialog(window_, IDCANCEL); return true;
    default: return false;
  }
}

void CCalculatorDlg::OnOK() {
  if (calculator_.Accept()) EndDialog(window_, IDOK);
}

std::string CCalculatorDlg::FieldText(int box, std::size_t) {
  return platform::WideToGbk(WindowText(GetDlgItem(window_, box)));
}

void CCalculatorDlg::SetFieldText(int box, std::string_view text) {
  SetDlgItemTextW(window_, box, platform::GbkToWide(text).c_str());
}

void CCalculatorDlg::ShowMessage(const Message& message) { ShowWarning(window_, message); }

void CCalculatorDlg::SelectField(int box) {
  HWND control = GetDlgItem(window_, box);
  SetFocus(control);
  SendMessageW(control, EM_SETSEL, 0, -1);
  // The message box that came just before hands the activation back to the dialog afterwards,
  // and the dialog manager would then put back the focus it had before; asked through the
  // dialog manager too, the box keeps it.
  PostMessageW(window_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
}

}  // namespace tolmira::win32
