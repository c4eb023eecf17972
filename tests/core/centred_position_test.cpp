// Where a centred dialog goes: over its owner or on the work area, kept within the work area.
// Expected corners worked by hand.
#include "core/centring.h"

#include <gtest/gtest.h>

namespace tolmira {
namespace {

TEST(CentredTopLeft, OverTheOwnerOrTheWorkAreaAndKeptWithinIt) {
  struct Case {
    const char* name;
    int width, height;
    std::optional<ScreenRect> owner;
    ScreenRect area;
    ScreenPoint expected;
  };
  const ScreenRect screen{0, 0, 1024, 768};
  const Case cases[] = {
      {"over its owner", 300, 200, ScreenRect{100, 100, 400, 300}, screen, {150, 150}},
      {"without an owner, on the work area", 300, 200, std::nullopt, screen, {362, 284}},
      // 1024 / 2 - 301 / 2 = 512 - 150: the frame's odd pixel to the right.
      {"an odd width", 301, 201, std::nullopt, screen, {362, 284}},
      {"an owner near the corner: pushed back inside", 300, 200, ScreenRect{900, 650, 100, 100}, screen, {724, 568}},
      {"an owner off the left edge", 300, 200, ScreenRect{-400, 10, 300, 100}, screen, {0, 0}},
      {"larger than the work area: its top left corner in view", 1200, 900, std::nullopt, screen, {0, 0}},
      {"a work area below a top panel", 300, 200, std::nullopt, ScreenRect{0, 30, 1024, 738}, {362, 299}},
      {"a second monitor to the right", 300, 200, std::nullopt, ScreenRect{1024, 0, 800, 600}, {1274, 200}},
  };
  for (const Case& c : cases) {
    const ScreenPoint at = CentredTopLeft(c.width, c.height, c.owner, c.area);
    EXPECT_EQ(at.x, c.expected.x) << c.name;
    EXPECT_EQ(at.y, c.expected.y) << c.name;
  }
}

}  // namespace
}  // namespace tolmira
