#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

#include "common/Outcome.h"

namespace recorder {

// The picture source of the recorder: a live preview, the newest frame as
// an image, and recording to a video file. Frames may arrive on other
// threads; every signal is delivered on the thread that owns the service,
// and every function is called from it.
class CaptureService : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Starts delivering pictures; the preview frames are made `previewSize`.
    virtual void start(QSize previewSize) = 0;

    // The newest picture, made for the preview; null while there is none.
    virtual QImage previewFrame() const = 0;
    // The newest frame at the source's full size; null while there is none.
    virtual QImage currentFrame() const = 0;
    // True once full frames arrive, while the source works.
    virtual bool hasPicture() const = 0;
    // Why there is no picture (no device, the device failed), empty while
    // pictures arrive.
    virtual QString problem() const = 0;

    virtual common::Outcome startRecording(const QString &videoPath) = 0;
    // Completes the video file. Also reports a recording cut short.
    virtual common::Outcome stopRecording() = 0;
    virtual bool recording() const = 0;
    // The size of the video file so far, in bytes; 0 while not recording.
    virtual qint64 recordedBytes() const { return 0; }

signals:
    // A new preview frame is ready (at most one such signal is pending).
    void previewChanged();
    // The picture source stopped or could not start; see problem().
    void problemChanged();
    // The recording can't go on (full disk, lost device): the receiver
    // should stop it, which keeps what was recorded.
    void recordingBroken(const QString &reason);
};

} // namespace recorder
