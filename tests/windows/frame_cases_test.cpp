// The frame-timing window (帧时序) in Tolmira.exe, driven from another process as a user drives
// it: the setting put into the calculator's boxes, the window opened by Alt+Space and its letter,
// the budget typed over its inputs; then the shared cases (tests/support/frame_cases.json) read
// back from the screen's pixels under every sample's mark, told by rating, the samples drawn
// outside their bit counted against the hand-worked number, and the bands' texts the picture
// gives a screen reader. And the table's 帧时序 button draws its chosen row's best setting.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "core/baud_table.h"
#include "core/list_layout.h"
#include "platform/windows/wide_text.h"
#include "res/dialog_templates.h"
#include "res/resource.h"
#include "res/window_list.h"
#include "tests/support/frame_view_cases.h"
#include "tests/windows/window_driver.h"

namespace tolmira {
namespace {

using support::WindowDriver;

std::wstring Wide(const std::string& utf8) { return platform::Utf8ToWide(utf8).value(); }

// The window menu's letter of window `key`, as its virtual key.
WORD MenuLetter(const char* key) { return static_cast<WORD>(res::AccessLetter(res::WindowForKey(key)->menuText)); }

std::wstring Caption(int templateId) { return Wide(std::string(res::FindDialogTemplate(templateId)->caption)); }

// Where the control puts a point of the drawing on the screen: scaled to its client area whole
// and centred, as the control draws.
POINT OnScreen(HWND picture, const Drawing& drawing, DrawPoint p) {
  RECT client{};
  GetClientRect(picture, &client);
  const double scale = std::min(client.right / drawing.width, client.bottom / drawing.height);
  POINT at{static_cast<LONG>((client.right - drawing.width * scale) / 2 + p.x * scale + 0.5),
           static_cast<LONG>((client.bottom - drawing.height * scale) / 2 + p.y * scale + 0.5)};
  ClientToScreen(picture, &at);
  return at;
}

class FrameCases : public ::testing::TestWithParam<std::size_t> {};

TEST_P(FrameCases, AsDrawnOnTheScreen) {
  const support::FrameCase c = support::ReadFrameCases()[GetParam()];
  WindowDriver app(support::ProgramUnderTest());
  app.SetText(res::IDC_CRYSTAL, Wide(c.crystal));
  app.SetText(res::IDC_CLKDIV, Wide(c.divider));
  app.SetText(res::IDC_BRG, Wide(c.brg));
  app.SetText(res::IDC_BAUD, Wide(c.baud));
  app.PressChord(VK_MENU, VK_SPACE, MenuLetter("timing"));
  const HWND window = app.WaitForWindow(Caption(res::IDD_FRAME_TIMING));
  ASSERT_NE(window, nullptr);
  SharedLink budget;
  const FrameTimingView view = support::TypedFrameView(c, &budget);
  for (const support::TypedText& typed : c.typed) {
    const HWND box = GetDlgItem(window, view.inputs()[support::InputNamed(view, typed.input)].control);
    app.TypeInto(box, typed.text.empty() ? std::wstring(1, L'\b') : Wide(typed.text));
  }
  ASSERT_TRUE(view.timing().has_value());
  EXPECT_EQ(view.timing()->works, c.works);
  const HWND picture = GetDlgItem(window, res::IDC_FRAME_PICTURE);
  // The window holds all of its controls.
  RECT client{};
  GetClientRect(window, &client);
  for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    RECT at{};
    GetWindowRect(child, &at);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&at), 2);
    EXPECT_TRUE(at.left >= 0 && at.top >= 0 && at.right <= client.right && at.bottom <= client.bottom)
        << GetDlgCtrlID(child) << ": " << at.left << "," << at.top << " " << at.right << "," << at.bottom << " in "
        << client.right << "," << client.bottom;
  }
  // The user may size it, and it opened large enough for the picture's smallest text to be the
  // dialog font's height (9 points at the screen's DPI).
  EXPECT_NE(GetWindowLongPtrW(window, GWL_STYLE) & WS_THICKFRAME, 0);
  HDC screen = GetDC(nullptr);
  const int fontPixels = MulDiv(res::FindDialogTemplate(res::IDD_FRAME_TIMING)->fontPointSize,
                                GetDeviceCaps(screen, LOGPIXELSY), 72);
  ReleaseDC(nullptr, screen);
  RECT drawn{};
  GetClientRect(picture, &drawn);
  const double scale = std::min(drawn.right / view.drawing()->width, drawn.bottom / view.drawing()->height);
  EXPECT_GE(scale * SmallestText(*view.drawing()), fontPixels - 0.5) << drawn.right << " x " << drawn.bottom;
  std::wstring read = Wide(view.drawing()->title);
  for (const std::string& band : c.bands) read += L"\n" + Wide(band);
  EXPECT_TRUE(app.WaitFor("the bands' texts", [&] { return app.Text(picture) == read; }))
      << platform::WideToUtf8(app.Text(picture));
  app.Settle(300);  // drawn
  std::vector<std::size_t> outside(c.outside.size(), 0);
  const std::vector<support::SampleMark> marks = support::SampleMarks(*view.timing(), *view.drawing());
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const POINT at = OnScreen(picture, *view.drawing(), marks[i].middle);
    std::vector<support::Rgb> pixels;
    for (int dx = -1; dx <= 1; ++dx) {
      const COLORREF p = app.ScreenPixel({at.x + dx, at.y});
      pixels.push_back({GetRValue(p), GetGValue(p), GetBValue(p)});
    }
    const std::optional<PaintRole> shown = support::RatingOfPixels(pixels);
    EXPECT_EQ(shown, marks[i].role) << "sample " << i;
    if (shown == PaintRole::kBad && marks[i].band < outside.size()) ++outside[marks[i].band];
  }
  EXPECT_EQ(outside, c.outside);
  app.Key(VK_ESCAPE);
  ASSERT_TRUE(app.WaitUntilClosed(window));
}

