#include "platform/x11/window_frame.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace tolmira::platform::x11 {
namespace {

// xcb's replies are malloc'ed.
struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name, std::size_t length) {
  const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(length), name), nullptr));
  return reply != nullptr ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// One connection a process: the toolkit's.
xcb_atom_t FrameExtentsAtom(xcb_connection_t* connection) {
  static const xcb_atom_t atom = [connection] {
    constexpr char kName[] = "_NET_FRAME_EXTENTS";
    return Atom(connection, kName, sizeof kName - 1);
  }();
  return atom;
}

// The gravity the window manager frames `window` by: the hints' own where they give one.
Gravity ReadGravity(xcb_connection_t* connection, WindowId window) {
  // WM_SIZE_HINTS: 18 words, the flags first and the gravity last; PWinGravity says it is set.
  constexpr std::uint32_t kWords = 18, kGravityWord = 17, kPWinGravity = 1u << 9;
  const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      connection,
      xcb_get_property(connection, 0, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0, kWords),
      nullptr));
  if (reply == nullptr || reply->format != 32 ||
      xcb_get_property_value_length(reply.get()) < static_cast<int>(kWords * 4)) {
    return Gravity::kNorthWest;
  }
  const auto* value = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  const std::uint32_t gravity = value[kGravityWord];
  if ((value[0] & kPWinGravity) == 0 || gravity < 1 || gravity > 10) return Gravity::kNorthWest;
  return static_cast<Gravity>(gravity);
}

// Where a gravity's reference point lies along one axis of the frame.
enum class Side { kNear, kMiddle, kFar, kWindowsOwn };

// How far the window asks to stand from the frame's edge along one axis whose decoration is
// `before` and `after` the window.
int Shift(int before, int after, Side side) {
  switch (side) {
    case Side::kNear: return 0;
    case Side::kMiddle: return (before + after) / 2;
    case Side::kFar: return before + after;
    case Side::kWindowsOwn: return before;
  }
  return 0;
}

// The decoration's size as the window manager has set it on `window`; nothing where it has not
// (yet), or has taken it away, or where there is no connection.
std::optional<FrameExtents> ReadFrameExtents(xcb_connection_t* connection, WindowId window) {
  if (connection == nullptr || FrameExtentsAtom(connection) == XCB_ATOM_NONE) return std::nullopt;
  const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, FrameExtentsAtom(connection), XCB_ATOM_CARDINAL, 0, 4),
      nullptr));
  if (reply == nullptr || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16) return std::nullopt;
  const auto* value = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  // The property's order is left, right, top, bottom.
  return FrameExtents{static_cast<int>(value[0]), static_cast<int>(value[1]), static_cast<int>(value[2]),
                      static_cast<int>(value[3])};
}

}  // namespace

Position RequestFor(Position frame, const FrameExtents& extents, Gravity gravity) {
  Side across = Side::kNear, down = Side::kNear;
  switch (gravity) {
    case Gravity::kNorthWest: break;
    case Gravity::kNorth: across = Side::kMiddle; break;
    case Gravity::kNorthEast: across = Side::kFar; break;
    case Gravity::kWest: down = Side::kMiddle; break;
    case Gravity::kCenter: across = down = Side::kMiddle; break;
    case Gravity::kEast: across = Side::kFar, down = Side::kMiddle; break;
    case Gravity::kSouthWest: down = Side::kFar; break;
    case Gravity::kSouth: across = Side::kMiddle, down = Side::kFar; break;
    case Gravity::kSouthEast: across = down = Side::kFar; break;
    case Gravity::kStatic: across = down = Side::kWindowsOwn; break;
  }
  return {frame.x + Shift(extents.left, extents.right, across), frame.y + Shift(extents.top, extents.bottom, down)};
}

std::optional<FrameRect> ReadFrame(xcb_connection_t* connection, WindowId window) {
  const std::optional<FrameExtents> extents = ReadFrameExtents(connection, window);
  if (!extents) return std::nullopt;
  const xcb_get_geometry_cookie_t asked = xcb_get_geometry(connection, window);
  const ReplyPtr<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(connection, asked, nullptr));
  if (geometry == nullptr) return std::nullopt;
  // Where the window's inside stands on the screen, through whatever frames the window manager
  // has put around it.
  const ReplyPtr<xcb_translate_coordinates_reply_t> at(xcb_translate_coordinates_reply(
      connection, xcb_translate_coordinates(connection, window, geometry->root, 0, 0), nullptr));
  if (at == nullptr) return std::nullopt;
  const int border = geometry->border_width;
  return FrameRect{at->dst_x - border - extents->left, at->dst_y - border - extents->top,
                   geometry->width + 2 * border + extents->left + extents->right,
                   geometry->height + 2 * border + extents->top + extents->bottom};
}

bool PlaceFrame(xcb_connection_t* connection, WindowId window, Position frame) {
  const std::optional<FrameExtents> extents = ReadFrameExtents(connection, window);
  if (!extents) return false;
  const Position request = RequestFor(frame, *extents, ReadGravity(connection, window));
  // Sent to a mapped window, the window manager gets it as a request and frames the window by it.
  const std::uint32_t values[] = {static_cast<std::uint32_t>(request.x), static_cast<std::uint32_t>(request.y)};
  xcb_configure_window(connection, window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
  xcb_flush(connection);
  return true;
}

bool PointerButtonHeld(xcb_connection_t* connection) {
  if (connection == nullptr) return false;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (screen == nullptr) return false;
  const ReplyPtr<xcb_query_pointer_reply_t> reply(
      xcb_query_pointer_reply(connection, xcb_query_pointer(connection, screen->root), nullptr));
  constexpr unsigned kButtons =
      XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3 | XCB_BUTTON_MASK_4 | XCB_BUTTON_MASK_5;
  return reply != nullptr && (reply->mask & kButtons) != 0;
}

std::optional<WindowId> FrameChangedBy(xcb_connection_t* connection, const void* event) {
  const auto* generic = static_cast<const xcb_generic_event_t*>(event);
  switch (generic->response_type & 0x7f) {
    case XCB_PROPERTY_NOTIFY: {
      const auto* property = static_cast<const xcb_property_notify_event_t*>(event);
      if (property->atom != FrameExtentsAtom(connection)) return std::nullopt;
      return property->window;
    }
    case XCB_REPARENT_NOTIFY: return static_cast<const xcb_reparent_notify_event_t*>(event)->window;
    case XCB_CONFIGURE_NOTIFY: return static_cast<const xcb_configure_notify_event_t*>(event)->window;
    default: return std::nullopt;
  }
}

}  // namespace tolmira::platform::x11
