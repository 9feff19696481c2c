#pragma once

namespace common {

// Where no display can be reached Qt ends the program with advice to
// reinstall it; the suite says so in one line instead (on standard error)
// and the program exits with status 1.
//
// Before the application object: false, with the line, when neither an X
// nor a Wayland display is named. An X display that may not answer is given
// a fallback platform, so that Qt starts and missedTheDisplay() can tell.
bool canReachDisplay();
// After it: true, with the line, when the display named did not answer and
// Qt fell back to a platform without a screen.
bool missedTheDisplay();

} // namespace common
