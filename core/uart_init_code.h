// The C fragment that initialises UART0 with the current settings and declares its
// receive-interrupt handler: twenty lines, each ended by "\r\n".
#pragma once

#include <string>

#include "core/uart_settings.h"

namespace tolmira {

// Line 1 carries TruncateToInt32(crystalHz), line 6 the count-source bits for a divider of 1, 8
// or 32 (empty for any other), line 11 the division count rounded half up, minus one.
//   20000000 Hz, divider 1, count 130.2083 -> 434 bytes, "   u0brg = 130-1; //分频器" on line 11
//   20000000 Hz, divider 16, count 130.2083 -> 391 bytes, line 6 empty
//   count 255.5 -> "   u0brg = 256-1; ..."  (the true count: it does not fit the register)
std::string GenerateUartInitCode(const UartSettings& settings);

}  // namespace tolmira
