// The crystal frequencies that electronics distributors keep in stock from 1 to 50 MHz, in Hz:
// the fundamental-mode HC-49 and 5 x 3.2 mm SMD series that the catalogues of the large
// component distributors list as standard values (the UART multiples of 1.8432 MHz, the binary
// ones of 2.048 and 4.194304 MHz, the colour-burst 3.579545 and 14.31818 MHz, the round ones).
// Data, not rules: a value added here is ranked by the crystal planner at once.
#pragma once

namespace tolmira::res {

inline constexpr double kStandardCrystals[] = {
    1843200,  2000000,  2457600,  3276800,  3579545,  3686400,  4000000,  4096000,  4194304,
    4915200,  5000000,  6000000,  6144000,  7372800,  7680000,  8000000,  9216000,  9830400,
    10000000, 11059200, 12000000, 12288000, 13560000, 14318180, 14745600, 16000000, 16384000,
    16934400, 18000000, 18432000, 19200000, 19660800, 20000000, 22118400, 24000000, 24576000,
    25000000, 26000000, 27000000, 30000000, 32000000, 36000000, 40000000, 48000000, 50000000,
};

}  // namespace tolmira::res
