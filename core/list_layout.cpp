/*
 * Scales a drawing until its smallest text is readable, and rearranges a dialog template around
 * lists whose sizes have changed. The layout first gathers the lists' template edges and the
 * widest width asked for, then places the controls from those figures and measures the client area
 * they need. It does this once without the user's extra size, and again only if there is some.
 * Positions are always worked out from the template, so an earlier layout never feeds into a later
 * one.
 */
#include "core/list_layout.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>

namespace tolmira {

std::optional<LayoutSize> ReadableSize(const Drawing& drawing, int textPixels) {
  const double smallest = SmallestText(drawing);
  if (smallest <= 0 || textPixels <= 0) return std::nullopt;
  const double scale = textPixels / smallest;
  // Rounded up, so the picture never falls short of the scale: text 8 high wanted at 12 gives 1.5,
  // and a width of 101 becomes 152.
  return LayoutSize{static_cast<int>(std::ceil(drawing.width * scale)), static_cast<int>(std::ceil(drawing.height * scale))};
}

LayoutSize PictureWanted(const LayoutRect& placed, const Drawing* drawing, int textPixels) {
  LayoutSize size{placed.width, placed.height};
  if (drawing == nullptr) return size;
  if (const std::optional<LayoutSize> readable = ReadableSize(*drawing, textPixels)) {
    // Each side is taken separately, so the result need not keep the drawing's proportions.
    size = {std::max(size.width, readable->width), std::max(size.height, readable->height)};
  }
  return size;
}

WindowLayout LayOutAroundLists(std::span<const LayoutControl> controls, LayoutSize templateClient,
                               std::span<const LayoutSize> wanted, LayoutSize extra) {
  WindowLayout layout;
  layout.rects.reserve(controls.size());
  // The lists' edges as the template has them, and their new width and heights.
  int left = 0;
  int right = 0;
  int widest = 1;
  std::vector<std::size_t> lists;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (controls[i].role != LayoutRole::kList) continue;
    const std::size_t k = lists.size();
    if (lists.empty()) left = controls[i].rect.x;
    right = std::max(right, controls[i].rect.right());
    if (k < wanted.size()) widest = std::max(widest, wanted[k].width);
    lists.push_back(i);
  }
  // A negative extra becomes zero here, so it compares equal to an empty size below and the fitted
  // places are used again.
  extra.width = std::max(extra.width, 0);
  extra.height = std::max(extra.height, 0);
  const auto grownHeight = [&](std::size_t k) {
    // A list with no wanted entry keeps its template height. The growth is negative when a list
    // asks for less, which moves the controls below it up.
    const int asked = k < wanted.size() ? std::max(wanted[k].height, 1) : controls[lists[k]].rect.height;
    return asked - controls[lists[k]].rect.height;
  };
  const auto place = [&](const LayoutSize& add) {
    std::vector<LayoutRect> rects;
    const int newRight = left + widest + add.width;
    const int across = newRight - right;
    for (const LayoutControl& control : controls) {
      LayoutRect rect = control.rect;
      // Down by what every list above it grew.
      int down = 0;
      for (std::size_t k = 0; k < lists.size(); ++k) {
        const LayoutRect& list = controls[lists[k]].rect;
        // Compares template positions, not moved ones, so the order of the controls doesn't
        // matter.
        if (list.bottom() <= control.rect.y) down += grownHeight(k) + (k == 0 ? add.height : 0);
      }
      rect.y += down;
      if (control.role == LayoutRole::kList) {
        // The control's index in the span, looked up among the list indices, gives its number k.
        const std::size_t k = static_cast<std::size_t>(std::find(lists.begin(), lists.end(),
                                                                 static_cast<std::size_t>(&control - controls.data())) -
                                                       lists.begin());
        rect.width = newRight - rect.x;
        rect.height += grownHeight(k) + (k == 0 ? add.height : 0);
      } else if (control.role == LayoutRole::kButton && down != 0 && rect.x > left + (right - left) / 2) {
        rect.x += across;  // the buttons below stay at the right edge
      } else if (control.role != LayoutRole::kButton && std::abs(control.rect.right() - right) <= 1) {
        // One pixel either way still counts as ending with the lists.
        rect.width = std::max(1, newRight - rect.x);  // a line that ends with the lists
      }
      rects.push_back(rect);
    }
    return rects;
  };
  const auto clientOf = [&](const std::vector<LayoutRect>& rects, const LayoutSize& add) {
    int far = left + widest + add.width;
    for (const LayoutRect& rect : rects) far = std::max(far, rect.right());
    int grown = add.height;
    for (std::size_t k = 0; k < lists.size(); ++k) grown += grownHeight(k);
    // The margin on the right as the template has it on the left of the lists.
    return LayoutSize{far + left, templateClient.height + grown};
  };
  const std::vector<LayoutRect> fittedRects = place({});
  layout.fitted = clientOf(fittedRects, {});
  layout.rects = extra == LayoutSize{} ? fittedRects : place(extra);
  layout.client = clientOf(layout.rects, extra);
  return layout;
}

}  // namespace tolmira
