#include "recorder/core/MjpegAviWriter.h"

#include <QtEndian>

namespace recorder {

namespace {

// Sizes of the fixed parts of the file written here.
constexpr int kMainHeaderSize = 56; // avih
constexpr int kStreamHeaderSize = 56; // strh
constexpr int kFormatSize = 40; // strf: BITMAPINFOHEADER
constexpr int kStreamListSize = 4 + 8 + kStreamHeaderSize + 8 + kFormatSize;
constexpr int kHeaderListSize = 4 + 8 + kMainHeaderSize + 8 + kStreamListSize;
// RIFF, hdrl list, then the LIST tag, size and "movi".
constexpr qint64 kMoviTagOffset = 12 + 8 + kHeaderListSize + 8;
constexpr qint64 kFirstFrameOffset = kMoviTagOffset + 4;

constexpr quint32 kHasIndex = 0x10; // AVIF_HASINDEX
constexpr quint32 kKeyFrame = 0x10; // AVIIF_KEYFRAME

class Bytes {
public:
    void tag(const char *fourCc) { m_bytes.append(fourCc, 4); }
    void u32(quint32 value)
    {
        char le[4];
        qToLittleEndian(value, le);
        m_bytes.append(le, 4);
    }
    void u16(quint16 value)
    {
        char le[2];
        qToLittleEndian(value, le);
        m_bytes.append(le, 2);
    }
    void chunk(const char *fourCc, quint32 size)
    {
        tag(fourCc);
        u32(size);
    }
    const QByteArray &bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

} // namespace

MjpegAviWriter::MjpegAviWriter(QString path, QSize frameSize, int framesPerSecond)
    : m_file(std::move(path))
    , m_frameSize(frameSize)
    , m_framesPerSecond(framesPerSecond)
{
}

MjpegAviWriter::~MjpegAviWriter() = default;

bool MjpegAviWriter::open()
{
    // Unbuffered: a frame that doesn't fit fails at once, at a known place.
    if (!m_file.open(QIODevice::ReadWrite | QIODevice::Truncate | QIODevice::Unbuffered))
        return fail(m_file.errorString());
    const QByteArray start = header(false);
    if (m_file.write(start) != start.size())
        return fail(m_file.errorString());
    m_end = kFirstFrameOffset;
    return true;
}

bool MjpegAviWriter::writeFrame(const QByteArray &jpeg)
{
    if (m_failed || !m_file.isOpen())
        return false;
    const quint32 size = quint32(jpeg.size());
    const qint64 padded = 8 + size + (size & 1);
    // Room for this frame and the index entries of all frames.
    if (m_end + padded + 8 + 16 * (m_index.size() + 1) > kMaximumFileSize)
        return fail(QStringLiteral("录像文件已达到 2 GB 的上限"));
    Bytes chunk;
    chunk.chunk("00dc", size);
    QByteArray bytes = chunk.bytes() + jpeg;
    if (size & 1)
        bytes.append('\0');
    if (m_file.write(bytes) != bytes.size()) {
        const QString reason = m_file.errorString();
        // Cut a half-written frame off, so the frame list stays whole.
        m_file.resize(m_end);
        m_file.seek(m_end);
        return fail(reason);
    }
    m_index.append({quint32(m_end - kMoviTagOffset), size});
    m_largestFrame = qMax(m_largestFrame, size);
    m_end += padded;
    return true;
}

bool MjpegAviWriter::finish()
{
    if (!m_file.isOpen())
        return false;
    Bytes index;
    index.chunk("idx1", quint32(16 * m_index.size()));
    for (const IndexEntry &entry : m_index) {
        index.tag("00dc");
        index.u32(kKeyFrame);
        index.u32(entry.offset);
        index.u32(entry.size);
    }
    bool withIndex = m_file.seek(m_end) && m_file.write(index.bytes()) == index.bytes().size();
    if (!withIndex) {
        if (!m_failed)
            fail(m_file.errorString());
        m_file.resize(m_end);
    }
    const QByteArray head = header(withIndex);
    const bool headerWritten = m_file.seek(0) && m_file.write(head) == head.size();
    if (!headerWritten)
        fail(m_file.errorString());
    m_file.close();
    return headerWritten;
}

QByteArray MjpegAviWriter::header(bool withIndex) const
{
    const quint32 frames = quint32(m_index.size());
    const quint32 moviSize = quint32(m_end - kMoviTagOffset);
    const quint32 indexSize = withIndex ? 8 + 16 * frames : 0;
    const quint32 microsecondsPerFrame = quint32((1000000 + m_framesPerSecond / 2) / m_framesPerSecond);
    const quint32 width = quint32(m_frameSize.width());
    const quint32 height = quint32(m_frameSize.height());

    Bytes b;
    b.chunk("RIFF", quint32(m_end - 8) + indexSize);
    b.tag("AVI ");
    b.chunk("LIST", kHeaderListSize);
    b.tag("hdrl");
    b.chunk("avih", kMainHeaderSize);
    b.u32(microsecondsPerFrame);
    b.u32(m_largestFrame * quint32(m_framesPerSecond)); // max bytes per second
    b.u32(0); // padding granularity
    b.u32(withIndex ? kHasIndex : 0);
    b.u32(frames);
    b.u32(0); // initial frames
    b.u32(1); // streams
    b.u32(m_largestFrame); // suggested buffer size
    b.u32(width);
    b.u32(height);
    for (int i = 0; i < 4; ++i)
        b.u32(0);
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
    b.u32(frames); // length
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
    for (int i = 0; i < 4; ++i)
        b.u32(0);
    b.chunk("LIST", moviSize);
    b.tag("movi");
    Q_ASSERT(b.bytes().size() == kFirstFrameOffset);
    return b.bytes();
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
