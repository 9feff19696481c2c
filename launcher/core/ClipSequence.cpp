/*
 * Parses PCM wave files held in memory and splices several of them into one stream. readWave walks
 * the RIFF chunks until it has seen a format chunk followed by a data chunk. joinClips runs each
 * file through readWave, keeps the first usable clip's format, skips clips in any other format,
 * and records where each kept clip starts. toSigned16 widens 8-bit samples to the 16-bit form used
 * for output.
 */
#include "launcher/core/ClipSequence.h"

#include <QtEndian>

namespace launcher {

bool readWave(const QByteArray &file, WaveSound *sound)
{
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return false;
    WaveSound read;
    bool haveFormat = false;
    // Chunks begin after the 12-byte RIFF header; a data chunk met before any fmt chunk is stepped
    // over like an unknown chunk.
    qsizetype at = 12;
    while (at + 8 <= file.size()) {
        const QByteArray id = file.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(file.constData() + at + 4);
        const qsizetype body = at + 8;
        // A declared size that runs past the end of the buffer rejects the whole file, so every
        // later read stays in bounds.
        if (size > quint32(file.size() - body))
            return false;
        if (id == "fmt ") {
            if (size < 16 || qFromLittleEndian<quint16>(file.constData() + body) != 1) // PCM only
                return false;
            read.channels = qFromLittleEndian<quint16>(file.constData() + body + 2);
            read.sampleRate = int(qFromLittleEndian<quint32>(file.constData() + body + 4));
            read.bitsPerSample = qFromLittleEndian<quint16>(file.constData() + body + 14);
            haveFormat = true;
        } else if (id == "data" && haveFormat) {
            if ((read.bitsPerSample != 8 && read.bitsPerSample != 16) || read.channels < 1
                || read.sampleRate < 1)
                return false;
            read.samples = file.mid(body, size);
            *sound = std::move(read);
            return true;
        }
        // Example: a 3-byte chunk at 12 has its body at 20, and the next header starts at 20 + 3 +
        // 1 = 24.
        at = body + size + (size & 1); // chunks are padded to even sizes
    }
    return false;
}

ClipSequence joinClips(const QList<int> &clips, const QList<QByteArray> &files)
{
    ClipSequence sequence;
    for (qsizetype i = 0; i < clips.size() && i < files.size(); ++i) {
        WaveSound clip;
        if (!readWave(files[i], &clip))
            continue;
        WaveSound &joined = sequence.sound;
        if (sequence.clips.isEmpty()) {
            joined.sampleRate = clip.sampleRate;
            joined.channels = clip.channels;
            joined.bitsPerSample = clip.bitsPerSample;
        } else if (clip.sampleRate != joined.sampleRate || clip.channels != joined.channels
            || clip.bitsPerSample != joined.bitsPerSample) {
            continue;
        }
        // Example: 44100 Hz stereo 16-bit gives frameBytes 4. With 88200 bytes already joined, the
        // next clip starts at 22050 frames, which is 500000 µs. A trailing partial frame is cut
        // from each clip so that every start falls on a whole frame.
        const qint64 frameBytes = qint64(joined.channels) * joined.bitsPerSample / 8;
        sequence.startUs << joined.samples.size() / frameBytes * 1000000 / joined.sampleRate;
        sequence.clips << clips[i];
        joined.samples += clip.samples.left(clip.samples.size() / frameBytes * frameBytes);
    }
    return sequence;
}

QByteArray toSigned16(const WaveSound &sound)
{
    if (sound.bitsPerSample == 16)
        return sound.samples;
    QByteArray out(sound.samples.size() * 2, Qt::Uninitialized);
    auto *to = reinterpret_cast<qint16 *>(out.data());
    for (qsizetype i = 0; i < sound.samples.size(); ++i)
        qToLittleEndian<qint16>(qint16((int(quint8(sound.samples[i])) - 128) * 256), to + i);
    return out;
}

} // namespace launcher
