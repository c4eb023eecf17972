// How a window with lists grows to them, the same in every windowed front end: each list takes
// the size its columns and a sensible number of rows ask for, all lists the width of the widest;
// controls below a list follow it down, buttons on the right follow its right edge across, lines
// above that end where the lists end go on ending there, and the inputs stay as the template has
// them. The window is as large as that, and whatever the user adds by resizing it goes to the
// first list (its height) and to every list's width. A picture grows as a list does.
//   lists at 7..427 wanted 600 wide -> lists 7..607, the buttons below moved 180 to the right
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/drawing.h"

namespace tolmira {

struct LayoutRect {
  int x = 0, y = 0, width = 0, height = 0;
  int right() const { return x + width; }
  int bottom() const { return y + height; }
  bool operator==(const LayoutRect&) const = default;
};

enum class LayoutRole { kList, kButton, kOther };

struct LayoutControl {
  LayoutRect rect;  // as the template places it, in the window's own units (pixels)
  LayoutRole role;
};

struct LayoutSize {
  int width = 0, height = 0;
  bool operator==(const LayoutSize&) const = default;
};

struct WindowLayout {
  std::vector<LayoutRect> rects;  // each control's place, in the order given
  LayoutSize client;              // the window's client area
  LayoutSize fitted;              // the same without the user's extra: the least it may be
};

// The size a picture asks for, as a list asks for its columns: the drawing scaled so that its
// smallest text is `textPixels` high (the dialog's font), so that every text of it is at least
// as large as the window's own at any DPI. Nothing where the drawing has no text.
std::optional<LayoutSize> ReadableSize(const Drawing& drawing, int textPixels);
// What a picture placed at `placed` asks for: at least that, and its drawing's readable size.
LayoutSize PictureWanted(const LayoutRect& placed, const Drawing* drawing, int textPixels);

// `controls` as the template has them within a client area of `templateClient`; `wanted` the
// size each list asks for, in the order the lists come in `controls`; `extra` what the user has
// added to the fitted size (none below it).
WindowLayout LayOutAroundLists(std::span<const LayoutControl> controls, LayoutSize templateClient,
                               std::span<const LayoutSize> wanted, LayoutSize extra = {});

}  // namespace tolmira
