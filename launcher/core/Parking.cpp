/*
 * Computes pixel positions for parking the window at the desktop's right edge and for sliding it
 * back in step by step.
 */
#include "launcher/core/Parking.h"

#include <algorithm>

#include "common/Units.h"

namespace launcher::parking {

int desktopRightEdge(const QList<QRect> &monitors, const QRect &window)
{
    int right = 0;
    bool found = false;
    for (const QRect &monitor : monitors) {
        // Example: monitors spanning columns 0..1919 and 1920..3839 on the same rows both overlap
        // the window, which gives 3840.
        if (monitor.top() <= window.bottom() && window.top() <= monitor.bottom()) {
            right = found ? std::max(right, monitor.right() + 1) : monitor.right() + 1;
            found = true;
        }
    }
    if (found)
        return right;
    // Above or below every monitor: the one whose rows lie nearest.
    const auto distance = [&](const QRect &monitor) {
        return window.top() > monitor.bottom() ? window.top() - monitor.bottom()
                                               : monitor.top() - window.bottom();
    };
    const QRect *nearest = nullptr;
    for (const QRect &monitor : monitors) {
        if (!nearest || distance(monitor) < distance(*nearest))
            nearest = &monitor;
    }
    // With no monitors at all, the window's own right edge is used. On a tie in distance, the
    // first monitor listed wins.
    return nearest ? nearest->right() + 1 : window.right() + 1;
}

int parkedLeft(int screenRight, int marginUnits)
{
    return screenRight - common::pixelsFromUnits(marginUnits);
}

SlideStep slideStep(int left, int screenRight, int windowWidth)
{
    SlideStep step;
    step.left = left - common::pixelsFromUnits(kSlideStepUnits);
    // Example: with screenRight 1920 and width 450, the slide is done once the new left drops
    // below 1470.
    step.done = screenRight - windowWidth > step.left;
    return step;
}

} // namespace launcher::parking
