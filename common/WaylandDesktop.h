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
// pixel per device pixel, without a dialog of ours. Gives up after a few
// seconds without an answer, unless the desktop may be asking the user
// whether this program may take screenshots.
Outcome grabScreenThroughPortal(QImage &picture);

// A Wayland output with a scale of 2 makes Qt draw every pixel of a window
// as 2x2 device pixels, and a window cannot opt out. A program that works in
// device pixels calls this right after creating its application object: when
// Qt runs on such an output the program starts itself again in place, with
// Qt's own scale set to undo the output's; otherwise it returns.
void restartInDevicePixels(char **argv);

// Hands PNG bytes to the Wayland clipboard helper, which keeps serving them
// after this program has ended.
Outcome copyPngThroughWaylandCopy(const QByteArray &png);

} // namespace common
