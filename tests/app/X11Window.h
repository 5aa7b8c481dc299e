#pragma once
// A few X11 calls for the window tests, kept apart: Xlib's macros (None, Bool, Status) clash
// with the test libraries' names.
#include <string>

namespace x11 {

// Whether a client can connect to `display` now.
bool Reachable(const std::string& display);
// The size of the top-level window titled `title` on `display`; false when there is none.
bool WindowSize(const std::string& display, const std::string& title, int& width, int& height);
// Asks that window to close, as a window manager's close button does (WM_DELETE_WINDOW).
bool CloseWindow(const std::string& display, const std::string& title);

}  // namespace x11
