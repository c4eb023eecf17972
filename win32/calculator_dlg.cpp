#include "win32/calculator_dlg.h"

#include <optional>

#include "platform/windows/wide_text.h"
#include "res/resource.h"
#include "res/planner_texts.h"
#include "res/table_texts.h"
#include "win32/about_dlg.h"
#include "win32/baud_table_dlg.h"
#include "win32/calculator_app.h"
#include "win32/crystal_planner_dlg.h"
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
    : CModalDialog(res::IDD_CALCULATOR_DIALOG),
      m_hIcon(LoadIconW(CCalculatorApp::Get().Instance(), MAKEINTRESOURCEW(res::IDR_MAINFRAME))) {}

std::optional<INT_PTR> CCalculatorDlg::OnMessage(UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_SYSCOMMAND: return OnSysCommand(wParam) ? TRUE : FALSE;
    case WM_PAINT: return OnPaint() ? TRUE : FALSE;
    case WM_QUERYDRAGICON: return reinterpret_cast<INT_PTR>(OnQueryDragIcon());
    default: return std::nullopt;
  }
}

BOOL CCalculatorDlg::OnInitDialog() {
  if (HMENU menu = GetSystemMenu(window(), FALSE)) {
    wchar_t about[128] = {};
    if (LoadStringW(CCalculatorApp::Get().Instance(), res::IDS_ABOUTBOX, about, 128) > 0) {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
      AppendMenuW(menu, MF_STRING, res::IDM_ABOUTBOX, about);
    }
    AppendMenuW(menu, MF_STRING, res::IDM_BAUD_TABLE,
                platform::Utf8ToWide(res::kTableMenuEntry).value_or(L"").c_str());
    AppendMenuW(menu, MF_STRING, res::IDM_CRYSTAL_PLANNER,
                platform::Utf8ToWide(res::kPlannerMenuEntry).value_or(L"").c_str());
  }
  SendMessageW(window(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
  SendMessageW(window(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
  calculator_.Open();
  CModalDialog::OnInitDialog();  // centred on the work area
  return TRUE;  // the focus to the first tab stop: 退出
}

bool CCalculatorDlg::OnSysCommand(WPARAM id) {
  const auto command = static_cast<unsigned>(id);
  if (Calculator::IsAboutCommand(command)) {
    CAboutDlg().DoModal(window());
    return true;
  }
  if (Calculator::IsTableCommand(command)) {
    if (const std::optional<double> crystal = calculator_.ReadTableCrystal()) {
      CBaudTableDlg(*crystal).DoModal(window());
    }
    return true;
  }
  if (Calculator::IsPlannerCommand(command)) {
    CCrystalPlannerDlg planner;
    if (planner.DoModal(window()) == IDOK && planner.chosen()) calculator_.UseCrystal(*planner.chosen());
    return true;
  }
  return false;  // the system's own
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

bool CCalculatorDlg::OnCommand(int id, int) { return calculator_.RunCommand(id); }

void CCalculatorDlg::OnOK() {
  if (calculator_.Accept()) EndDialog(window(), IDOK);
}

std::string CCalculatorDlg::FieldText(int box, std::size_t) {
  return platform::WideToGbk(WindowText(GetDlgItem(window(), box)));
}

void CCalculatorDlg::SetFieldText(int box, std::string_view text) {
  SetDlgItemTextW(window(), box, platform::GbkToWide(text).c_str());
}

void CCalculatorDlg::ShowMessage(const Message& message) { ShowWarning(window(), message); }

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
