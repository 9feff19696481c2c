#pragma once

#include <QByteArray>
#include <QFile>
#include <QSize>
#include <QString>
#include <QVector>

#include <memory>

namespace recorder {

// Writes Motion-JPEG frames into an AVI file (one video stream, no sound).
//
// A long recording passes the 32-bit sizes of a plain AVI, so the file is
// written in the extended form every current player reads: the frames in
// segments of about a gigabyte, the first a plain AVI with its own index
// (older players see at least that part), the others extensions, each
// segment with an index of its own that one table in the header lists.
//
// The header is written first with empty counts and written again in place
// by finish(). A write that fails part-way (a full disk) cuts the file back
// to the last whole frame and refuses further frames; finish() then still
// fills in the header and the sizes, which need no new room, and adds the
// last segment's index only if the disk takes it. Players find the frames of
// a segment without index by reading its frame list, so what was recorded up
// to the failure stays playable.
class MjpegAviWriter {
public:
    static constexpr qint64 kSegmentSize = qint64(1000) * 1000 * 1000;
    // Entries of the table of segment indexes: about 256 GB of video.
    static constexpr int kMaximumSegments = 256;

    // Writes the file at `path`, which open() creates or empties.
    MjpegAviWriter(QString path, QSize frameSize, int framesPerSecond, qint64 segmentSize = kSegmentSize);
    ~MjpegAviWriter();
    MjpegAviWriter(const MjpegAviWriter &) = delete;
    MjpegAviWriter &operator=(const MjpegAviWriter &) = delete;

    // Creates (or empties) the file and writes the header.
    bool open();
    // Takes up a file of this kind that was never finished (the program was
    // killed or lost its display): finds the whole frames in it, cuts off a
    // frame written only in part, and stands ready to write on or to
    // finish(), which rebuilds the indexes and the header. Null when that
    // can't be done; *problem says why.
    enum class ResumeProblem {
        None,
        InUse, // another program is still writing it
        NotOurs, // not a file this class began
        Unusable, // can't be opened or changed; see errorString()
    };
    static std::unique_ptr<MjpegAviWriter> resume(
        const QString &path, ResumeProblem *problem, QString *error);
    // Appends one frame, a whole JPEG image. False once a write failed.
    bool writeFrame(const QByteArray &jpeg);
    // Completes the indexes, the sizes and the header and closes the file,
    // after it reached the disk. False when the header could not be
    // completed; the frames written stay in the file.
    bool finish();

    // The size of the file up to the last whole frame.
    qint64 bytesWritten() const { return m_end; }
    int frameCount() const { return m_framesBefore + int(m_segment.frames.size()); }
    bool failed() const { return m_failed; }
    // Why the last write failed, in the system's words.
    QString errorString() const { return m_error; }

private:
    struct Frame {
        qint64 offset; // of the chunk's header, from the start of the file
        quint32 size;
    };
    struct Segment {
        qint64 riffOffset = 0;
        qint64 moviTagOffset = 0;
        QVector<Frame> frames;
    };
    struct SegmentIndex {
        qint64 offset; // of the segment's index chunk
        quint32 size;
        quint32 frames;
    };

    bool first() const { return m_segment.riffOffset == 0; }
    bool readExisting();
    qint64 indexSizeFor(qsizetype frames) const;
    bool writeAt(qint64 offset, const QByteArray &bytes);
    bool closeSegment();
    bool beginSegment();
    QByteArray header() const;
    bool fail(const QString &reason);

    std::unique_ptr<QFile> m_file;
    QSize m_frameSize;
    int m_framesPerSecond;
    qint64 m_segmentSize;
    Segment m_segment;
    bool m_segmentOpen = false;
    int m_framesBefore = 0; // in the segments already closed
    int m_framesInFirst = -1; // once the first segment is closed
    qint64 m_firstRiffEnd = 0;
    qint64 m_firstMoviEnd = 0;
    bool m_firstHasIndex = false;
    QVector<SegmentIndex> m_segmentIndexes;
    quint32 m_largestFrame = 0;
    qint64 m_end = 0; // end of the last whole frame or segment
    bool m_failed = false;
    QString m_error;
};

} // namespace recorder
