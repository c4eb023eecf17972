// The dialog templates as data: caption, font, client size and each control in template order
// (which is also the tab order), with positions and sizes in dialog units.
#pragma once

#include <span>
#include <string_view>

namespace tolmira::res {

// A list view: a grid of rows; a picture: a drawing of the core's (core/drawing.h), scaled to it;
// a drop-down: one entry chosen from a closed list (its entries come from the window's view).
enum class ControlKind { kPushButton, kEdit, kStatic, kListView, kPicture, kDropDown };

// Control styles, named after what they ask for.
enum ControlStyle : unsigned {
  kTabStop = 1U << 0,
  kGroup = 1U << 1,
  kBorder = 1U << 2,
  kVScroll = 1U << 3,
  kDefPushButton = 1U << 4,  // the dialog's default button
  kEditRight = 1U << 5,      // text right-aligned
  kEditAutoHScroll = 1U << 6,
  kEditMultiLine = 1U << 7,
  kEditAutoVScroll = 1U << 8,
  kEditWantReturn = 1U << 9,  // Enter makes a new line
  kStaticCenter = 1U << 10,
  kStaticCenterImage = 1U << 11,  // text centred down as well
  kStaticSunken = 1U << 12,
  kStaticNoPrefix = 1U << 13,  // '&' shown as it is
  kStaticIcon = 1U << 14,      // shows the icon `iconId` at standard icon size
};

struct ControlTemplate {
  ControlKind kind;
  int id;
  std::string_view text;  // UTF-8
  int x, y, cx, cy;       // dialog units
  unsigned styles;
  int iconId = 0;
};

// Styles of a dialog beyond the fixed frame every template has (pop-up, caption, system menu,
// modal frame, the template's font).
enum DialogStyle : unsigned {
  kDialogVisible = 1U << 0,    // visible once created
  kDialogAppWindow = 1U << 1,  // a task-bar button of its own
  kDialogResizable = 1U << 2,  // a sizing border: the user may make it larger, its lists taking the room
};

struct DialogTemplate {
  int id;
  std::string_view caption;  // UTF-8
  std::string_view fontFace;
  int fontPointSize;
  int cx, cy;  // client area, dialog units
  std::span<const ControlTemplate> controls;
  unsigned styles = 0;
};

// The template with number `id`, or nullptr.
const DialogTemplate* FindDialogTemplate(int id);

}  // namespace tolmira::res
