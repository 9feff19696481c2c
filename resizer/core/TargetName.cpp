#include "resizer/core/TargetName.h"

#include <cmath>

namespace resizer {

QString percentText(float scale)
{
    // Single precision on purpose: 0.35f x 100 must give the same name here
    // as it always has.
    const float percent = scale * 100.0f;
    const long rounded = std::lround(percent);
    if (rounded == 0)
        return {};
    return QString::number(rounded);
}

QString targetPathFor(const QString &sourcePath, float scale)
{
    return sourcePath.chopped(std::min<qsizetype>(4, sourcePath.size())) + u'_' + percentText(scale)
        + QStringLiteral("p.bmp");
}

} // namespace resizer
