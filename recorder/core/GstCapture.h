#pragma once

#include <QMutex>
#include <QTimer>

#include <atomic>
#include <memory>

#include "recorder/core/CaptureService.h"
#include "recorder/core/CaptureSource.h"
#include "recorder/core/RecordingSession.h"

typedef struct _GstElement GstElement;
typedef struct _GstSample GstSample;

namespace recorder {

// The capture service on GStreamer. One pipeline runs from the source to
// three ends: the preview, scaled to the preview's size and converted to
// the screen's format; the newest full frame, kept for photos; and, behind a
// gate that opens only while recording, the JPEG encoder whose frames go
// into the video file. Preview and photo cost no encoding; recording costs
// one encoding per frame and nothing else.
class GstCapture : public CaptureService {
    Q_OBJECT
public:
    // Makes the service for a source; without a device, one with no picture
    // that says why.
    static std::unique_ptr<CaptureService> create(const CaptureSource &source, QObject *parent = nullptr);

    ~GstCapture() override;

    void start(QSize previewSize) override;
    QImage previewFrame() const override;
    QImage currentFrame() const override;
    bool hasPicture() const override;
    QString problem() const override { return m_problem; }
    common::Outcome startRecording(const QString &videoPath) override;
    common::Outcome stopRecording() override;
    bool recording() const override { return m_session.active(); }
    qint64 recordedBytes() const override { return m_session.bytesWritten(); }

private:
    // Takes the (floating) source element.
    GstCapture(GstElement *source, bool decodeFirst, QObject *parent);

    // The handlers of the pipeline's ends, run on its threads.
    struct Sinks;
    friend struct Sinks;
    void takePreview(GstSample *sample);
    void takeNewest(GstSample *sample);
    void takeEncoded(GstSample *sample);
    void readBus();
    void reportProblem(const QString &problem);
    void setGateOpen(bool open);

    GstElement *m_source = nullptr;
    GstElement *m_pipeline = nullptr;
    bool m_decodeFirst = false;
    QString m_problem;
    QTimer m_busTimer;

    mutable QMutex m_frameLock;
    QImage m_preview;
    GstSample *m_newest = nullptr;
    std::atomic_bool m_previewPending {false};

    RecordingSession m_session;
    std::atomic_bool m_breakReported {false};
};

} // namespace recorder
