// How a rating shows wherever a rated cell is drawn: the light colour behind it and the sign
// beside it, so that it never rests on colour alone.
#pragma once

#include <cstdint>
#include <string>

#include "core/baud_table.h"

namespace tolmira {

// The light colour behind a cell of each rating, under black text.
struct CellColour {
  std::uint8_t red, green, blue;
};
CellColour RatingColour(Rating rating);

// "✓", "!", "×".
std::string RatingSign(Rating rating);

}  // namespace tolmira
