// The position a window asks for so that its frame's top left corner lands at a chosen place,
// for each gravity: the window manager keeps the gravity's reference point where the window
// asked (the client's own corner for static gravity). Worked by hand for a frame at (100, 50)
// under a 4, 4, 27, 4 decoration: 8 px wider and 31 px taller than the window.
#include <gtest/gtest.h>

#include "platform/x11/window_frame.h"

namespace tolmira::platform::x11 {
namespace {

TEST(RequestFor, KeepsTheGravitysReferencePoint) {
  struct Case {
    Gravity gravity;
    Position expected;
  };
  const Case cases[] = {
      {Gravity::kNorthWest, {100, 50}}, {Gravity::kNorth, {104, 50}},  {Gravity::kNorthEast, {108, 50}},
      {Gravity::kWest, {100, 65}},      {Gravity::kCenter, {104, 65}}, {Gravity::kEast, {108, 65}},
      {Gravity::kSouthWest, {100, 81}}, {Gravity::kSouth, {104, 81}},  {Gravity::kSouthEast, {108, 81}},
      {Gravity::kStatic, {104, 77}},
  };
  const FrameExtents extents{4, 4, 27, 4};
  for (const Case& c : cases) {
    const Position at = RequestFor({100, 50}, extents, c.gravity);
    EXPECT_EQ(at.x, c.expected.x) << "gravity " << static_cast<int>(c.gravity);
    EXPECT_EQ(at.y, c.expected.y) << "gravity " << static_cast<int>(c.gravity);
  }
}

}  // namespace
}  // namespace tolmira::platform::x11
