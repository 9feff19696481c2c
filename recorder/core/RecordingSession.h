#pragma once

#include <QByteArray>
#include <QMutex>
#include <QSize>
#include <QString>

#include <memory>

#include "common/Outcome.h"
#include "common/ReplacingFile.h"
#include "recorder/core/FramePacer.h"
#include "recorder/core/MjpegAviWriter.h"

namespace recorder {

// One recording into the fixed video file. Frames go to a temporary file
// beside it, which finish() renames over the video file: an earlier
// recording is replaced only by a finished, playable one, and a recording cut
// short by a crash leaves the old file as it was, and its own frames for the
// next start to complete (LeftoverRecordings.h).
//
// addFrame() is called on the capture thread, start() and finish() on the
// window's; a lock keeps them apart.
class RecordingSession {
public:
    static constexpr int kDefaultFramesPerSecond = 30;

    RecordingSession() = default;
    ~RecordingSession();
    RecordingSession(const RecordingSession &) = delete;
    RecordingSession &operator=(const RecordingSession &) = delete;

    // Begins a recording of frames of the given size into `videoPath`; the
    // file plays at `framesPerSecond`, and frames that come at another pace
    // are fitted to it.
    common::Outcome start(
        const QString &videoPath, QSize frameSize, int framesPerSecond = kDefaultFramesPerSecond);
    bool active() const;
    // The size of the file so far; 0 while not recording.
    qint64 bytesWritten() const;

    // One JPEG frame with its timestamp in nanoseconds. False when the frame
    // could not be written (the recording then keeps what it has and takes
    // no more frames; failureReason() says why).
    bool addFrame(const QByteArray &jpeg, qint64 timestampNs);
    QString failureReason() const;

    // Completes the file and puts it in place of the video file. A recording
    // without a single frame is dropped and the video file left alone.
    common::Outcome finish();
    // finish() for a program ending without its event loop; says on
    // standard error what became of the recording.
    void finishAtExit();

private:
    mutable QMutex m_lock;
    QString m_videoPath;
    std::unique_ptr<common::ReplacingFile> m_file;
    std::unique_ptr<MjpegAviWriter> m_writer;
    FramePacer m_pacer {kDefaultFramesPerSecond};
};

} // namespace recorder
