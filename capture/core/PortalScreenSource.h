#pragma once

#include "capture/core/ScreenSource.h"
#include "common/Outcome.h"

#include <memory>

namespace capture {

// The screen as the desktop's screenshot portal sees it: on a Wayland desktop
// no program may read the screen itself. One image pixel per device pixel,
// scaled outputs included.
class PortalScreenSource : public ScreenSource {
public:
    QImage grab() override;
    QString failureMessage() const override;

private:
    common::Outcome m_outcome = common::Outcome::success();
};

// The grab that fits the desktop this program runs in: the portal on a
// Wayland desktop (XWayland included), the primary screen elsewhere, read
// early where that was started.
std::unique_ptr<ScreenSource> desktopScreenSource(std::unique_ptr<X11ScreenGrab> early = nullptr);

} // namespace capture
