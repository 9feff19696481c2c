#pragma once

#include <QByteArray>
#include <QFile>
#include <QSize>
#include <QString>
#include <QVector>

namespace recorder {

// Writes Motion-JPEG frames into an AVI file (one video stream, no sound).
//
// The header is written first with empty counts and written again in place
// by finish(), followed by the index. A write that fails part-way (a full
// disk) cuts the file back to the last whole frame and refuses further
// frames; finish() then still fills in the header, which needs no new room,
// and adds the index only if the disk takes it. Players find the frames of
// an AVI without index by reading the frame list, so what was recorded up to
// the failure stays playable.
class MjpegAviWriter {
public:
    // Files of RIFF AVI 1.0 address their content with 32-bit sizes; many
    // players read them as signed. Frames that would pass this size are
    // refused, so the file stays readable everywhere.
    static constexpr qint64 kMaximumFileSize = qint64(2000) * 1000 * 1000;

    MjpegAviWriter(QString path, QSize frameSize, int framesPerSecond);
    ~MjpegAviWriter();
    MjpegAviWriter(const MjpegAviWriter &) = delete;
    MjpegAviWriter &operator=(const MjpegAviWriter &) = delete;

    // Creates (or empties) the file and writes the header.
    bool open();
    // Appends one frame, a whole JPEG image. False once a write failed.
    bool writeFrame(const QByteArray &jpeg);
    // Completes the header and the index and closes the file. False when the
    // header could not be completed; the frames written stay in the file.
    bool finish();

    int frameCount() const { return int(m_index.size()); }
    bool failed() const { return m_failed; }
    // Why the last write failed, in the system's words.
    QString errorString() const { return m_error; }

private:
    struct IndexEntry {
        quint32 offset; // from the "movi" tag
        quint32 size;
    };

    QByteArray header(bool withIndex) const;
    bool fail(const QString &reason);

    QFile m_file;
    QSize m_frameSize;
    int m_framesPerSecond;
    QVector<IndexEntry> m_index;
    quint32 m_largestFrame = 0;
    qint64 m_end = 0; // end of the last whole frame
    bool m_failed = false;
    QString m_error;
};

} // namespace recorder
