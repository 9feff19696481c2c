#pragma once

#include <QString>

namespace resizer {

// The percentage as it appears in target names: scale x 100 rounded to a
// whole number, halves away from zero; empty when that is 0.
QString percentText(float scaleFactor);

// Where the scaled copy of a source goes: beside it, the source's extension
// (with its dot) replaced by "_<percent>p.bmp", or that added to a name
// without one. "/pics/a.jpg" at 20 % becomes "/pics/a_20p.bmp",
// "/pics/a.jpeg" too.
QString targetPathFor(const QString &sourcePath, float scaleFactor);

} // namespace resizer
