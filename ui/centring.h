// Centring a window as the classic dialog manager does: its frame, title bar included, in the
// middle of its owner's frame, or of the screen's work area for a window without one, kept within
// the work area. The window manager tells the size of its decoration only once the window is
// shown, so the window is centred again when that size becomes known.
#pragma once

class QWidget;

namespace tolmira::ui {

// Every time `window` is shown, and again whenever the platform reports its frame (the decoration
// arriving, the window manager framing it elsewhere than asked, a message box fitting its text)
// until the frame is seen centred; `owner` may be null. Once seen there, a move is the user's, so
// the window stays where it is put.
void KeepCentred(QWidget* window, QWidget* owner);

}  // namespace tolmira::ui
