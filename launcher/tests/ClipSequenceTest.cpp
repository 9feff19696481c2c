/*
 * Checks how wave clips are joined, how PCM wave files are read and how 8-bit samples become
 * 16-bit. wave() builds each file in memory, so a test can set or corrupt any header field.
 */
#include <QtEndian>

#include <gtest/gtest.h>

#include "launcher/core/ClipSequence.h"

namespace {

// A PCM wave file with an extra chunk of odd size before its samples.
QByteArray wave(int rate, int bits, const QByteArray &samples, bool oddChunk = false)
{
    // The 16-byte format body holds format tag 1 (PCM), one channel, the rate, bytes per second,
    // bytes per frame and bits per sample.
    QByteArray format(16, '\0');
    qToLittleEndian<quint16>(1, format.data());
    qToLittleEndian<quint16>(1, format.data() + 2);
    qToLittleEndian<quint32>(quint32(rate), format.data() + 4);
    qToLittleEndian<quint32>(quint32(rate * bits / 8), format.data() + 8);
    qToLittleEndian<quint16>(quint16(bits / 8), format.data() + 12);
    qToLittleEndian<quint16>(quint16(bits), format.data() + 14);
    const auto chunk = [](const char *id, const QByteArray &body) {
        QByteArray out(id, 4);
        out += QByteArray(4, '\0');
        qToLittleEndian<quint32>(quint32(body.size()), out.data() + 4);
        // A body of odd size gets one zero byte of padding. The three-byte LIST chunk therefore
        // checks that the reader skips the pad before reaching data.
        return out + body + (body.size() % 2 ? QByteArray(1, '\0') : QByteArray());
    };
    QByteArray body = QByteArray("WAVE") + chunk("fmt ", format);
    if (oddChunk)
        body += chunk("LIST", "abc");
    body += chunk("data", samples);
    QByteArray file = QByteArray("RIFF") + QByteArray(4, '\0') + body;
    // The RIFF size counts the body from "WAVE" on, not the eight bytes before it.
    qToLittleEndian<quint32>(quint32(body.size()), file.data() + 4);
    return file;
}

TEST(ClipSequence, JoinsClipsBackToBackAndSaysWhereEachStarts)
{
    const QByteArray first = wave(11025, 8, QByteArray(11025, char(200)));
    const QByteArray second = wave(11025, 8, QByteArray(5513, char(100)), true);
    const QByteArray other = wave(22050, 8, QByteArray(10, char(1))); // another rate: left out
    const launcher::ClipSequence sequence
        = launcher::joinClips({118, 116, 5, 117}, {first, second, other, first});
    EXPECT_EQ(sequence.clips, QList<int>({118, 116, 117}));
    // Clip 5 has another rate and is dropped. 11025 samples at 11025 Hz last one second, and 5513
    // more samples last 500045 microseconds, so the third kept clip starts at 1500045.
    EXPECT_EQ(sequence.startUs, QList<qint64>({0, 1000000, 1500045}));
    EXPECT_EQ(sequence.sound.samples.size(), 11025 + 5513 + 11025);
    EXPECT_EQ(sequence.sound.samples.at(11025), char(100)); // no gap, no overlap
}

TEST(ClipSequence, RefusesWhatIsNoPcmWave)
{
    launcher::WaveSound sound;
    QByteArray truncated = wave(11025, 8, QByteArray(100, 'x'));
    truncated.chop(10);
    QByteArray compressed = wave(11025, 8, "ab");
    // Offset 20 is the format tag: 12 bytes of RIFF header plus the fmt chunk's 8-byte header.
    // Writing 2 there marks the data as not PCM.
    qToLittleEndian<quint16>(2, compressed.data() + 20);
    for (const QByteArray &file : {QByteArray(), QByteArray("RIFF....AVI "), truncated, compressed})
        EXPECT_FALSE(launcher::readWave(file, &sound)) << file.left(12).toStdString();
    EXPECT_TRUE(launcher::readWave(wave(8000, 16, "abcd"), &sound));
    EXPECT_EQ(sound.bitsPerSample, 16);
}

TEST(ClipSequence, EightBitSamplesBecomeSignedSixteenBit)
{
    launcher::WaveSound sound;
    sound.bitsPerSample = 8;
    sound.samples = QByteArray("\x00\x80\xFF", 3);
    const QByteArray out = launcher::toSigned16(sound);
    ASSERT_EQ(out.size(), 6);
    // Unsigned 8-bit samples centre on 128: 0 becomes -32768, 0x80 becomes 0, and 0xFF becomes
    // (255 - 128) * 256.
    EXPECT_EQ(qFromLittleEndian<qint16>(out.constData()), -32768);
    EXPECT_EQ(qFromLittleEndian<qint16>(out.constData() + 2), 0);
    EXPECT_EQ(qFromLittleEndian<qint16>(out.constData() + 4), 127 * 256);
}

} // namespace
