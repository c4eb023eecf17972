// What `tolmira-cli frame` prints: the frame's four bands under the link budget (core/frame_timing.h)
// as text a terminal shows, as JSON, or as a standalone SVG picture.
#pragma once

#include <string>

#include "cli/arguments.h"
#include "core/frame_timing.h"

namespace tolmira::cli {

//   frame 8N1 at 20000000 Hz, divider 1, count 11: 113636.36 bit/s, -1.36 % from 115200
//   link 8N1 against ±1 % at the other end, crystal ±0 ppm
//   margin=+2.19 %
//   link=works
//   we send, fast: ratio 99.64 %, margin +3.34 %, works
//     start  7.97 8.97 9.96 ...   (where each of the bit's samples 8, 9, 10 lies, in sixteenths)
std::string FormatFrame(const FrameTiming& timing, OutputFormat format);

}  // namespace tolmira::cli
