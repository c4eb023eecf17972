// The system menu's board commands in Tolmira.exe, typed as a user types them (Alt+Space, then
// the entry's letter; the path into the common dialog's name box): 保存板卡记录 writes what the
// boxes hold, 打开板卡记录 asks first where the board was changed and then puts the record back,
// a file that is no record is refused with what it lacks, 导出审查单 writes the sheet.
#include <gtest/gtest.h>

#include <string>

#include "core/board_file.h"
#include "platform/windows/wide_text.h"
#include "res/resource.h"
#include "tests/windows/own_folder.h"
#include "tests/windows/window_driver.h"

namespace tolmira {
namespace {

using support::WindowDriver;
namespace r = res;

std::wstring Wide(const char* utf8) { return platform::Utf8ToWide(utf8).value(); }

std::string Contents(const std::wstring& path) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  std::string bytes;
  char chunk[4096];
  DWORD got = 0;
  while (ReadFile(file, chunk, sizeof chunk, &got, nullptr) && got > 0) bytes.append(chunk, got);
  CloseHandle(file);
  return bytes;
}

void Put(const std::wstring& path, const std::string& bytes) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD wrote = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &wrote, nullptr);
  CloseHandle(file);
}

class BoardWindow : public ::testing::Test {
 protected:
  BoardWindow() : folder_(support::MakeOwnFolder(L"tolmira-board-")) {}
  ~BoardWindow() override { support::RemoveOwnFolder(folder_); }

  std::wstring Path(const wchar_t* name) const { return folder_ + L"\\" + name; }

  // The dialog captioned `caption` in front: `file` typed into its name box, then Enter.
  void ChooseIn(const char* caption, const std::wstring& file) {
    HWND dialog = app_.WaitForWindow(Wide(caption));
    ASSERT_NE(dialog, nullptr) << caption << ": " << app_.VisibleCaptions();
    app_.TypeInto(app_.Focus(), file);
    app_.Key(VK_RETURN);
    ASSERT_TRUE(app_.WaitUntilClosed(dialog)) << caption;
  }
  // The message box over the calculator: its text, then answered with `key` (Enter for 确定,
  // Y or N for a question's Yes and No). Under Wine a box that follows a common dialog may not be
  // given the focus, so it is found wherever it is and the key goes to it.
  std::wstring Answer(WORD key) {
    HWND box = nullptr;
    app_.WaitFor("a message box", [&] { return (box = app_.ShownWindow(L"Tolmira")) != nullptr; });
    if (box == nullptr) return L"(no message box)";
    const std::wstring text = app_.MessageText(box);
    app_.Key(key, key == VK_RETURN ? GetDlgItem(box, IDOK) : box);
    EXPECT_TRUE(app_.WaitUntilClosed(box));
    return text;
  }

  std::wstring folder_;
  WindowDriver app_{support::ProgramUnderTest()};
};

// Asked first, the record opened, and saved again it reads the same, every text as typed.
TEST_F(BoardWindow, OpenedAfterTheQuestionAndSavedAsTyped) {
  ASSERT_FALSE(folder_.empty());
  BoardTexts board;
  board.crystal = "18.432M";
  board.divider = "auto";
  board.rates = {"115.2k", "9600"};
  board.frame = "8E1";
  board.crystalPpm = "50";
  Put(Path(L"board.json"), WriteBoard(board));
  app_.SetText(r::IDC_CRYSTAL, L"11059200");
  app_.PressChord(VK_MENU, VK_SPACE, 'O');
  EXPECT_NE(Answer('Y').find(Wide("还没有保存")), std::wstring::npos);
  ChooseIn("打开板卡记录", Path(L"board.json"));
  EXPECT_TRUE(app_.WaitFor("the record's crystal", [&] { return app_.Text(r::IDC_CRYSTAL) == L"18432000"; }));
  EXPECT_EQ(app_.Text(r::IDC_CLKDIV), L"1");
  EXPECT_EQ(app_.Text(r::IDC_BRG), L"10");
  EXPECT_EQ(app_.Text(r::IDC_BAUD), L"115200");

  app_.PressChord(VK_MENU, VK_SPACE, 'B');
  ChooseIn("保存板卡记录", Path(L"again.json"));
  EXPECT_TRUE(app_.WaitFor("the record written", [&] { return !Contents(Path(L"again.json")).empty(); }));
  EXPECT_EQ(Contents(Path(L"again.json")), Contents(Path(L"board.json")));
}

// 否 keeps the board; a file that is no record is refused with what it lacks and changes
// nothing; the review sheet is written where it is asked for.
TEST_F(BoardWindow, ARefusalChangesNothingAndTheSheetIsWritten) {
  ASSERT_FALSE(folder_.empty());
  Put(Path(L"notes.json"), "crystal = 18.432M\n");
  app_.SetText(r::IDC_CRYSTAL, L"11059200");
  app_.PressChord(VK_MENU, VK_SPACE, 'O');
  EXPECT_NE(Answer('N').find(Wide("还没有保存")), std::wstring::npos);
  // Nothing opens after 否: the calculator is enabled again, which no dialog over it would allow.
  EXPECT_TRUE(app_.WaitFor("the calculator enabled", [&] { return IsWindowEnabled(app_.calculator()) != FALSE; }));
  EXPECT_EQ(app_.ShownWindow(Wide("打开板卡记录")), nullptr);

  app_.PressChord(VK_MENU, VK_SPACE, 'O');
  Answer('Y');
  ChooseIn("打开板卡记录", Path(L"notes.json"));
  const std::wstring refusal = Answer(VK_RETURN);
  EXPECT_NE(refusal.find(Wide("打不开：文件不是 JSON 文档。现有的设置没有改动。")), std::wstring::npos)
      << platform::WideToUtf8(refusal);
  EXPECT_EQ(app_.Text(r::IDC_CRYSTAL), L"11059200");

  app_.SetText(r::IDC_BAUD, L"115200");
  app_.PressChord(VK_MENU, VK_SPACE, 'E');
  ChooseIn("导出审查单", Path(L"review"));  // the kind's suffix added
  EXPECT_TRUE(app_.WaitFor("the sheet written", [&] { return !Contents(Path(L"review.html")).empty(); }));
  const std::string sheet = Contents(Path(L"review.html"));
  EXPECT_EQ(sheet.rfind("<!DOCTYPE html>", 0), 0U) << sheet.substr(0, 80);
  EXPECT_NE(sheet.find("id=\"rate-115200\""), std::string::npos);
}

}  // namespace
}  // namespace tolmira
