#pragma once

#include <QString>

namespace resizer {

// The percentage as it appears in target names: scale x 100 rounded to a
// whole number, halves away from zero; empty when that is 0.
QString percentText(float scaleFactor);

// Where the scaled copy of a source goes: beside it, the source's last four
// characters (the extension and its dot) replaced by "_<percent>p.bmp".
// "/pics/a.jpg" at 20 % becomes "/pics/a_20p.bmp". A file name shorter than
// four characters loses only itself, so the target stays in the same folder.
QString targetPathFor(const QString &sourcePath, float scaleFactor);

} // namespace resizer
