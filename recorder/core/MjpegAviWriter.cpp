#include "recorder/core/MjpegAviWriter.h"
#include "common/SystemError.h"

#include <QtEndian>

#include <cerrno>
#include <sys/file.h>
#include <unistd.h>

namespace recorder {

namespace {

// Sizes of the fixed parts of the header written here.
constexpr int kMainHeaderSize = 56; // avih
constexpr int kStreamHeaderSize = 56; // strh
constexpr int kFormatSize = 40; // strf: BITMAPINFOHEADER
constexpr int kSuperIndexSize = 24 + 16 * MjpegAviWriter::kMaximumSegments; // indx
constexpr int kExtendedHeaderSize = 248; // dmlh
constexpr int kStreamListSize = 4 + 8 + kStreamHeaderSize + 8 + kFormatSize + 8 + kSuperIndexSize;
constexpr int kExtendedListSize = 4 + 8 + kExtendedHeaderSize;
constexpr int kHeaderListSize = 4 + 8 + kMainHeaderSize + 8 + kStreamListSize + 8 + kExtendedListSize;
// RIFF, the hdrl list, then the LIST tag and size before "movi".
constexpr qint64 kFirstMoviTagOffset = 12 + 8 + kHeaderListSize + 8;
constexpr qint64 kHeaderSize = kFirstMoviTagOffset + 4;
// "RIFF" size "AVIX" "LIST" size "movi"
constexpr int kSegmentStartSize = 24;
constexpr int kChunkIndexHeaderSize = 8 + 24; // ix00 chunk header and index header

constexpr quint32 kHasIndex = 0x10; // AVIF_HASINDEX
constexpr quint32 kKeyFrame = 0x10; // AVIIF_KEYFRAME
constexpr quint8 kIndexOfIndexes = 0;
constexpr quint8 kIndexOfChunks = 1;

class Bytes {
public:
    void tag(const char *fourCc) { m_bytes.append(fourCc, 4); }
    template <typename T> void number(T value)
    {
        char le[sizeof(T)];
        qToLittleEndian(value, le);
        m_bytes.append(le, sizeof(T));
    }
    void u32(quint32 value) { number(value); }
    void u16(quint16 value) { number(value); }
    void chunk(const char *fourCc, quint32 size)
    {
        tag(fourCc);
        u32(size);
    }
    void zeros(int count) { m_bytes.append(count, '\0'); }
    const QByteArray &bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

QByteArray u32Bytes(quint32 value)
{
    Bytes b;
    b.u32(value);
    return b.bytes();
}

quint32 u32At(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// Where the header written here keeps what a resumed file needs.
constexpr qsizetype kWidthOffset = 64; // in avih
constexpr qsizetype kHeightOffset = 68;
constexpr qsizetype kStreamHeaderOffset = 100; // strh
constexpr qsizetype kScaleOffset = kStreamHeaderOffset + 8 + 20;
constexpr qsizetype kRateOffset = kStreamHeaderOffset + 8 + 24;

} // namespace

MjpegAviWriter::MjpegAviWriter(QString path, QSize frameSize, int framesPerSecond, qint64 segmentSize)
    : m_file(std::make_unique<QFile>(std::move(path)))
    , m_frameSize(frameSize)
    , m_framesPerSecond(framesPerSecond)
    , m_segmentSize(segmentSize)
{
}

MjpegAviWriter::~MjpegAviWriter() = default;

bool MjpegAviWriter::open()
{
    // Unbuffered: a frame that doesn't fit fails at once, at a known place.
    if (!m_file->open(QIODevice::ReadWrite | QIODevice::Truncate | QIODevice::Unbuffered))
        return fail(common::readableReason(*m_file));
    // Held while the file is written (the system drops it when the program
    // dies), so that a second program started meanwhile does not take the
    // file for one left over by a crash.
    ::flock(m_file->handle(), LOCK_EX | LOCK_NB);
    m_segment.riffOffset = 0;
    m_segment.moviTagOffset = kFirstMoviTagOffset;
    if (!writeAt(0, header()))
        return false;
    m_end = kHeaderSize;
    m_segmentOpen = true;
    return true;
}

std::unique_ptr<MjpegAviWriter> MjpegAviWriter::resume(
    const QString &path, ResumeProblem *problem, QString *error)
{
    auto writer = std::unique_ptr<MjpegAviWriter>(new MjpegAviWriter(path, QSize(), 1));
    *problem = ResumeProblem::Unusable;
    if (!writer->m_file->open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        *error = common::readableReason(*writer->m_file);
        return nullptr;
    }
    if (::flock(writer->m_file->handle(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            *problem = ResumeProblem::InUse;
        *error = common::reasonForErrno(errno);
        return nullptr;
    }
    if (!writer->readExisting()) {
        if (!writer->m_failed)
            *problem = ResumeProblem::NotOurs;
        *error = writer->m_error;
        return nullptr;
    }
    *problem = ResumeProblem::None;
    return writer;
}

bool MjpegAviWriter::readExisting()
{
    const QByteArray head = m_file->read(kHeaderSize);
    if (head.size() < kHeaderSize || !head.startsWith("RIFF") || head.mid(8, 4) != "AVI "
        || head.mid(12, 4) != "LIST" || head.mid(20, 8) != "hdrlavih"
        || head.mid(kStreamHeaderOffset, 4) != "strh" || head.mid(kStreamHeaderOffset + 8, 8) != "vidsMJPG"
        || head.mid(kFirstMoviTagOffset - 8, 4) != "LIST" || head.mid(kFirstMoviTagOffset, 4) != "movi")
        return false;
    const quint32 scale = u32At(head, kScaleOffset);
    const quint32 rate = u32At(head, kRateOffset);
    if (scale == 0 || rate == 0 || rate / scale == 0)
        return false;
    m_frameSize = QSize(int(u32At(head, kWidthOffset)), int(u32At(head, kHeightOffset)));
    m_framesPerSecond = int(rate / scale);

    // Walk the chunks. Every segment before the last was closed in full; the
    // last is taken up again after its last whole frame, and whatever index
    // it may have got is written anew by finish().
    const qint64 fileSize = m_file->size();
    m_segment = Segment {0, kFirstMoviTagOffset, {}};
    qint64 at = kHeaderSize;
    qint64 segmentIndexEnd = 0; // end of the current segment's ix00, once read
    qint64 lastFrameEnd = kHeaderSize;
    QVector<qint64> sizesToMend; // later segments' RIFF offsets
    const auto closeReadSegment = [&](qint64 riffEnd) {
        const qint64 moviEnd = segmentIndexEnd ? segmentIndexEnd : lastFrameEnd;
        if (first()) {
            m_framesInFirst = int(m_segment.frames.size());
            m_firstMoviEnd = moviEnd;
            m_firstRiffEnd = riffEnd;
        } else {
            sizesToMend.append(m_segment.riffOffset);
            sizesToMend.append(riffEnd);
            sizesToMend.append(moviEnd);
        }
        m_framesBefore += int(m_segment.frames.size());
    };
    while (at + 8 <= fileSize) {
        if (!m_file->seek(at))
            break;
        const QByteArray chunkHeader = m_file->read(8);
        if (chunkHeader.size() < 8)
            break;
        const QByteArray id = chunkHeader.left(4);
        const quint32 size = u32At(chunkHeader, 4);
        const qint64 end = at + 8 + size + (size & 1);
        if (id == "RIFF") {
            const QByteArray start = chunkHeader + m_file->read(kSegmentStartSize - 8);
            if (start.mid(8, 4) != "AVIX" || start.mid(12, 4) != "LIST" || start.mid(20, 4) != "movi"
                || m_segment.frames.isEmpty() || segmentIndexEnd == 0)
                break;
            closeReadSegment(at);
            m_segment = Segment {at, at + kSegmentStartSize - 4, {}};
            segmentIndexEnd = 0;
            at += kSegmentStartSize;
            lastFrameEnd = at;
            continue;
        }
        if (end > fileSize)
            break; // written in part
        if (id == "00dc" && segmentIndexEnd == 0) {
            m_segment.frames.append({at, size});
            m_largestFrame = qMax(m_largestFrame, size);
            lastFrameEnd = end;
        } else if (id == "ix00" && segmentIndexEnd == 0) {
            m_segmentIndexes.append({at, 8 + size, quint32(m_segment.frames.size())});
            segmentIndexEnd = end;
        } else if (id == "idx1" && first() && segmentIndexEnd != 0) {
            m_firstHasIndex = true;
        } else {
            break;
        }
        at = end;
    }
    // The last segment is open again: its index, if any, goes.
    if (segmentIndexEnd != 0) {
        m_segmentIndexes.removeLast();
        if (first())
            m_firstHasIndex = false;
    }
    m_end = lastFrameEnd;
    m_segmentOpen = true;
    if (m_segment.frames.isEmpty() && !first()) {
        // A later segment begun without a frame: cut it off and leave the
        // one before closed, as it was.
        m_end = m_segment.riffOffset;
        m_segmentOpen = false;
    }
    for (qsizetype i = 0; i + 2 < sizesToMend.size(); i += 3) {
        const qint64 riffOffset = sizesToMend[i];
        if (!writeAt(riffOffset + 4, u32Bytes(quint32(sizesToMend[i + 1] - riffOffset - 8)))
            || !writeAt(riffOffset + kSegmentStartSize - 8,
                u32Bytes(quint32(sizesToMend[i + 2] - (riffOffset + kSegmentStartSize - 4)))))
            return false;
    }
    if (!m_file->resize(m_end))
        return fail(common::readableReason(*m_file));
    return true;
}

qint64 MjpegAviWriter::indexSizeFor(qsizetype frames) const
{
    // The segment's own index, and for the first the plain index after it.
    return kChunkIndexHeaderSize + 8 * frames + (first() ? 8 + 16 * frames : 0);
}

bool MjpegAviWriter::writeFrame(const QByteArray &jpeg)
{
    if (m_failed || !m_segmentOpen)
        return false;
    const quint32 size = quint32(jpeg.size());
    const qint64 padded = 8 + size + (size & 1);
    const qint64 segmentEnd = m_end + padded + indexSizeFor(m_segment.frames.size() + 1);
    if (segmentEnd - m_segment.riffOffset > m_segmentSize && !m_segment.frames.isEmpty()) {
        if (m_segmentIndexes.size() + 1 >= kMaximumSegments)
            return fail(QStringLiteral("录像文件已达到大小上限"));
        if (!closeSegment() || !beginSegment())
            return false;
    }
    Bytes chunk;
    chunk.chunk("00dc", size);
    QByteArray bytes = chunk.bytes() + jpeg;
    if (size & 1)
        bytes.append('\0');
    if (!writeAt(m_end, bytes))
        return false;
    m_segment.frames.append({m_end, size});
    m_largestFrame = qMax(m_largestFrame, size);
    m_end += padded;
    return true;
}

bool MjpegAviWriter::closeSegment()
{
    const Segment &s = m_segment;
    Bytes index;
    index.chunk("ix00", quint32(24 + 8 * s.frames.size()));
    index.u16(2); // longs per entry
    index.number<quint8>(0);
    index.number<quint8>(kIndexOfChunks);
    index.u32(quint32(s.frames.size()));
    index.tag("00dc");
    index.number<quint64>(quint64(s.riffOffset)); // entries count from here
    index.u32(0);
    for (const Frame &frame : s.frames) {
        index.u32(quint32(frame.offset + 8 - s.riffOffset));
        index.u32(frame.size);
    }
    qint64 end = m_end;
    // A full disk leaves the segment without its index: its frames still play.
    const bool indexed = !m_failed && writeAt(end, index.bytes());
    if (indexed) {
        m_segmentIndexes.append({end, quint32(index.bytes().size()), quint32(s.frames.size())});
        end += index.bytes().size();
    }
    const qint64 moviEnd = end;
    if (first()) {
        Bytes plainIndex;
        plainIndex.chunk("idx1", quint32(16 * s.frames.size()));
        for (const Frame &frame : s.frames) {
            plainIndex.tag("00dc");
            plainIndex.u32(kKeyFrame);
            plainIndex.u32(quint32(frame.offset - s.moviTagOffset));
            plainIndex.u32(frame.size);
        }
        m_firstHasIndex = !m_failed && writeAt(end, plainIndex.bytes());
        if (m_firstHasIndex)
            end += plainIndex.bytes().size();
        // The header, written last, holds the first segment's sizes.
        m_framesInFirst = int(s.frames.size());
        m_firstMoviEnd = moviEnd;
        m_firstRiffEnd = end;
    } else if (!writeAt(s.riffOffset + 4, u32Bytes(quint32(end - s.riffOffset - 8)))
        || !writeAt(s.moviTagOffset - 4, u32Bytes(quint32(moviEnd - s.moviTagOffset)))) {
        return false;
    }
    m_file->resize(end); // drops what a failed write left behind
    m_end = end;
    m_framesBefore += int(s.frames.size());
    m_segment.frames.clear();
    m_segmentOpen = false;
    return true;
}

bool MjpegAviWriter::beginSegment()
{
    Bytes start;
    start.chunk("RIFF", 0);
    start.tag("AVIX");
    start.chunk("LIST", 0);
    start.tag("movi");
    if (!writeAt(m_end, start.bytes()))
        return false;
    m_segment.riffOffset = m_end;
    m_segment.moviTagOffset = m_end + kSegmentStartSize - 4;
    m_end += kSegmentStartSize;
    m_segmentOpen = true;
    return true;
}

bool MjpegAviWriter::finish()
{
    if (!m_file->isOpen())
        return false;
    const bool closed = !m_segmentOpen || closeSegment();
    const bool headerWritten = closed && writeAt(0, header());
    // Frames kept after a crash of the machine too.
    const bool onDisk = headerWritten && ::fsync(m_file->handle()) == 0;
    if (headerWritten && !onDisk)
        fail(common::reasonForErrno(errno));
    m_file->close();
    return onDisk;
}

QByteArray MjpegAviWriter::header() const
{
    const quint32 total = quint32(frameCount());
    const quint32 inFirst = m_framesInFirst < 0 ? 0 : quint32(m_framesInFirst);
    const quint32 microsecondsPerFrame = quint32((1000000 + m_framesPerSecond / 2) / m_framesPerSecond);
    const quint32 width = quint32(m_frameSize.width());
    const quint32 height = quint32(m_frameSize.height());

    Bytes b;
    b.chunk("RIFF", quint32(qMax(m_firstRiffEnd, kHeaderSize) - 8));
    b.tag("AVI ");
    b.chunk("LIST", kHeaderListSize);
    b.tag("hdrl");
    b.chunk("avih", kMainHeaderSize);
    b.u32(microsecondsPerFrame);
    b.u32(m_largestFrame * quint32(m_framesPerSecond)); // max bytes per second
    b.u32(0); // padding granularity
    b.u32(m_firstHasIndex ? kHasIndex : 0);
    b.u32(inFirst); // frames in the first segment
    b.u32(0); // initial frames
    b.u32(1); // streams
    b.u32(m_largestFrame); // suggested buffer size
    b.u32(width);
    b.u32(height);
    b.zeros(16);
    b.chunk("LIST", kStreamListSize);
    b.tag("strl");
    b.chunk("strh", kStreamHeaderSize);
    b.tag("vids");
    b.tag("MJPG");
    b.u32(0); // flags
    b.u16(0); // priority
    b.u16(0); // language
    b.u32(0); // initial frames
    b.u32(1); // scale
    b.u32(quint32(m_framesPerSecond)); // rate: rate / scale frames per second
    b.u32(0); // start
    b.u32(total); // length
    b.u32(m_largestFrame);
    b.u32(0xFFFFFFFF); // quality: the default
    b.u32(0); // sample size: varies
    b.u16(0);
    b.u16(0);
    b.u16(quint16(width));
    b.u16(quint16(height));
    b.chunk("strf", kFormatSize);
    b.u32(kFormatSize);
    b.u32(width);
    b.u32(height);
    b.u16(1); // planes
    b.u16(24); // bits per pixel
    b.tag("MJPG");
    b.u32(width * height * 3);
    b.zeros(16);
    b.chunk("indx", kSuperIndexSize);
    b.u16(4); // longs per entry
    b.number<quint8>(0);
    b.number<quint8>(kIndexOfIndexes);
    b.u32(quint32(m_segmentIndexes.size()));
    b.tag("00dc");
    b.zeros(12);
    for (const SegmentIndex &index : m_segmentIndexes) {
        b.number<quint64>(quint64(index.offset));
        b.u32(index.size);
        b.u32(index.frames);
    }
    b.zeros(16 * (kMaximumSegments - int(m_segmentIndexes.size())));
    b.chunk("LIST", kExtendedListSize);
    b.tag("odml");
    b.chunk("dmlh", kExtendedHeaderSize);
    b.u32(total);
    b.zeros(kExtendedHeaderSize - 4);
    b.chunk("LIST", quint32(qMax(m_firstMoviEnd, kHeaderSize) - kFirstMoviTagOffset));
    b.tag("movi");
    Q_ASSERT(b.bytes().size() == kHeaderSize);
    return b.bytes();
}

bool MjpegAviWriter::writeAt(qint64 offset, const QByteArray &bytes)
{
    if (m_file->seek(offset)) {
        // A short write (the disk filled up part-way) carries no reason of
        // its own; writing the rest brings out the system's.
        const char *data = bytes.constData();
        qint64 left = bytes.size();
        for (qint64 written = 0; left > 0; data += written, left -= written) {
            written = m_file->write(data, left);
            if (written <= 0)
                break;
        }
        if (left == 0)
            return true;
    }
    const QString reason = common::readableReason(*m_file);
    // Cut a half-written part off, so the frame list stays whole.
    m_file->resize(m_end);
    return fail(reason);
}

bool MjpegAviWriter::fail(const QString &reason)
{
    if (!m_failed) {
        m_failed = true;
        m_error = reason;
    }
    return false;
}

} // namespace recorder
