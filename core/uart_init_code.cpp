/*
 * Writes the UART initialisation and its receive handler as C text from a fixed array of lines,
 * into which the loop puts the two computed numbers. The count-source line is chosen whole by the
 * divider.
 */
#include "core/uart_init_code.h"

#include <string_view>

#include "core/baud_table.h"
#include "core/number_writing.h"

namespace tolmira {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// "   clk0_u0c0 = ?; clk1_u0c0 = ?; //系统分频" for the dividers the chip knows; empty otherwise.
std::string_view CountSourceLine(std::int32_t clockDivider) {
  switch (clockDivider) {
    case 1:
      return "   clk0_u0c0 = 0; clk1_u0c0 = 0; //系统分频";
    case 8:
      return "   clk0_u0c0 = 1; clk1_u0c0 = 0; //系统分频";
    case 32:
      return "   clk0_u0c0 = 0; clk1_u0c0 = 1; //系统分频";
    default:
      // The caller still ends this empty line, so an unknown divider leaves a blank line in the
      // code and the later lines keep their indexes.
      return {};
  }
}

}  // namespace

std::string GenerateUartInitCode(const UartSettings& settings) {
  const std::string crystal = FormatInteger(TruncateToInt32(settings.crystalHz));
  const std::string count = FormatInteger(LoadedCount(settings.brgCount));

  const std::string_view lines[] = {
      "//晶振频率：",  // + crystal + "Hz    "
      "void initUart(void)",
      "{",
      "   pd1_4 = 1; ",
      "   pd1_5 = 0; ",
      CountSourceLine(settings.clockDivider),
      "   smd0_u0mr = 1;  ",
      "   smd1_u0mr = 0;  ",
      "   smd2_u0mr = 1;  //8位数据",
      "   te_u0c1 = 1; re_u0c1 = 1;  ",
      "   u0brg = ",  // + count + "-1; //分频器"
      "   ilvl0_s0ric = 1;//一级中断",
      "}",
      "",
      "#pragma interrupt _uart0_receive(vect=18) //串口接收中断",
      "void _uart0_receive(void);",
      "void _uart0_receive(void)",
      "{",
      "   In_Data=u0rb;",
      "}",
  };
  constexpr std::size_t kCrystalLine = 0;
  // Indexes into `lines`, counted from 0: a line added or removed above "u0brg" must move this one
  // too.
  constexpr std::size_t kCountLine = 10;

  std::string text;
  text.reserve(448);
  for (std::size_t i = 0; i < std::size(lines); ++i) {
    text.append(lines[i]);
    if (i == kCrystalLine) {
      text.append(crystal);
      text.append("Hz    ");
    } else if (i == kCountLine) {
      text.append(count);
      // The subtraction is left to the generated C: a count written as 130 gives "u0brg = 130-1;".
      text.append("-1; //分频器");
    }
    text.append(kLineEnd);
  }
  return text;
}

}  // namespace tolmira
