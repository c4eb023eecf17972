#include "core/centring.h"

#include <algorithm>

namespace tolmira {

ScreenPoint CentredTopLeft(int frameWidth, int frameHeight, const std::optional<ScreenRect>& owner,
                           const ScreenRect& workArea) {
  const ScreenRect& around = owner ? *owner : workArea;
  // As the classic framework computes it: the middle of the owner less half the frame.
  int x = (around.x + around.x + around.width) / 2 - frameWidth / 2;
  int y = (around.y + around.y + around.height) / 2 - frameHeight / 2;
  x = std::max(workArea.x, std::min(x, workArea.x + workArea.width - frameWidth));
  y = std::max(workArea.y, std::min(y, workArea.y + workArea.height - frameHeight));
  return {x, y};
}

}  // namespace tolmira
