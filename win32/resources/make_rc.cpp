// Writes the Windows resources from the program's own resource data in res/: the calculator's
// dialog template and those of the list of windows, the string table, icon 128 and the version block, under language 2052, so that
// nothing is written twice. Built and run on the build machine during the Windows build.
//   make_rc OUT_DIR ICON_DIR MANIFEST
// writes OUT_DIR/tolmira.rc and OUT_DIR/tolmira.ico; the .rc refers to MANIFEST.
#include <iconv.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "res/dialog_templates.h"
#include "res/resource.h"
#include "res/string_table.h"
#include "res/version.h"
#include "res/window_list.h"

namespace {

using namespace tolmira::res;

// The Win32 values the abstract styles of res/ stand for.
constexpr unsigned kWsPopup = 0x80000000, kWsChild = 0x40000000, kWsVisible = 0x10000000;
constexpr unsigned kWsCaption = 0x00C00000, kWsSysMenu = 0x00080000, kWsBorder = 0x00800000;
constexpr unsigned kWsVScroll = 0x00200000, kWsGroup = 0x00020000, kWsTabStop = 0x00010000;
constexpr unsigned kDsModalFrame = 0x80, kDsSetFont = 0x40, kWsExAppWindow = 0x40000;
constexpr unsigned kWsThickFrame = 0x00040000;
constexpr unsigned kBsDefPushButton = 0x1;
constexpr unsigned kEsRight = 0x2, kEsMultiLine = 0x4, kEsAutoVScroll = 0x40, kEsAutoHScroll = 0x80;
constexpr unsigned kEsWantReturn = 0x1000;
constexpr unsigned kSsCenter = 0x1, kSsIcon = 0x3, kSsCenterImage = 0x200, kSsSunken = 0x1000;
constexpr unsigned kSsNoPrefix = 0x80;
constexpr unsigned kLvsReport = 0x1, kLvsShowSelAlways = 0x8, kLvsOwnerDrawFixed = 0x400;
constexpr unsigned kLvsNoSortHeader = 0x8000;
constexpr unsigned kCbsDropDownList = 0x3;
// A drop-down's height in a template is that of its list when dropped: room for this many rows.
constexpr int kDropDownRows = 8;

std::u16string Convert(std::string_view text, const char* from) {
  iconv_t converter = iconv_open("UTF-16LE", from);
  if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no converter");
  std::string in(text);
  std::string out(in.size() * 4 + 4, '\0');
  char* inPtr = in.data();
  char* outPtr = out.data();
  std::size_t inLeft = in.size();
  std::size_t outLeft = out.size();
  const std::size_t result = iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(converter);
  if (result == static_cast<std::size_t>(-1)) throw std::runtime_error("cannot convert a text");
  std::u16string units;
  for (std::size_t i = 0; i + 1 < out.size() - outLeft; i += 2) {
    units.push_back(static_cast<char16_t>(static_cast<unsigned char>(out[i]) |
                                          static_cast<unsigned char>(out[i + 1]) << 8));
  }
  return units;
}

// A wide string literal of the resource compiler, every character past ASCII escaped.
std::string Wide(const std::u16string& text) {
  std::string literal = "L\"";
  for (const char16_t c : text) {
    if (c == u'"') {
      literal += "\"\"";
    } else if (c >= 0x20 && c < 0x7F && c != u'\\') {
      literal += static_cast<char>(c);
    } else {
      std::array<char, 8> hex{};
      std::snprintf(hex.data(), hex.size(), "\\x%04x", static_cast<unsigned>(c));
      literal += hex.data();
    }
  }
  return literal + "\"";
}

std::string Utf8(std::string_view text) { return Wide(Convert(text, "UTF-8")); }

std::string Hex(unsigned value) {
  std::array<char, 16> text{};
  std::snprintf(text.data(), text.size(), "0x%08X", value);
  return text.data();
}

const char* ClassOf(const ControlTemplate& control) {
  switch (control.kind) {
    case ControlKind::kPushButton: return "Button";
    case ControlKind::kEdit: return "Edit";
    case ControlKind::kStatic: return "Static";
    case ControlKind::kListView: return "SysListView32";
    case ControlKind::kPicture: return "TolmiraPicture";  // win32/picture_control
    case ControlKind::kDropDown: return "ComboBox";
  }
  return "Static";
}

unsigned StyleOf(const ControlTemplate& c) {
  const auto has = [&c](unsigned style) { return (c.styles & style) != 0; };
  unsigned style = kWsChild | kWsVisible;
  if (has(kTabStop)) style |= kWsTabStop;
  if (has(kGroup)) style |= kWsGroup;
  if (has(kBorder)) style |= kWsBorder;
  if (has(kVScroll)) style |= kWsVScroll;
  switch (c.kind) {
    case ControlKind::kPushButton:
      if (has(kDefPushButton)) style |= kBsDefPushButton;
      break;
    case ControlKind::kEdit:
      if (has(kEditRight)) style |= kEsRight;
      if (has(kEditAutoHScroll)) style |= kEsAutoHScroll;
      if (has(kEditMultiLine)) style |= kEsMultiLine;
      if (has(kEditAutoVScroll)) style |= kEsAutoVScroll;
      if (has(kEditWantReturn)) style |= kEsWantReturn;
      break;
    case ControlKind::kStatic:
      if (has(kStaticIcon)) style |= kSsIcon;
      if (has(kStaticCenter)) style |= kSsCenter;
      if (has(kStaticCenterImage)) style |= kSsCenterImage;
      if (has(kStaticSunken)) style |= kSsSunken;
      if (has(kStaticNoPrefix)) style |= kSsNoPrefix;
      break;
    case ControlKind::kListView:
      // Rows with column headers that do not sort (the order is the table's own), drawn a row at
      // a time by the dialog.
      style |= kLvsReport | kLvsShowSelAlways | kLvsOwnerDrawFixed | kLvsNoSortHeader;
      break;
    case ControlKind::kPicture: break;
    case ControlKind::kDropDown: style |= kCbsDropDownList | kWsVScroll; break;
  }
  return style;
}

void WriteDialog(std::ostream& rc, const DialogTemplate& d) {
  unsigned style = kWsPopup | kWsCaption | kWsSysMenu | kDsModalFrame | kDsSetFont;
  if ((d.styles & kDialogVisible) != 0) style |= kWsVisible;
  if ((d.styles & kDialogResizable) != 0) style |= kWsThickFrame;
  rc << d.id << " DIALOGEX 0, 0, " << d.cx << ", " << d.cy << "\n"
     << "STYLE " << Hex(style) << "\n";
  if ((d.styles & kDialogAppWindow) != 0) rc << "EXSTYLE " << Hex(kWsExAppWindow) << "\n";
  rc << "CAPTION " << Utf8(d.caption) << "\n"
     << "FONT " << d.fontPointSize << ", " << Utf8(d.fontFace) << ", 400, 0, 1\n"
     << "BEGIN\n";
  for (const ControlTemplate& c : d.controls) {
    // An icon control names its icon by number as its text.
    const std::string text = (c.styles & kStaticIcon) != 0 ? std::to_string(c.iconId) : Utf8(c.text);
    rc << "  CONTROL " << text << ", " << c.id << ", \"" << ClassOf(c) << "\", " << Hex(StyleOf(c))
       << ", " << c.x << ", " << c.y << ", " << c.cx << ", "
       << (c.kind == ControlKind::kDropDown ? c.cy * kDropDownRows : c.cy) << "\n";
  }
  rc << "END\n\n";
}

std::vector<int> VersionNumbers() {
  std::vector<int> numbers;
  std::stringstream in{std::string(kVersion)};
  for (std::string part; std::getline(in, part, '.');) numbers.push_back(std::stoi(part));
  numbers.resize(4, 0);
  return numbers;
}

void WriteVersion(std::ostream& rc) {
  const std::vector<int> v = VersionNumbers();
  const std::string commas = std::to_string(v[0]) + ", " + std::to_string(v[1]) + ", " +
                             std::to_string(v[2]) + ", " + std::to_string(v[3]);
  rc << "1 VERSIONINFO\n"  // VS_VERSION_INFO
     << "FILEVERSION " << commas << "\nPRODUCTVERSION " << commas << "\n"
     << "FILEFLAGSMASK 0x3F\nFILEFLAGS 0x0\nFILEOS 0x4\nFILETYPE 0x1\nFILESUBTYPE 0x0\n"
     << "BEGIN\n  BLOCK \"StringFileInfo\"\n  BEGIN\n    BLOCK \"080404B0\"\n    BEGIN\n";
  const std::pair<const char*, std::string> values[] = {
      {"CompanyName", ""},
      {"FileDescription", "Tolmira Microsoft 基础类应用程序"},
      {"FileVersion", commas},
      {"InternalName", "Tolmira"},
      {"LegalTrademarks", ""},
      {"OriginalFilename", "Tolmira.EXE"},
      {"ProductName", "Tolmira 应用程序"},
      {"ProductVersion", commas},
  };
  for (const auto& [key, value] : values) {
    rc << "      VALUE \"" << key << "\", " << Utf8(value) << "\n";
  }
  rc << "    END\n  END\n  BLOCK \"VarFileInfo\"\n  BEGIN\n"
     << "    VALUE \"Translation\", 0x0804, 0x04B0\n  END\nEND\n";
}

void Put16(std::string& out, unsigned value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

void Put32(std::string& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

// One icon image: a 32-bit device-independent bitmap with its transparency mask, bottom row first.
std::string IconImage(const std::string& rgba, int size) {
  std::string image;
  const auto rowMask = static_cast<std::uint32_t>((size + 31) / 32 * 4);
  Put32(image, 40);
  Put32(image, static_cast<std::uint32_t>(size));
  Put32(image, static_cast<std::uint32_t>(size * 2));  // the colours, then the mask
  Put16(image, 1);
  Put16(image, 32);
  Put32(image, 0);
  Put32(image, static_cast<std::uint32_t>(size * size * 4) + rowMask * static_cast<std::uint32_t>(size));
  for (int i = 0; i < 4; ++i) Put32(image, 0);
  for (int y = size - 1; y >= 0; --y) {
    for (int x = 0; x < size; ++x) {
      const std::size_t at = static_cast<std::size_t>((y * size + x) * 4);
      image += rgba[at + 2];  // blue, green, red, alpha
      image += rgba[at + 1];
      image += rgba[at];
      image += rgba[at + 3];
    }
  }
  for (int y = size - 1; y >= 0; --y) {
    std::string mask(rowMask, '\0');
    for (int x = 0; x < size; ++x) {
      if (static_cast<unsigned char>(rgba[static_cast<std::size_t>((y * size + x) * 4 + 3)]) == 0) {
        mask[static_cast<std::size_t>(x / 8)] |= static_cast<char>(0x80 >> (x % 8));
      }
    }
    image += mask;
  }
  return image;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The icon file: the 48-, 16- and 32-pixel images, in that order.
std::string IconFile(const std::string& iconDir) {
  const int sizes[] = {48, 16, 32};
  std::vector<std::string> images;
  for (const int size : sizes) {
    const std::string rgba = ReadFile(iconDir + "/tolmira-" + std::to_string(size) + ".rgba");
    if (rgba.size() != static_cast<std::size_t>(size * size * 4)) {
      throw std::runtime_error("the " + std::to_string(size) + "-pixel image has the wrong size");
    }
    images.push_back(IconImage(rgba, size));
  }
  std::string file;
  Put16(file, 0);
  Put16(file, 1);
  Put16(file, static_cast<unsigned>(images.size()));
  auto offset = static_cast<std::uint32_t>(6 + 16 * images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    file += static_cast<char>(sizes[i]);
    file += static_cast<char>(sizes[i]);
    file += '\0';  // not a palette image
    file += '\0';
    Put16(file, 1);
    Put16(file, 32);
    Put32(file, static_cast<std::uint32_t>(images[i].size()));
    Put32(file, offset);
    offset += static_cast<std::uint32_t>(images[i].size());
  }
  for (const std::string& image : images) file += image;
  return file;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: make_rc OUT_DIR ICON_DIR MANIFEST\n");
    return 2;
  }
  try {
    const std::string outDir = argv[1];
    std::ofstream(outDir + "/tolmira.ico", std::ios::binary) << IconFile(argv[2]);
    std::ostringstream rc;
    rc << "// Generated from res/ by win32/resources/make_rc; do not edit.\n"
       << "LANGUAGE 4, 2\n\n"  // Chinese, People's Republic of China: 2052
       << "1 24 \"" << argv[3] << "\"\n"  // the application manifest
       << IDR_MAINFRAME << " ICON \"" << outDir << "/tolmira.ico\"\n\n";
    WriteDialog(rc, *FindDialogTemplate(IDD_CALCULATOR_DIALOG));
    for (const WindowEntry& window : kWindows) WriteDialog(rc, *FindDialogTemplate(window.templateId));
    WriteDialog(rc, *FindDialogTemplate(IDD_SELF_CHECK_TOLERANCE));
    rc << "STRINGTABLE\nBEGIN\n";
    for (const int id : {IDS_ABOUTBOX, IDS_SELF_CHECK_SETTING, IDS_SELF_CHECK_STOPS, IDS_COPIED, AFX_IDS_MEMORY_EXCEPTION,
                         AFX_IDP_FAILED_TO_LAUNCH_HELP, AFX_IDP_PARSE_INT, AFX_IDP_PARSE_REAL}) {
      rc << "  " << id << ", " << Utf8(StringResource(id)) << "\n";
    }
    rc << "END\n\n";
    WriteVersion(rc);
    std::ofstream out(outDir + "/tolmira.rc", std::ios::binary);
    out << rc.str();
    if (!out) throw std::runtime_error("cannot write " + outDir + "/tolmira.rc");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make_rc: %s\n", error.what());
    return 1;
  }
  return 0;
}