INSTANTIATE_TEST_SUITE_P(Shared, FrameCases, ::testing::Range(std::size_t{0}, support::ReadFrameCases().size()));

// 20 MHz in the table, the row of 115200 chosen, 对端误差 typed, Alt+T: the frame of that row's
// best setting (divider 1, count 11) over the table; a tolerance typed there and Esc: back to
// the table, on the same row, the tolerance in its box. While a text is rejected, 帧时序 is off.
TEST(FrameFromTheTable, TheButtonDrawsTheChosenRow) {
  WindowDriver app(support::ProgramUnderTest());
  app.SetText(res::IDC_CRYSTAL, L"20000000");
  app.PressChord(VK_MENU, VK_SPACE, MenuLetter("table"));
  const HWND table = app.WaitForWindow(Caption(res::IDD_BAUD_TABLE));
  ASSERT_NE(table, nullptr);
  const int row = static_cast<int>(std::find(std::begin(kCommonBaudRates), std::end(kCommonBaudRates), 115200.0) -
                                   std::begin(kCommonBaudRates));
  const HWND list = GetDlgItem(table, res::IDC_TABLE_LIST);
  app.SelectListRow(list, row);
  app.TypeInto(GetDlgItem(table, res::IDC_TABLE_PEER), L"3");
  app.PressChordIn(table, VK_MENU, 'T');
  const HWND frame = app.WaitForWindow(Caption(res::IDD_FRAME_TIMING));
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(app.Text(GetDlgItem(frame, res::IDC_FRAME_SETTING)),
            L"帧时序：8N1，20000000 Hz，分频 1，计数 11，113636.36 bit/s（-1.36 %）");
  EXPECT_EQ(app.Text(GetDlgItem(frame, res::IDC_FRAME_PEER)), L"3");
  EXPECT_EQ(app.Text(GetDlgItem(frame, res::IDC_FRAME_TIMES)),
            L"字符时间 88.00 µs（10 位）；Modbus RTU 字符间隔 t1.5 750.00 µs，帧间隔 t3.5 1750.00 µs");
  app.TypeInto(GetDlgItem(frame, res::IDC_FRAME_PPM), L"100");
  app.Key(VK_ESCAPE);
  ASSERT_TRUE(app.WaitUntilClosed(frame));
  EXPECT_TRUE(IsWindowVisible(table));
  EXPECT_EQ(app.Text(GetDlgItem(table, res::IDC_TABLE_PPM)), L"100");
  EXPECT_EQ(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED), row);

  app.TypeInto(GetDlgItem(table, res::IDC_TABLE_FRAME), L"8X1");
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(table, res::IDC_TABLE_TIMING)));
  app.TypeInto(GetDlgItem(table, res::IDC_TABLE_FRAME), L"8N1");
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(table, res::IDC_TABLE_TIMING)));
  app.Key(VK_ESCAPE);
  ASSERT_TRUE(app.WaitUntilClosed(table));
}

}  // namespace
}  // namespace tolmira
