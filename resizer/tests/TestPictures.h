#pragma once

#include "resizer/core/BatchRunner.h"

#include <QImage>
#include <QString>

#include <ostream>

// Readable strings in test failures.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace resizer::test {

// A picture where every pixel differs from its neighbours, so a pixel taken
// from the wrong place shows.
QImage patterned(int width, int height);

// The colour of a pattern pixel, for comparing against what was written.
QRgb patternColour(int x, int y);

void writeBytes(const QString &path, const QByteArray &bytes);
QByteArray readBytes(const QString &path);

// Runs a batch to its end; the reason of the last file that failed, empty
// when none did.
QString runBatch(const QStringList &files, float scale, qint64 streamAbove = BatchRunner::kStreamAbove);

} // namespace resizer::test
