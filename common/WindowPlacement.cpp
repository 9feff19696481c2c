#include "common/WindowPlacement.h"

#include <QGuiApplication>

namespace common {

void preferX11ForOwnWindowPlacement()
{
    // A platform chosen on purpose (offscreen for tests, xcb) is kept; an
    // unset one or the Wayland plugin gives way to XWayland when there is one.
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && !qEnvironmentVariableIsEmpty("DISPLAY")
        && (chosen.isEmpty() || chosen.startsWith("wayland")))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

bool canPlaceOwnWindows()
{
    return !QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

} // namespace common
