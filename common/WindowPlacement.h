#pragma once

namespace common {

// Wayland does not let a program place its own window. Programs that park
// or slide their window ask to run on XWayland where the session offers it;
// call before the application object is made.
void preferX11ForOwnWindowPlacement();

// Whether the running program can move its own window on the screen.
bool canPlaceOwnWindows();

} // namespace common
