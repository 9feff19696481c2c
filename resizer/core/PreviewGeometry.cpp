#include "resizer/core/PreviewGeometry.h"

#include "resizer/core/Units.h"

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

double dragAxis(double at, double picture, double delta, double window)
{
    const double pos = std::nearbyint(at);
    double d = std::nearbyint(delta);
    const double offset = std::abs(pos);
    // A picture that fits inside the window has no room to travel; without
    // the floor at 0 a drag towards the far edge would push it the other way.
    const double room = std::max(0.0, std::nearbyint(picture) - offset - std::nearbyint(window));
    if (pos >= 1)
        d = 0;
    else if (d < 0 && -d > room)
        d = -room;
    else if (d >= 0 && d > offset)
        d = offset;
    return pos + d;
}

} // namespace

QPointF dragged(QPointF position, QSizeF picture, QPointF delta, QSizeF windowInner)
{
    return {dragAxis(position.x(), picture.width(), delta.x(), windowInner.width()),
        dragAxis(position.y(), picture.height(), delta.y(), windowInner.height())};
}

QString sizeCaption(const QString &prefix, QSize pixels)
{
    // Plain digits at any size: 'g' would turn 100000 into "1e+05".
    auto number
        = [](int px) { return QString::number(pointsFromPixels(px), 'f', QLocale::FloatingPointShortest); };
    return prefix + number(pixels.height()) + QStringLiteral(" X ") + number(pixels.width());
}

} // namespace resizer::preview
