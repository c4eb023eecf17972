// Where a window goes when it is centred as the classic dialog manager centres it: its frame,
// title bar included, in the middle of its owner's frame, or of the work area for a window
// without one, then kept within the work area, its top left corner first. Both windows' front
// ends place their dialogs by this, each with the frames its platform reports.
#pragma once

#include <optional>

namespace tolmira {

struct ScreenRect {
  int x = 0, y = 0;
  int width = 0, height = 0;
};

struct ScreenPoint {
  int x = 0, y = 0;
};

// The frame's top left corner, the middle in whole pixels as integer division gives it:
//   a 300 x 200 frame over an owner at (100, 100) 400 x 300, in a 1024 x 768 work area -> (150, 150)
//   the same frame without an owner                                                    -> (362, 284)
//   a 300 x 200 frame over an owner at (900, 650) 100 x 100                            -> (724, 568)
//   a 1200 x 900 frame in a 1024 x 768 work area: its top left corner kept in view     -> (0, 0)
ScreenPoint CentredTopLeft(int frameWidth, int frameHeight, const std::optional<ScreenRect>& owner,
                           const ScreenRect& workArea);

}  // namespace tolmira
