// Keeping a window centred while its frame is reported in any order: each case is the sequence
// of what the platform reports and where the window is put after each. Corners worked by hand on
// a 1280 x 900 work area: a 200 x 100 window is 208 x 131 under a 4, 4, 27, 4 decoration, centred
// at (536, 385).
#include "core/kept_centred.h"

#include <gtest/gtest.h>

#include <vector>

namespace tolmira {
namespace {

// One event fed to the KeptCentred under test, and the answer expected to it.
struct Step {
  bool shown;  // else a report
  ScreenRect frame;
  bool buttonHeld;
  std::optional<ScreenPoint> put;  // where the window is put after it, if anywhere
  bool following;
};

// Half the space left over, a half pixel going up: (1280 - 208) / 2 = 536, and (900 - 131) / 2 =
// 384.5 gives 385.
constexpr ScreenRect kArea{0, 0, 1280, 900};
constexpr ScreenPoint kBare{540, 400};     // the 200 x 100 window without its decoration
constexpr ScreenPoint kFramed{536, 385};  // with it

// Showing has to give a place and start the following, so put is expected to hold a point in each
// case and following is fixed at true.
Step Show(int width, int height, std::optional<ScreenPoint> put) { return {true, {0, 0, width, height}, false, put, true}; }
// The defaults are a window still followed and no button held; a case spells them out where the
// user has taken the window over or holds a button.
Step Report(int x, int y, int width, int height, std::optional<ScreenPoint> put, bool following = true,
            bool buttonHeld = false) {
  return {false, {x, y, width, height}, buttonHeld, put, following};
}

TEST(KeptCentred, PlacedUntilSeenCentredThenLeftToTheUser) {
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  // What a report means depends on the ones before it. Until the window has been seen centred, a
  // wrong place is answered with another put, even with a button held. After that, a new place at
  // the same size is the user's, and so is a new size with a button held, while a new size without
  // one centres again: 308 x 231 goes to (486, 335). In the case of the four tries, the put from
  // showing isn't counted: four reports are answered, the fifth is not, and following stays true.
  const Case cases[] = {
      {"the decoration told after the window is shown",
       {Show(200, 100, kBare), Report(540, 400, 208, 131, kFramed), Report(536, 385, 208, 131, std::nullopt)}},
      {"the decoration known before it is shown",
       {Show(208, 131, kFramed), Report(536, 385, 208, 131, std::nullopt)}},
      {"the client put where the frame was asked, the decoration's size late: put again",
       {Show(208, 131, kFramed), Report(540, 412, 208, 131, kFramed), Report(536, 385, 208, 131, std::nullopt)}},
      {"a report before any decoration, then the decoration",
       {Show(200, 100, kBare), Report(540, 400, 200, 100, std::nullopt), Report(540, 400, 208, 131, kFramed),
        Report(536, 385, 208, 131, std::nullopt)}},
      {"moved once seen centred: the user's, kept there through a change of size",
       {Show(208, 131, kFramed), Report(536, 385, 208, 131, std::nullopt), Report(10, 20, 208, 131, std::nullopt, false),
        Report(10, 20, 300, 200, std::nullopt, false)}},
      {"resized with a button held once centred: the user's",
       {Show(208, 131, kFramed), Report(536, 385, 208, 131, std::nullopt),
        Report(536, 385, 300, 200, std::nullopt, false, true)}},
      {"resized without a button (the box fitting its text): centred anew",
       {Show(208, 131, kFramed), Report(536, 385, 208, 131, std::nullopt), Report(536, 385, 308, 231, ScreenPoint{486, 335}),
        Report(486, 335, 308, 231, std::nullopt)}},
      {"a button held before it was ever seen centred: still the window manager's move",
       {Show(208, 131, kFramed), Report(0, 0, 208, 131, kFramed, true, true), Report(536, 385, 208, 131, std::nullopt)}},
      {"a window manager that keeps it elsewhere wins after four tries",
       {Show(208, 131, kFramed), Report(0, 0, 208, 131, kFramed), Report(0, 0, 208, 131, kFramed),
        Report(0, 0, 208, 131, kFramed), Report(0, 0, 208, 131, kFramed), Report(0, 0, 208, 131, std::nullopt)}},
      {"shown again after the user moved it: followed anew",
       {Show(208, 131, kFramed), Report(536, 385, 208, 131, std::nullopt), Report(10, 20, 208, 131, std::nullopt, false),
        Show(208, 131, kFramed), Report(10, 20, 208, 131, kFramed)}},
  };
  for (const Case& c : cases) {
    // A new object for each case, since it carries its state from one step to the next.
    KeptCentred kept;
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      const Step& step = c.steps[i];
      // Shown gives a plain point and Reported an optional one; wrapping the first lets both go
      // through the same checks. No owner is passed, so the centre is the work area's.
      const std::optional<ScreenPoint> put = step.shown ? std::optional(kept.Shown(step.frame, std::nullopt, kArea))
                                                        : kept.Reported(step.frame, step.buttonHeld, std::nullopt, kArea);
      // An assertion that stops the test, because step.put is dereferenced below whenever put
      // holds a point.
      ASSERT_EQ(put.has_value(), step.put.has_value()) << c.name << ", step " << i + 1;
      if (put) {
        EXPECT_EQ(put->x, step.put->x) << c.name << ", step " << i + 1;
        EXPECT_EQ(put->y, step.put->y) << c.name << ", step " << i + 1;
      }
      EXPECT_EQ(kept.Following(), step.following) << c.name << ", step " << i + 1;
    }
  }
}

TEST(KeptCentred, OverItsOwner) {
  KeptCentred kept;
  const ScreenRect owner{390, 290, 500, 320};
  const ScreenPoint put = kept.Shown({0, 0, 355, 104}, owner, kArea);
  // The owner's middle is (390 + 250, 290 + 160) = (640, 450). Less half of 355 x 104 that is
  // (462.5, 398), the half again going up to 463.
  EXPECT_EQ(put.x, 463);
  EXPECT_EQ(put.y, 398);
  // Reported where it was put, over the same owner, it is centred and needs no further put.
  EXPECT_FALSE(kept.Reported({463, 398, 355, 104}, false, owner, kArea));
}

}  // namespace
}  // namespace tolmira
