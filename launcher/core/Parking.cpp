#include "launcher/core/Parking.h"

#include "common/Units.h"

namespace launcher::parking {

int parkedLeft(int screenRight, int marginUnits)
{
    return screenRight - common::pixelsFromUnits(marginUnits);
}

SlideStep slideStep(int left, int screenRight, int windowWidth)
{
    SlideStep step;
    step.left = left - common::pixelsFromUnits(kSlideStepUnits);
    step.done = screenRight - windowWidth > step.left;
    return step;
}

} // namespace launcher::parking
