#include "resizer/core/TargetName.h"

#include <algorithm>
#include <cmath>

namespace resizer {

QString percentText(float scaleFactor)
{
    // Single precision on purpose: 0.35f x 100 must give the same name here
    // as it always has.
    const float percent = scaleFactor * 100.0f;
    const long rounded = std::lround(percent);
    if (rounded == 0)
        return {};
    return QString::number(rounded);
}

QString targetPathFor(const QString &sourcePath, float scaleFactor)
{
    // The four characters come off the file name only: a name shorter than
    // that must not take part of the folder with it, or the bitmap would land
    // in another folder under an unrelated name.
    const qsizetype nameLength = sourcePath.size() - (sourcePath.lastIndexOf(u'/') + 1);
    return sourcePath.chopped(std::min<qsizetype>(4, nameLength)) + u'_' + percentText(scaleFactor)
        + QStringLiteral("p.bmp");
}

} // namespace resizer
