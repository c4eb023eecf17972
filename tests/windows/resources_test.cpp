// The resources compiled into Tolmira.exe from res/: read back with the system's own calls, as
// the dialog manager and Explorer read them.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "res/resource.h"

namespace tolmira {
namespace {

// The empty wide literal joined to the macro's narrow one makes the whole path a wide string.
const std::wstring kProgram = L"" TOLMIRA_EXE;
// The sublanguage stands above the low ten bits: 2 << 10 | 4 = 0x0804 = 2052.
constexpr WORD kChinese = MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED);  // 2052

// Opens the program for each test as data: none of its code runs, and `module_` serves only the
// resource calls.
class Resources : public ::testing::Test {
 protected:
  void SetUp() override {
    module_ = LoadLibraryExW(kProgram.c_str(), nullptr,
                             LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module_, nullptr);
  }
  void TearDown() override { FreeLibrary(module_); }
  HMODULE module_ = nullptr;
};

TEST_F(Resources, TemplatesStringsAndIconUnderLanguage2052) {
  EXPECT_EQ(kChinese, 2052);
  for (const int dialog : {res::IDD_ABOUTBOX, res::IDD_CALCULATOR_DIALOG, res::IDD_BAUD_TABLE, res::IDD_CRYSTAL_PLANNER}) {
    EXPECT_NE(FindResourceExW(module_, MAKEINTRESOURCEW(5), MAKEINTRESOURCEW(dialog), kChinese),
              nullptr)
        << dialog;  // RT_DIALOG
  }
  EXPECT_NE(FindResourceExW(module_, MAKEINTRESOURCEW(14), MAKEINTRESOURCEW(res::IDR_MAINFRAME),
                            kChinese),
            nullptr);  // RT_GROUP_ICON
  wchar_t text[64] = {};
  // LoadStringW gives 0 for a missing string; the assertion then ends the test before the buffer's
  // older text is compared.
  ASSERT_GT(LoadStringW(module_, res::IDS_ABOUTBOX, text, 64), 0);
  EXPECT_EQ(std::wstring(text), L"\u5173\u4E8E Tolmira(&A)...");  // 关于 Tolmira(&A)...
  ASSERT_GT(LoadStringW(module_, 61703, text, 64), 0);
  EXPECT_EQ(std::wstring(text), L"\u542F\u52A8\u5E2E\u52A9\u5931\u8D25\u3002");  // 启动帮助失败。
  for (const int size : {16, 32, 48}) {
    HANDLE icon = LoadImageW(module_, MAKEINTRESOURCEW(res::IDR_MAINFRAME), IMAGE_ICON, size, size, 0);
    EXPECT_NE(icon, nullptr) << size;
    ICONINFO info{};
    // GetIconInfo makes new bitmaps for the colour and the mask. They belong to the caller, so
    // both are deleted below besides the icon itself.
    ASSERT_TRUE(GetIconInfo(static_cast<HICON>(icon), &info));
    BITMAP bitmap{};
    GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
    EXPECT_EQ(bitmap.bmWidth, size);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(static_cast<HICON>(icon));
  }
}

// The manifest asks for the system's visual styles and for a layout anew at each monitor's DPI.
TEST_F(Resources, TheManifestAsksForVisualStylesAndPerMonitorDpi) {
  HRSRC found = FindResourceExW(module_, MAKEINTRESOURCEW(24), MAKEINTRESOURCEW(1), kChinese);
  ASSERT_NE(found, nullptr);  // RT_MANIFEST 1
  const char* data = static_cast<const char*>(LockResource(LoadResource(module_, found)));
  // The resource is bytes without a terminator, so its length must come from SizeofResource.
  const std::string manifest(data, SizeofResource(module_, found));
  // The quote inside the search text ties the version to this name: the version attribute must
  // follow it after a single space.
  EXPECT_NE(manifest.find("Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""), std::string::npos);
  EXPECT_NE(manifest.find("PerMonitorV2"), std::string::npos);
}

// What Explorer's properties show.
TEST_F(Resources, TheVersionBlock) {
  DWORD ignored = 0;
  // The version calls take the file's path and do not use the fixture's `module_`.
  const DWORD size = GetFileVersionInfoSizeW(kProgram.c_str(), &ignored);
  ASSERT_GT(size, 0U);
  std::vector<char> block(size);
  ASSERT_TRUE(GetFileVersionInfoW(kProgram.c_str(), 0, size, block.data()));
  // VerQueryValueW hands out pointers into `block`, for this and for each value below, so the
  // block must outlive them and keep its size.
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000U);  // 1.0
  EXPECT_EQ(fixed->dwFileVersionLS, 0x00000001U);  // .0.1
  EXPECT_EQ(fixed->dwFileOS, 0x4U);
  EXPECT_EQ(fixed->dwFileType, 0x1U);
  // A missing key gives "(none)", so the comparison fails with a readable text and no null pointer
  // is followed.
  const auto value = [&](const wchar_t* key) {
    wchar_t* text = nullptr;
    UINT chars = 0;
    // The table's name is the language and then the code page, in hexadecimal: 0804 is 2052, 04B0
    // is 1200, Unicode.
    const std::wstring path = std::wstring(L"\\StringFileInfo\\080404B0\\") + key;
    if (!VerQueryValueW(block.data(), path.c_str(), reinterpret_cast<void**>(&text), &chars)) return std::wstring(L"(none)");
    return std::wstring(text);
  };
  EXPECT_EQ(value(L"FileVersion"), L"1, 0, 0, 1");
  EXPECT_EQ(value(L"ProductName"), L"Tolmira \u5E94\u7528\u7A0B\u5E8F");  // Tolmira 应用程序
  EXPECT_EQ(value(L"OriginalFilename"), L"Tolmira.EXE");
  DWORD* translation = nullptr;
  ASSERT_TRUE(VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation",
                             reinterpret_cast<void**>(&translation), &length));
  // The same pair as two words, the language first in memory. Read as one little-endian DWORD, the
  // language is the low half, so the order looks reversed against "080404B0".
  EXPECT_EQ(*translation, 0x04B00804U);
}

}  // namespace
}  // namespace tolmira
