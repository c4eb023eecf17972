// Centring a window as the classic dialog manager does: its frame, title bar included, in the
// middle of its owner's frame, or of the screen's work area for a window without one, kept within
// the work area. The window manager tells the size of its decoration only once the window is
// shown, so the window is centred again when that size becomes known.
#pragma once

class QWidget;

namespace tolmira::ui {

// Every time `window` is shown, and when its frame changes size soon after (the decoration
// arriving, a message box fitting its text); `owner` may be null. A move by the user leaves the
// frame's size as it is, so the window stays where it is put.
void KeepCentred(QWidget* window, QWidget* owner);

}  // namespace tolmira::ui
