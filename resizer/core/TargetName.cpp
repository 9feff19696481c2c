#include "resizer/core/TargetName.h"

#include <algorithm>
#include <cmath>

namespace resizer {

QString percentText(float scaleFactor)
{
    // Single precision on purpose: the scale is held as a float, and the
    // name follows from its product with 100 taken the same way, so a scale
    // typed as 0.5 % and one read back from a name agree.
    const float percent = scaleFactor * 100.0f;
    const long rounded = std::lround(percent);
    if (rounded == 0)
        return {};
    return QString::number(rounded);
}

QString targetPathFor(
    const QString &sourcePath, float scaleFactor, const QString &extension, const QString &folder)
{
    // Only the file name's own extension goes: never part of the folder, and
    // nothing from a name without one (a leading dot marks a hidden file,
    // not an extension).
    const qsizetype nameStart = sourcePath.lastIndexOf(u'/') + 1;
    const qsizetype dot = sourcePath.lastIndexOf(u'.');
    const qsizetype stem = dot > nameStart ? dot : sourcePath.size();
    const QString name = sourcePath.left(stem) + u'_' + percentText(scaleFactor) + u'p' + u'.' + extension;
    if (folder.isEmpty())
        return name;
    const QString inFolder = folder.endsWith(u'/') ? folder : folder + u'/';
    return inFolder + name.mid(nameStart);
}

QString numberedPath(const QString &path, int number)
{
    const qsizetype nameStart = path.lastIndexOf(u'/') + 1;
    const qsizetype dot = path.lastIndexOf(u'.');
    const qsizetype stem = dot > nameStart ? dot : path.size();
    return path.left(stem) + QStringLiteral(" (%1)").arg(number) + path.mid(stem);
}

} // namespace resizer
