/*
 * Chooses and implements the screen grab. On a Wayland desktop the picture comes through the
 * portal and is converted to the snapshot format, and the portal's failure is kept for
 * failureMessage. Elsewhere the primary screen is read.
 */
#include "capture/core/PortalScreenSource.h"

#include "capture/core/SnapshotCodec.h"
#include "common/WaylandDesktop.h"

namespace capture {

QImage PortalScreenSource::grab()
{
    QImage picture;
    m_outcome = common::grabScreenThroughPortal(picture);
    if (!m_outcome)
        return {};
    return toSnapshotFormat(picture);
}

QString PortalScreenSource::failureMessage() const
{
    return m_outcome ? ScreenSource::failureMessage() : m_outcome.message();
}

std::unique_ptr<ScreenSource> desktopScreenSource(std::unique_ptr<X11ScreenGrab> early)
{
    if (common::onWaylandDesktop())
        return std::make_unique<PortalScreenSource>();
    return std::make_unique<PrimaryScreenSource>(std::move(early));
}

} // namespace capture
