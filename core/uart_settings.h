// The four quantities of UART0's bit-rate generator and the solvers that relate them:
//
//   bit rate = crystal frequency / (clock divider x division count x 16)
//
// Each solver computes one quantity from the other three and leaves those untouched. Results are
// cut toward zero, never rounded: the crystal frequency to whole hertz, the bit rate and the
// division count to four decimals.
#pragma once

#include <cstdint>

namespace tolmira {

struct UartSettings {
  double crystalHz = 0.0;       // oscillator frequency, hertz
  std::int32_t clockDivider = 0;  // divider in front of the count source: 1, 8 or 32 on the chip
  float brgCount = 0.0F;        // division count; may hold a fraction
  float baudRate = 0.0F;        // bits per second
};

// 20000000 Hz, divider 1, count 1, 9600 bits per second.
void SetDefaults(UartSettings& settings);

// crystalHz = cut(clockDivider x baudRate x brgCount x 16) to whole hertz.
//   divider 1, count 130, 9600 -> 19968000
//   divider 1, count 130.2082977294921875, 9600 -> 19999994   (p = 19999994.53125)
void SolveCrystalHz(UartSettings& settings);

// baudRate = cut(crystalHz / (clockDivider x brgCount x 16) x 10000) x 0.0001.
//   20000000 Hz, divider 1, count 130 -> 9615.3846, held as 9615.384765625
//   20000000 Hz, divider 1, count 1   -> 1250000
//   any zero factor below the line    -> 0
void SolveBaudRate(UartSettings& settings);

// brgCount = cut(crystalHz / (clockDivider x baudRate x 16) x 10000) x 0.0001. A result beyond
// the single range, here and for the bit rate, is held as the largest finite single of its sign.
//   20000000 Hz, divider 1, 9600 bit/s  -> 130.2083, held as 130.2082977294921875
//   9830400 Hz, divider 1, 250000 bit/s -> 2.4575   (the quotient lies just below 2.4576)
//   1e44 Hz, divider 1, 9600 bit/s      -> 3.40282347e38, shown 3.40282e+038
void SolveBrgCount(UartSettings& settings);

// Drops the fraction toward zero into a signed 32-bit integer. NaN and infinities give 0; finite
// values beyond the range saturate.
//   2.9 -> 2    -2.9 -> -2    -0.7 -> 0    1e10 -> 2147483647    -1e10 -> -2147483648
std::int32_t TruncateToInt32(double x);

// The division count the generated code loads for the record's count: rounded half up.
//   130.208 -> 130;  130.5 -> 131;  0.4 -> 0
std::int32_t LoadedCount(float brgCount);

}  // namespace tolmira
