#pragma once

#include <QMutex>
#include <QTimer>

#include <atomic>
#include <memory>

#include "recorder/core/CaptureService.h"
#include "recorder/core/CaptureSource.h"
#include "recorder/core/RecordingSession.h"

typedef struct _GstElement GstElement;
typedef struct _GstDevice GstDevice;
typedef struct _GstSample GstSample;

namespace recorder {

// One of a camera's modes: what it delivers, and the caps that ask for it.
struct CameraMode {
    bool jpeg = false;
    int framesPerSecond = 0; // rounded
    QByteArray caps; // empty: left to the camera
};

// The capture service on GStreamer. One pipeline runs from the source to
// three ends: the preview, scaled to the preview's size and converted to
// the screen's format; the newest full frame, kept for photos; and, behind a
// gate that opens only while recording, the JPEG frames that go into the
// video file. A source of plain pictures costs one encoding per recorded
// frame; a source that delivers JPEG frames (most webcams) costs none: its
// frames are written as they come, and only the preview's are decoded, at
// the preview's scale (the preview end then also keeps the newest frame).
class GstCapture : public CaptureService {
    Q_OBJECT
public:
    // What the source delivers: plain pictures, JPEG frames, or (a device
    // whose modes could not be read) whatever it gives, decoded.
    enum class Delivery { Pictures, Jpeg, Unknown };

    // Makes the service for a source; without a device, one with no picture
    // that says why. A camera is asked for its mode nearest to the size and
    // rate the source names.
    static std::unique_ptr<CaptureService> create(const CaptureSource &source, QObject *parent = nullptr);

    // The cameras present now.
    static QList<Camera> cameras();
    // The mode nearest to `size` and `framesPerSecond` among those the caps
    // (in GStreamer's text form) offer; its caps are empty when none fits.
    static CameraMode chooseMode(const QByteArray &offeredCaps, QSize size, int framesPerSecond);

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
    GstCapture(GstElement *source, Delivery delivery, CameraMode mode, QString devicePath, QObject *parent);

    // The handlers of the pipeline's ends, run on its threads.
    struct Sinks;
    friend struct Sinks;
    void takePreview(GstSample *sample);
    // A JPEG frame for the preview: decoded at the preview's scale, and kept
    // as the newest frame.
    void takeJpegPreview(GstSample *sample);
    void showPreview(QImage frame);
    void takeNewest(GstSample *sample);
    void takeEncoded(GstSample *sample);
    void readBus();
    void reportProblem(const QString &problem);
    void setGateOpen(bool open);

    GstElement *m_source = nullptr;
    GstElement *m_pipeline = nullptr;
    Delivery m_delivery = Delivery::Unknown;
    CameraMode m_mode;
    QString m_devicePath; // empty for a test pattern
    QString m_problem;
    QTimer m_busTimer;

    mutable QMutex m_frameLock;
    QSize m_previewSize;
    QImage m_preview;
    GstSample *m_newest = nullptr;
    std::atomic_bool m_previewPending {false};

    RecordingSession m_session;
    std::atomic_bool m_breakReported {false};
};

} // namespace recorder
