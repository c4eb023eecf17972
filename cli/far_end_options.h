// The options that name the far end: peer's --chip, and the link commands' --peer-chip,
// --peer-ppm and --peer-sampling, each with its reading, refusal, help and completions, from the
// lists of chips and of receivers.
#pragma once

#include "cli/option_table.h"

namespace tolmira::cli {

Option ChipOption();          // peer --chip
Option PeerChipOption();      // --peer-chip
Option PeerPpmOption();       // --peer-ppm
Option PeerSamplingOption();  // --peer-sampling

// Why the far-end options of a command line do not go together; "" where they do.
std::string FarEndConflict(const Arguments& a);

}  // namespace tolmira::cli
