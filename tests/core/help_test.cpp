/*
 * Checks how a window or message number becomes a help context, how the help file's path is made
 * from the program's, and which page of the book a context opens. The numbers made in the first
 * test are the keys looked up in the last, so a change of either side alone fails here.
 */
#include "core/help.h"

#include <gtest/gtest.h>

#include <string>

#include "res/resource.h"

namespace tolmira {
namespace {

TEST(Help, ContextsOfTheWindowsAndMessages) {
  // 131174 is 0x20000 + 102; a message's context is its number on 0x30000 instead, as in 196608 +
  // 61713 = 258321.
  EXPECT_EQ(help::DialogContext(res::IDD_CALCULATOR_DIALOG), 131174U);
  EXPECT_EQ(help::DialogContext(res::IDD_ABOUTBOX), 131172U);
  EXPECT_EQ(help::DialogContext(res::IDD_BAUD_TABLE), 131175U);
  EXPECT_EQ(help::MessageContext(61713), 258321U);
  EXPECT_EQ(help::MessageContext(61712), 258320U);
}

TEST(Help, TheFileBesideTheProgram) {
  struct Case {
    const wchar_t* executable;
    const wchar_t* separators;
    const wchar_t* help;
  };
  // Just the last dot of the file's name starts the extension: calc.v1.exe keeps .v1, and the dot
  // in the folder a.b leaves calc without one, so .HLP is appended.
  const Case cases[] = {
      {L"C:\\Program Files\\Tolmira\\Tolmira.exe", L"\\/", L"C:\\Program Files\\Tolmira\\Tolmira.HLP"},
      {L"C:/tools/calc.v1.exe", L"\\/", L"C:/tools/calc.v1.HLP"},
      {L"D:\\a.b\\calc", L"\\/", L"D:\\a.b\\calc.HLP"},
      {L"/usr/bin/tolmira", L"/", L"/usr/bin/tolmira.HLP"},
      {L"/opt/t/.hidden", L"/", L"/opt/t/.hidden.HLP"},  // a leading dot starts no extension
      {L"Tolmira.EXE", L"\\/", L"Tolmira.HLP"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(help::FilePath<wchar_t>(c.executable, c.separators), std::wstring(c.help));
  }
  // The ending is the caller's here, dot included.
  EXPECT_EQ(help::BesideProgram<wchar_t>(L"C:\\Tolmira\\Tolmira.exe", L"\\/", ".chm"), L"C:\\Tolmira\\Tolmira.chm");
}

// One page of the book for each window and message; the contents for a context without one
// (the out-of-memory message, a context nobody asks for).
TEST(Help, TheBooksPageOfEachContext) {
  struct Case {
    unsigned context;
    const char* page;
  };
  const Case cases[] = {{131174, "calculator.html"}, {131172, "about.html"},  {131175, "table.html"},
                        {258321, "number.html"},     {258320, "integer.html"}, {0x30000 + 61475, "index.html"},
                        {0x30000 + 111, "code.html"},
                        {0, "index.html"}};
  for (const Case& c : cases) {
    EXPECT_EQ(help::BookPage(c.context), c.page) << c.context;
  }
}

}  // namespace
}  // namespace tolmira
