#include "capture/core/ScreenSource.h"

#include "capture/core/SnapshotCodec.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

namespace capture {

QImage PrimaryScreenSource::grab()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    // Window 0 with no area given: this whole screen.
    QImage picture = screen->grabWindow(0).toImage();
    picture.setDevicePixelRatio(1.0);
    return toSnapshotFormat(picture);
}

} // namespace capture
