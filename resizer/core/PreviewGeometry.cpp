#include "resizer/core/PreviewGeometry.h"

#include "common/Units.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace resizer::preview {

double centredOffset(double boxLength, double pictureLength)
{
    return pictureLength < boxLength ? (boxLength - pictureLength) / 2 : 0.0;
}

QPointF centredPosition(QSizeF box, QSizeF picture)
{
    return {centredOffset(box.width(), picture.width()), centredOffset(box.height(), picture.height())};
}

namespace {

// How far one axis may move: `at` is the picture's left (top), `offset` its
// absolute value, `room` how far the far edge may still travel.
double clampedStep(double at, double step, double offset, double room)
{
    if (at >= 1)
        return 0;
    if (step < 0 && -step > room)
        return -room;
    if (step >= 0 && step > offset)
        return offset;
    return step;
}

// A picture that fits inside the window has no room to travel; without the
// floor at 0 a drag towards the far edge would push it the other way.
double roomLeft(double picture, double offset, double window)
{
    return std::max(0.0, common::roundHalfEven(picture) - offset - common::roundHalfEven(window));
}

} // namespace

QPointF dragged(QPointF position, QSizeF picture, QPointF delta, QSizeF windowInner)
{
    const double L = common::roundHalfEven(position.x());
    const double T = common::roundHalfEven(position.y());
    const double dx = common::roundHalfEven(delta.x());
    const double dy = common::roundHalfEven(delta.y());
    const double aL = std::abs(L);
    const double aT = std::abs(T);
    const double maxLeft = roomLeft(picture.width(), aL, windowInner.width());
    const double maxUp = roomLeft(picture.height(), aT, windowInner.height());
    return {L + clampedStep(L, dx, aL, maxLeft), T + clampedStep(T, dy, aT, maxUp)};
}

QString sizeCaption(const QString &prefix, QSize pixels)
{
    // Plain digits at any size: 'g' would turn 100000 into "1e+05".
    auto number = [](int px) {
        return QString::number(common::pointsFromPixels(px), 'f', QLocale::FloatingPointShortest);
    };
    return prefix + number(pixels.height()) + QStringLiteral(" X ") + number(pixels.width());
}

} // namespace resizer::preview
