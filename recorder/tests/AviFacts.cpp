/*
 * Reads an AVI file for tests without a media library. readAvi() loads the whole file and checks
 * each RIFF segment in turn: the first must have type AVI and later ones AVIX. It hands each
 * segment's body to walk(), which descends through LIST chunks and fills AviFacts from the header,
 * stream, frame and index chunks it meets. Any size that runs past its container clears the shared
 * sizesFit flag, which ends both loops and leaves wellFormed false. decodedFrames() checks the
 * same file with GStreamer, and the folder helpers find a recording's hidden temporary file and
 * wait on it.
 */
#include "AviFacts.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtEndian>

#include "testing/WaitFor.h"

namespace recorder_test {

namespace {

quint32 u32At(const QByteArray &data, qsizetype at)
{
    // RIFF stores its sizes and header fields as little-endian 32-bit values.
    return qFromLittleEndian<quint32>(data.constData() + at);
}

// Walks the chunks in data[from, to), descending into lists.
void walk(const QByteArray &data, qsizetype from, qsizetype to, AviFacts &facts, bool &sizesFit)
{
    qsizetype at = from;
    while (at + 8 <= to) {
        const QByteArray id = data.mid(at, 4);
        const quint32 size = u32At(data, at + 4);
        const qsizetype body = at + 8;
        // A chunk that claims more bytes than its container has left makes the file malformed, and
        // walking on would read past the container.
        if (body + qsizetype(size) > to) {
            sizesFit = false;
            return;
        }
        if (id == "LIST") {
            // A LIST's body starts with its four-character list type, so its children begin 4
            // bytes in.
            walk(data, body + 4, body + size, facts, sizesFit);
        } else if (id == "avih") {
            facts.microsecondsPerFrame = u32At(data, body);
            facts.framesInHeader = u32At(data, body + 16);
            facts.width = u32At(data, body + 32);
            facts.height = u32At(data, body + 36);
        } else if (id == "strh") {
            facts.streamTypes.append(data.mid(body, 4));
            if (data.mid(body, 4) == "vids")
                facts.videoHandler = data.mid(body + 4, 4);
        } else if (id == "00dc") {
            if (facts.frameChunks++ == 0)
                facts.firstFrame = data.mid(body, size);
        } else if (id == "idx1") {
            facts.indexEntries = int(size / 16);
        } else if (id == "indx") {
            facts.segmentIndexes = int(u32At(data, body + 4));
        }
        // Chunks are padded to an even length: a 4097-byte body is followed by one pad byte, so
        // the next chunk starts 8 + 4097 + 1 = 4106 bytes on.
        at = body + size + (size & 1);
    }
    // Leftover bytes too few to hold a chunk header also count as a misfit.
    if (at != to)
        sizesFit = false;
}

} // namespace

AviFacts readAvi(const QString &path)
{
    AviFacts facts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return facts;
    const QByteArray data = file.readAll();
    if (data.size() < 12 || !data.startsWith("RIFF") || data.mid(8, 4) != "AVI ")
        return facts;
    bool sizesFit = true;
    qsizetype at = 0;
    while (sizesFit && at + 12 <= data.size()) {
        const qsizetype end = at + 8 + u32At(data, at + 4);
        const QByteArray type = data.mid(at + 8, 4);
        sizesFit = data.mid(at, 4) == "RIFF" && end <= data.size()
            && (facts.segments == 0 ? type == "AVI " : type == "AVIX");
        if (sizesFit)
            walk(data, at + 12, end, facts, sizesFit);
        ++facts.segments;
        at = end;
    }
    facts.wellFormed = sizesFit && at == data.size();
    return facts;
}

int decodedFrames(const QString &path)
{
    // -v shows every buffer the sink takes.
    QProcess gst;
    gst.setProcessChannelMode(QProcess::MergedChannels);
    gst.start(QStringLiteral("gst-launch-1.0"),
        {QStringLiteral("-v"), QStringLiteral("filesrc"), QStringLiteral("location=") + path,
            QStringLiteral("!"), QStringLiteral("avidemux"), QStringLiteral("!"), QStringLiteral("jpegdec"),
            QStringLiteral("!"), QStringLiteral("fakesink"), QStringLiteral("silent=false")});
    if (!gst.waitForFinished(60000) || gst.exitStatus() != QProcess::NormalExit || gst.exitCode() != 0)
        return -1;
    return int(gst.readAllStandardOutput().count("chain   ******* (fakesink0:sink)"));
}

QFileInfoList recordingsInProgress(const QString &folder)
{
    return QDir(folder).entryInfoList({QStringLiteral(".CAPTURE.avi.*")}, QDir::Files | QDir::Hidden);
}

bool waitForRecordingToGrow(const QString &folder, int timeoutMs)
{
    return testing_support::waitFor(
        [&] {
            const QFileInfoList parts = recordingsInProgress(folder);
            return !parts.isEmpty() && parts.first().size() > 200 * 1000;
        },
        timeoutMs);
}

} // namespace recorder_test
