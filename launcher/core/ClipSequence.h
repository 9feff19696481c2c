#pragma once

#include <QByteArray>
#include <QList>

namespace launcher {

// The sound of a PCM wave file: its format and its samples.
struct WaveSound {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    QByteArray samples;
};

// Reads a PCM wave file held in memory. False when it is no PCM wave or its
// chunks are cut short.
bool readWave(const QByteArray &file, WaveSound *sound);

// Clips joined into one stream, so that each follows the one before it with
// no pause: a player asked to play them one by one waits for each to drain
// before it starts the next. Clips in another format than the first are
// left out.
struct ClipSequence {
    WaveSound sound; // the joined samples, in the first clip's format
    QList<int> clips; // the clips joined, in order
    QList<qint64> startUs; // where each of them starts in the stream
};

ClipSequence joinClips(const QList<int> &clips, const QList<QByteArray> &files);

// The samples as signed 16-bit ones (8-bit wave samples are unsigned), the
// format every sound output takes.
QByteArray toSigned16(const WaveSound &sound);

} // namespace launcher
