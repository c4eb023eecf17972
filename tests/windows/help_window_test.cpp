// F1 with the help book beside Tolmira.exe: HTML Help shows the book, over every window, and its
// window ends with the calculator. (Wine draws no HTML without its browser engine, so the pages
// are checked from the book itself, on Linux and unpacked from the CHM.)
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "platform/windows/wide_text.h"
#include "res/help_texts.h"
#include "res/resource.h"
#include "tests/windows/window_driver.h"

namespace tolmira {
namespace {

using support::WindowDriver;

// The program with its book beside it: the one under test where it has one (an installed
// program), else the build's Tolmira.exe and Tolmira.chm copied into a folder of their own.
class BookBesideTheProgram {
 public:
  BookBesideTheProgram() {
    const std::wstring program = support::ProgramUnderTest();
    const std::wstring folder = program.substr(0, program.find_last_of(L"\\/") + 1);
    if (GetFileAttributesW((folder + L"Tolmira.chm").c_str()) != INVALID_FILE_ATTRIBUTES) {
      program_ = program;
      return;
    }
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    folder_ = std::wstring(temp) + L"tolmira-help-" + std::to_wstring(GetCurrentProcessId()) + L"\\";
    CreateDirectoryW(folder_.c_str(), nullptr);
    program_ = folder_ + L"Tolmira.exe";
    CopyFileW(program.c_str(), program_.c_str(), FALSE);
    CopyFileW(L"" TOLMIRA_CHM, (folder_ + L"Tolmira.chm").c_str(), FALSE);
  }
  ~BookBesideTheProgram() {
    if (folder_.empty()) return;
    DeleteFileW(program_.c_str());
    DeleteFileW((folder_ + L"Tolmira.chm").c_str());
    RemoveDirectoryW(folder_.c_str());
  }
  BookBesideTheProgram(const BookBesideTheProgram&) = delete;
  BookBesideTheProgram& operator=(const BookBesideTheProgram&) = delete;

  const std::wstring& program() const { return program_; }

 private:
  std::wstring folder_;  // empty where nothing was copied
  std::wstring program_;
};

// The book's title as the viewer's window shows it: Unicode, on every system's code page (this
// prefix's is not the book's).
std::wstring BookTitle() { return platform::Utf8ToWide(res::kHelpBookTitle).value(); }

TEST(Help, F1OpensTheBookOverEachWindowAndItEndsWithTheCalculator) {
  const BookBesideTheProgram book;
  WindowDriver app(book.program());
  const std::wstring title = BookTitle();
  EXPECT_NE(GetACP(), 936U) << "the prefix reads the book's own code page: its title would show right anyway";
  app.PressKey(VK_F1);
  HWND viewer = nullptr;
  EXPECT_TRUE(app.WaitFor("the help book's window", [&] { return (viewer = app.ShownWindow(title)) != nullptr; }))
      << app.VisibleCaptions();
  EXPECT_EQ(app.ShownWindow(L"Tolmira"), nullptr) << "no message: the book opened";

  // Over a message too: the book, no second message.
  app.SetText(res::IDC_CRYSTAL, L"x");
  app.Click(res::IDC_SOLVE_BRG);
  HWND box = app.WaitForWindow(L"Tolmira");
  ASSERT_NE(box, nullptr);
  app.PressKey(VK_F1);
  app.Settle();
  app.Key(VK_RETURN, GetDlgItem(box, IDOK));
  ASSERT_TRUE(app.WaitUntilClosed(box));
  EXPECT_EQ(app.ShownWindow(L"Tolmira"), nullptr);

  // 退出: the calculator ends, and its help window with it.
  PostMessageW(app.calculator(), WM_COMMAND, IDCANCEL, 0);
  EXPECT_EQ(app.WaitForExit(), 0);
  EXPECT_TRUE(app.WaitFor("the help window gone", [&] { return viewer == nullptr || !IsWindow(viewer); }));
}

}  // namespace
}  // namespace tolmira
