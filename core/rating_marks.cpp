/*
 * Maps a rating to a background colour and a sign through two switches; a value outside the
 * enumeration falls past them to white and an empty string.
 */
#include "core/rating_marks.h"

#include "res/table_texts.h"

namespace tolmira {

CellColour RatingColour(Rating rating) {
  switch (rating) {
    case Rating::kGood: return {0xD7, 0xF0, 0xD2};
    case Rating::kMarginal: return {0xFF, 0xE4, 0x9C};
    case Rating::kBad: return {0xF6, 0xB0, 0xB0};
  }
  return {0xFF, 0xFF, 0xFF};
}

std::string RatingSign(Rating rating) {
  switch (rating) {
    case Rating::kGood: return res::kTableGoodSign;
    case Rating::kMarginal: return res::kTableMarginalSign;
    case Rating::kBad: return res::kTableBadSign;
  }
  return {};
}

}  // namespace tolmira
