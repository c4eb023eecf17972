// What the X11 window manager tells of a window's frame, read on the X connection the toolkit
// uses: the decoration's size it sets as _NET_FRAME_EXTENTS, and whether a mouse button is held
// (a window moves with one down when the user drags it).
#pragma once

#include <xcb/xcb.h>

#include <optional>

namespace tolmira::platform::x11 {

struct FrameExtents {
  int left = 0, right = 0, top = 0, bottom = 0;
};

// The atom of the property the window manager gives the decoration's size in; XCB_ATOM_NONE
// where the connection has none.
xcb_atom_t FrameExtentsAtom(xcb_connection_t* connection);

// The decoration's size as the window manager has set it on `window`; nothing where it has not
// (yet), or has taken it away.
std::optional<FrameExtents> ReadFrameExtents(xcb_connection_t* connection, xcb_window_t window);

// Whether a mouse button is down; true where the connection cannot tell.
bool PointerButtonHeld(xcb_connection_t* connection);

// What an event on the connection tells of a window's frame: the window it concerns, and the
// decoration's size where the event is that size newly set. Nothing for an event that does not
// concern a window's frame (a property other than the extents, a key, ...).
struct FrameEvent {
  xcb_window_t window = XCB_WINDOW_NONE;
  std::optional<FrameExtents> extents;  // a _NET_FRAME_EXTENTS set anew, as read at once
};
std::optional<FrameEvent> ReadFrameEvent(xcb_connection_t* connection, const xcb_generic_event_t& event);

}  // namespace tolmira::platform::x11
