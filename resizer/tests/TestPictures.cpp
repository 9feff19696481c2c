/*
 * Shared helpers for the tests: a colour pattern to build pictures from, whole-file byte writes
 * and reads, and a batch run that returns the last failure reason.
 */
#include "TestPictures.h"

#include <QFile>

namespace resizer::test {

QRgb patternColour(int x, int y)
{
    // Red follows x and green follows y, both wrapping at 256, while blue mixes them, so (1,0)
    // gives blue 7 and (0,1) gives blue 13.
    return qRgb(x % 256, y % 256, (x * 7 + y * 13) % 256);
}

QImage patterned(int width, int height)
{
    QImage image(width, height, QImage::Format_BGR888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, patternColour(x, y));
    return image;
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString runBatch(const QStringList &files, float scale, qint64 streamAbove)
{
    BatchRunner runner(files, scale);
    runner.setStreamAbove(streamAbove);
    QString failure;
    QObject::connect(
        &runner, &BatchRunner::fileFailed, [&](const QString &, const QString &why) { failure = why; });
    runner.run();
    return failure;
}

} // namespace resizer::test
