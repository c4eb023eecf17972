// What the X11 window manager tells of a window's frame, and moving a frame, on the X connection
// the toolkit uses. The window manager says the decoration's size in _NET_FRAME_EXTENTS and
// frames the window by the gravity in its WM_NORMAL_HINTS; everything here reads the server's
// present state, so a caller never works from a report that has since been overtaken.
#pragma once

#include <cstdint>
#include <optional>

// The toolkit hands its connection over as this; only window_frame.cpp looks inside.
struct xcb_connection_t;

namespace tolmira::platform::x11 {

using WindowId = std::uint32_t;

struct FrameExtents {
  int left = 0, right = 0, top = 0, bottom = 0;
};

struct FrameRect {
  int x = 0, y = 0, width = 0, height = 0;
};

struct Position {
  int x = 0, y = 0;
};

// The X protocol's window gravities, by their numbers on the wire.
enum class Gravity {
  kNorthWest = 1, kNorth, kNorthEast, kWest, kCenter, kEast, kSouthWest, kSouth, kSouthEast, kStatic
};

// Where to ask the window manager to put the window so that its frame's top left corner lands
// at `frame`: the window manager keeps the point the gravity names where the window asked, the
// client's own top left for static gravity.
//   frame (100, 50), extents 4, 4, 27, 4, north-west -> (100, 50)
//   the same, static                                 -> (104, 77)
//   the same, centre                                 -> (104, 65)   (half of 4 + 4, of 27 + 4)
//   the same, south-east                             -> (108, 81)
Position RequestFor(Position frame, const FrameExtents& extents, Gravity gravity);

// The window's frame on the screen now: its own place and size from the server, grown by the
// decoration's size; nothing before the window manager has told that size.
std::optional<FrameRect> ReadFrame(xcb_connection_t* connection, WindowId window);

// Moves a shown, framed window so that its frame's top left corner is at `frame`, by the gravity
// its hints give the window manager. False where the decoration's size is not known yet.
bool PlaceFrame(xcb_connection_t* connection, WindowId window, Position frame);

// Whether a mouse button is known to be down (a window moves or resizes with one when the user
// drags it); false where the connection cannot tell.
bool PointerButtonHeld(xcb_connection_t* connection);

// The window whose frame an event on the connection may have changed: a new or removed
// decoration's size, a reparenting, a move or resize. Nothing for any other event. `event` is an
// xcb_generic_event_t as the toolkit hands it on.
std::optional<WindowId> FrameChangedBy(xcb_connection_t* connection, const void* event);

}  // namespace tolmira::platform::x11
