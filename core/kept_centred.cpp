#include "core/kept_centred.h"

namespace tolmira {

ScreenPoint KeptCentred::Shown(const ScreenRect& frame, const std::optional<ScreenRect>& owner,
                               const ScreenRect& workArea) {
  following_ = true;
  settled_ = false;
  width_ = frame.width;
  height_ = frame.height;
  placings_ = 0;
  placed_ = CentredTopLeft(frame.width, frame.height, owner, workArea);
  return placed_;
}

std::optional<ScreenPoint> KeptCentred::Reported(const ScreenRect& frame, bool resizedByPointer,
                                                 const std::optional<ScreenRect>& owner,
                                                 const ScreenRect& workArea) {
  if (!following_) return std::nullopt;
  if (frame.width != width_ || frame.height != height_) {
    if (settled_ && resizedByPointer) {
      following_ = false;
      return std::nullopt;
    }
    // The decoration arriving or changing, or the window fitting new contents: centred anew.
    width_ = frame.width;
    height_ = frame.height;
    settled_ = false;
    placings_ = 0;
    placed_ = CentredTopLeft(frame.width, frame.height, owner, workArea);
  } else if (settled_) {
    // Seen where it was put, and moved since at the same size: only the user does that.
    if (frame.x != placed_.x || frame.y != placed_.y) following_ = false;
    return std::nullopt;
  }
  return PlaceUnlessThere(frame, placed_);
}

std::optional<ScreenPoint> KeptCentred::PlaceUnlessThere(const ScreenRect& frame, ScreenPoint target) {
  if (frame.x == target.x && frame.y == target.y) {
    settled_ = true;
    return std::nullopt;
  }
  if (placings_ >= kMostPlacings) return std::nullopt;
  ++placings_;
  return target;
}

}  // namespace tolmira
