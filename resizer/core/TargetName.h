#pragma once

#include <QString>

namespace resizer {

// The percentage as it appears in target names: scale x 100 rounded to a
// whole number, halves away from zero; empty when that is 0.
QString percentText(float scaleFactor);

// Where the scaled copy of a source goes: beside it (or in `folder` when
// one is given), the source's extension (with its dot) replaced by
// "_<percent>p.<extension>", or that added to a name without one.
// "/pics/a.jpg" at 20 % becomes "/pics/a_20p.bmp", "/pics/a.jpeg" too.
QString targetPathFor(const QString &sourcePath, float scaleFactor,
    const QString &extension = QStringLiteral("bmp"), const QString &folder = QString());

// The same name with " (n)" before its extension: "a_20p.bmp" becomes
// "a_20p (2).bmp", for a second source whose target would take the name of
// another in the same run.
QString numberedPath(const QString &path, int number);

} // namespace resizer
