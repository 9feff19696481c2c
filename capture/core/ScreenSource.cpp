#include "capture/core/ScreenSource.h"

#include "capture/core/SnapshotCodec.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <utility>

namespace capture {

PrimaryScreenSource::PrimaryScreenSource(std::unique_ptr<X11ScreenGrab> early, QScreen *screen)
    : m_early(std::move(early))
    , m_screen(screen)
{
}

PrimaryScreenSource::~PrimaryScreenSource() = default;

QImage PrimaryScreenSource::grab()
{
    QScreen *screen = m_screen ? m_screen : QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    if (m_early) {
        // The early reading covers every screen; only the one asked for is
        // wanted.
        const QImage whole = std::exchange(m_early, nullptr)->take();
        const QRect area = screen->geometry();
        if (whole.rect() == area)
            return whole;
        if (!whole.isNull() && whole.rect().contains(area))
            return whole.copy(area);
    }
    // Window 0 with no area given: this whole screen.
    QImage picture = screen->grabWindow(0).toImage();
    picture.setDevicePixelRatio(1.0);
    return toSnapshotFormat(picture);
}

} // namespace capture
