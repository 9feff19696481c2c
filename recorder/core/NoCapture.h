#pragma once

#include "recorder/core/CaptureService.h"

namespace recorder {

// A capture service without a picture: what the window gets when there is
// no capture device, and the stand-in of tests that need no frames.
class NoCapture : public CaptureService {
    Q_OBJECT
public:
    explicit NoCapture(QString problem, QObject *parent = nullptr);

    void start(QSize) override { }
    QImage previewFrame() const override { return {}; }
    QImage currentFrame() const override { return {}; }
    bool hasPicture() const override { return false; }
    QString problem() const override { return m_problem; }
    common::Outcome startRecording(const QString &videoPath) override;
    common::Outcome stopRecording() override;
    bool recording() const override { return false; }

private:
    QString m_problem;
};

// The message of a photo or recording asked for while there is no picture.
QString noPictureMessage(const QString &problem);

} // namespace recorder
