// Keeping a window centred while the window manager frames it. The decoration's size, the
// frame's place and the window's own moves are reported in whatever order the platform delivers
// them, and some arrive only after the window is shown; each report is judged alone, against
// the frame as it stands then, so nothing depends on which comes first. The window is placed
// again until its frame is seen where it belongs; once seen there, a move is the user's and the
// window stays where it is put.
//   shown 200 x 100 on a 1280 x 900 area          -> put at (540, 400)
//   reported 208 x 131 at (540, 400): a title bar -> put again at (536, 385)
//   reported 208 x 131 at (536, 385)              -> nothing: centred
//   reported 208 x 131 at (10, 20)                -> nothing, and no longer followed: the user's
#pragma once

#include <optional>

#include "core/centring.h"

namespace tolmira {

class KeptCentred {
 public:
  // The window is being shown, its frame as best known before the window manager has told it:
  // where the frame goes. Every showing starts the following anew.
  ScreenPoint Shown(const ScreenRect& frame, const std::optional<ScreenRect>& owner, const ScreenRect& workArea);

  // The frame as the platform reports it now; where to put it again, if anywhere.
  // `resizedByPointer`: a mouse button is known to be held, so a change of size is the user's
  // dragging the border; where the platform cannot tell, false.
  std::optional<ScreenPoint> Reported(const ScreenRect& frame, bool resizedByPointer,
                                      const std::optional<ScreenRect>& owner, const ScreenRect& workArea);

  // Shown, and not moved by the user since.
  bool Following() const { return following_; }

 private:
  // A window manager that keeps the window elsewhere (a tiling one, a rule of the user's) wins
  // after this many tries at one size, instead of the two moving it back and forth.
  static constexpr int kMostPlacings = 4;

  std::optional<ScreenPoint> PlaceUnlessThere(const ScreenRect& frame, ScreenPoint target);

  bool following_ = false;
  bool settled_ = false;  // the frame seen where it was put, at its present size
  int width_ = -1, height_ = -1;
  ScreenPoint placed_;
  int placings_ = 0;
};

}  // namespace tolmira
