#pragma once

#include "common/Outcome.h"

#include <QByteArray>
#include <QImage>

namespace common {

// Whether the program runs in a Wayland desktop session, also when Qt itself
// talks to the session's X server (XWayland): there the X root window does
// not hold the Wayland windows, so the screen must be asked for.
bool onWaylandDesktop();

// The whole screen as the desktop's screenshot portal delivers it, one image
// pixel per device pixel, without asking the user. Waits at most timeoutMs
// for the portal's answer.
Outcome grabScreenThroughPortal(QImage &picture, int timeoutMs = 15000);

// Whether the Wayland clipboard helper program is installed.
bool haveWaylandCopy();

// Hands PNG bytes to the Wayland clipboard helper, which keeps serving them
// after this program has ended.
Outcome copyPngThroughWaylandCopy(const QByteArray &png);

} // namespace common
