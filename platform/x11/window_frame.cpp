#include "platform/x11/window_frame.h"

#include <cstdint>
#include <cstdlib>

namespace tolmira::platform::x11 {

xcb_atom_t FrameExtentsAtom(xcb_connection_t* connection) {
  // One connection a process: the toolkit's.
  static xcb_atom_t atom = XCB_ATOM_NONE;
  static bool asked = false;
  if (asked || connection == nullptr) return atom;
  asked = true;
  constexpr char kName[] = "_NET_FRAME_EXTENTS";
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr);
  if (reply != nullptr) atom = reply->atom;
  std::free(reply);
  return atom;
}

std::optional<FrameExtents> ReadFrameExtents(xcb_connection_t* connection, xcb_window_t window) {
  if (connection == nullptr || FrameExtentsAtom(connection) == XCB_ATOM_NONE) return std::nullopt;
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection,
      xcb_get_property(connection, 0, window, FrameExtentsAtom(connection), XCB_ATOM_CARDINAL, 0, 4), nullptr);
  std::optional<FrameExtents> extents;
  if (reply != nullptr && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
    const auto* value = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
    // The property's order is left, right, top, bottom.
    extents = FrameExtents{static_cast<int>(value[0]), static_cast<int>(value[1]), static_cast<int>(value[2]),
                           static_cast<int>(value[3])};
  }
  std::free(reply);
  return extents;
}

bool PointerButtonHeld(xcb_connection_t* connection) {
  if (connection == nullptr) return true;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (screen == nullptr) return true;
  xcb_query_pointer_reply_t* reply =
      xcb_query_pointer_reply(connection, xcb_query_pointer(connection, screen->root), nullptr);
  constexpr unsigned kButtons =
      XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3 | XCB_BUTTON_MASK_4 | XCB_BUTTON_MASK_5;
  const bool held = reply == nullptr || (reply->mask & kButtons) != 0;
  std::free(reply);
  return held;
}

std::optional<FrameEvent> ReadFrameEvent(xcb_connection_t* connection, const xcb_generic_event_t& event) {
  switch (event.response_type & 0x7f) {
    case XCB_PROPERTY_NOTIFY: {
      const auto& property = reinterpret_cast<const xcb_property_notify_event_t&>(event);
      FrameEvent seen{property.window, std::nullopt};
      // A value taken away leaves the one read before.
      if (property.atom == FrameExtentsAtom(connection) && property.state == XCB_PROPERTY_NEW_VALUE) {
        seen.extents = ReadFrameExtents(connection, property.window);
      }
      return seen;
    }
    case XCB_REPARENT_NOTIFY:
      return FrameEvent{reinterpret_cast<const xcb_reparent_notify_event_t&>(event).window, std::nullopt};
    case XCB_CONFIGURE_NOTIFY:
      return FrameEvent{reinterpret_cast<const xcb_configure_notify_event_t&>(event).window, std::nullopt};
    default: return std::nullopt;
  }
}

}  // namespace tolmira::platform::x11
